// Whole turns of the game on the small playable world of the terminal game's tests.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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

}  // namespace
}  // namespace orlimond::play
