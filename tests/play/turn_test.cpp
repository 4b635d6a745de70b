// Whole turns of the game on the small playable world of the terminal game's tests.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>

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
    auto loaded = Game::Load(folder_.root(), flags_, host_);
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
  world::ControlFlags flags_;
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

}  // namespace
}  // namespace orlimond::play
