// Whole turns of the game on the small playable world of the terminal game's tests.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <random>
#include <vector>

#include "play/game.h"
#include "play/typed_line.h"
#include "saves/save_file.h"
#include "support/game_folder.h"
#include "text/text_file.h"

namespace orlimond::play {
namespace {

using orlimond::testing::GameFolder;

class TurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(ORLIMOND_FIXTURE "/Orlimond", folder_.Path("Orlimond"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  std::unique_ptr<Game> NewGame() {
    auto loaded = Game::Load(folder_.root(), host_);
    EXPECT_TRUE(loaded.game) << loaded.error.Message();
    return std::move(loaded.game);
  }

  // Runs the turn, ending the whole test program when it does not return in time.
  static void RunTurnWithin(Game& game, std::string_view line, std::chrono::seconds limit) {
    auto turn = std::async(std::launch::async, [&] { game.RunTurn(line); });
    if (turn.wait_for(limit) == std::future_status::timeout) {
      std::cerr << "the turn \"" << line << "\" did not return within " << limit.count() << " s\n";
      std::_Exit(1);
    }
  }

  GameFolder folder_;
  world::NullHost host_;
};

// An empty line among the conjunctions makes the empty word one; a sentence without a verb
// (code 103, the empty verb phrase) is then run as " x", whose empty first word splits it off
// again and again.
TEST_F(TurnTest, ALexiconWhoseSentencesNeverEndStopsTheLineWithAReply) {
  folder_.Write("Orlimond/data/WordID.dat", {"*conj", "and", "", "x", "x", "*end"});
  auto game = NewGame();
  ASSERT_TRUE(game);
  RunTurnWithin(*game, "x and x", std::chrono::seconds(20));

  const world::GameState& state = game->state();
  EXPECT_EQ(state.history[0].reply, "I have stopped here: that line kept giving me more sentences than it has words. ");
  // At most the thirty sentences and the stop are recorded (a repeated reply of a sentence that
  // borrows the verb is recorded once).
  EXPECT_LE(state.turns, 31);
  EXPECT_LT(folder_.ReadBytes("Orlimond/data/log.txt").size(), 20000u);

  // The next line runs as usual.
  const int turnsBefore = state.turns;
  game->RunTurn("look");
  EXPECT_EQ(state.turns, turnsBefore + 1);
}


// A typed line goes whole into the saved history and the log: no character of it may end a
// line there, and no line may grow without a bound.
TEST_F(TurnTest, WhatIsTypedNeverBreaksTheSavedHistoryOrTheLog) {
  using namespace std::string_literals;
  const std::string lines[] = {"look\rnorth"s, "take\r\nlamp"s, "inventory\nlook"s, "look\0around"s,
                               "\x1b]0;title\x07look"s, "look"s + std::string(5000, 'a')};
  auto game = NewGame();
  ASSERT_TRUE(game);
  for (int round = 0; round < 4; ++round) {
    for (const std::string& line : lines) game->RunTurn(line);
  }
  for (const auto& entry : game->state().history) {
    for (char c : entry.command + entry.reply) EXPECT_FALSE(c == '\r' || c == '\0' || c == '\x1b') << entry.command;
  }
  ASSERT_TRUE(game->WriteQuickSave());
  const auto saved = saves::ReadSaveFile(folder_.root(), saves::kQuickSaveFile);
  ASSERT_TRUE(saved.data) << saved.error.Message();
  EXPECT_EQ(saved.data->history, game->state().history);

  const auto log = text::ReadLines(folder_.Path("Orlimond/data/log.txt"));
  ASSERT_TRUE(log);
  for (const std::string& line : *log) {
    if (line.rfind("-----------", 0) != 0) {
      EXPECT_LE(line.size(), kMaxTypedLength) << line.substr(0, 40);
    }
  }
}


// Undo takes back the whole play state: each step back finds the state exactly as it was
// before that turn, compared as whole records, so no field can escape it.
TEST_F(TurnTest, RandomTurnsUndoneLeaveThePlayStateExactlyAsItWas) {
  const std::vector<std::string> verbs{"take", "drop", "wear", "examine", "open", "x", "remove", "go to", ""};
  const std::vector<std::string> things{"lamp", "coat", "key", "red key", "statue", "door", "it", "all", "garden", ""};
  const std::vector<std::string> others{"n", "s", "d", "u", "back", "look", "inventory", "score", "refresh", "", "type 1234",
                                        "take lamp and n", "x it, drop it then s", "blorf"};
  std::mt19937 random(20261214);
  auto pick = [&random](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  for (int game = 0; game < 20; ++game) {
    auto played = NewGame();
    ASSERT_TRUE(played);
    std::vector<world::PlayState> before;
    for (int turn = 0; turn < 15; ++turn) {
      const world::PlayState start = played->state().play();
      TurnOutcome outcome;
      if (random() % 8 == 0) {
        outcome = played->ClickInventory();
      } else {
        const std::string line = random() % 2 ? pick(verbs) + " " + pick(things) : pick(others);
        outcome = played->RunTurn(line);
      }
      if (outcome.recorded()) before.push_back(start);
      if (outcome.victory) break;
    }
    while (!before.empty()) {
      ASSERT_TRUE(played->UndoTurn()) << "game " << game;
      EXPECT_TRUE(played->state().play() == before.back()) << "game " << game << ", step " << before.size();
      before.pop_back();
    }
    EXPECT_FALSE(played->UndoTurn());
  }
}


// A save the previous version wrote (the test world after a few turns) loads, as a slot and as
// the quick save, and is written back byte for byte.
TEST_F(TurnTest, ASaveOfThePreviousVersionLoadsAndWritesBackTheSameBytes) {
  const auto written = text::ReadFileBytes(ORLIMOND_SAVES_FIXTURES "/written-by-1.1.0.sav");
  ASSERT_TRUE(written);
  const auto parsed = saves::ParseSaveFile(text::SplitLines(*written), "written-by-1.1.0.sav");
  ASSERT_TRUE(parsed.data) << parsed.error.Message();
  auto fromSlot = Game::Load(folder_.root(), host_, *parsed.data);
  ASSERT_TRUE(fromSlot.game && !fromSlot.saveError);
  ASSERT_TRUE(saves::WriteSlot(folder_.root(), 3, fromSlot.game->state()));
  EXPECT_EQ(folder_.ReadBytes(saves::SlotFileName(3)), *written);

  folder_.WriteBytes(saves::kQuickSaveFile, *written);
  auto fromQuickSave = Game::LoadQuickSave(folder_.root(), host_);
  ASSERT_TRUE(fromQuickSave.game && !fromQuickSave.saveError);
  EXPECT_TRUE(fromQuickSave.game->state().play() == fromSlot.game->state().play());
  ASSERT_TRUE(fromQuickSave.game->WriteQuickSave());
  EXPECT_EQ(folder_.ReadBytes(saves::kQuickSaveFile), *written);
}

// A word a slip or two from a word the game knows is offered put right; Enter alone or "yes"
// on the next line runs the offer.
TEST_F(TurnTest, AMistypedWordIsOfferedPutRightAndEnterOrYesRunsIt) {
  struct Case {
    const char* typed;
    const char* offer;   // as the reply shows it
    const char* answer;
    const char* reply;   // to the answer
  };
  const Case cases[] = {
      {"tkae lamp", "I don't know the word \"tkae\". Did you mean TAKE LAMP?", "", "Okay, I take the lamp."},
      {"x teh lmap", "the words \"teh\" and \"lmap\". Did you mean X THE LAMP?", "yes", "A small brass lamp."},
      {"wera the cota", "Did you mean WEAR THE COAT?", " Y ", "Okay, I put the coat on."},
      {"tpye 1234", "Did you mean TYPE 1234?", "YES", "Nothing happens."},  // numbers stay
      {"tkae lamp and x statue", "Did you mean TAKE LAMP?", "", "Okay, I take the lamp."},   // one sentence
  };
  for (const Case& c : cases) {
    auto game = NewGame();
    ASSERT_TRUE(game);
    const TurnOutcome offered = game->RunTurn(c.typed);
    ASSERT_FALSE(offered.replies.empty()) << c.typed;
    EXPECT_NE(offered.replies[0].reply.find(c.offer), std::string::npos) << offered.replies[0].reply;
    EXPECT_FALSE(offered.suggestion.empty()) << c.typed;
    const TurnOutcome answered = game->RunTurn(c.answer);
    ASSERT_FALSE(answered.replies.empty()) << c.typed;
    EXPECT_EQ(answered.replies[0].command, offered.suggestion) << "the transcript shows the command run";
    EXPECT_NE(answered.replies[0].reply.find(c.reply), std::string::npos) << c.typed << ": " << answered.replies[0].reply;
    EXPECT_TRUE(answered.suggestion.empty());
  }
}

TEST_F(TurnTest, AnOfferLastsOneLine) {
  struct Case {
    const char* what;
    std::function<void(Game&)> between;
  };
  const Case cases[] = {
      {"another line", [](Game& game) { game.RunTurn("x statue"); }},
      {"a line not understood", [](Game& game) { game.RunTurn("xyzzy"); }},
      {"undo", [](Game& game) { game.UndoTurn(); }},
      {"the inventory", [](Game& game) { game.ClickInventory(); }},
  };
  for (const Case& c : cases) {
    auto game = NewGame();
    ASSERT_TRUE(game);
    ASSERT_FALSE(game->RunTurn("tkae lamp").suggestion.empty());
    c.between(*game);
    const TurnOutcome enter = game->RunTurn("");
    EXPECT_TRUE(enter.askedForRoom) << c.what << ": Enter alone looks around again";
    game->RunTurn("yes");
    EXPECT_EQ(game->state().items[10].location, 1) << c.what << ": the lamp is still in the hall";
  }
}

TEST_F(TurnTest, NothingIsOfferedWhenNoWordIsNearOrTheLineWasUnderstood) {
  folder_.Write("Dictionary/Cze/t.dat", {"taje", "melts", "", ""});
  for (const char* typed : {"take statue", "xyzzy lamp", "tk lamp", "tkae xyzzy"}) {
    auto game = NewGame();
    ASSERT_TRUE(game);
    const TurnOutcome outcome = game->RunTurn(typed);
    EXPECT_TRUE(outcome.suggestion.empty()) << typed;
    ASSERT_FALSE(outcome.replies.empty());
    EXPECT_EQ(outcome.replies[0].reply.find("Did you mean"), std::string::npos) << typed;
  }
  // A Czech word ("taje" is a slip from "take") gets the English words instead.
  auto game = NewGame();
  ASSERT_TRUE(game);
  const TurnOutcome czech = game->RunTurn("taje lamp");
  EXPECT_TRUE(czech.suggestion.empty());
  EXPECT_NE(czech.replies[0].reply.find("taje = melts"), std::string::npos) << czech.replies[0].reply;
}

}  // namespace
}  // namespace orlimond::play
