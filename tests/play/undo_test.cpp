#include <gtest/gtest.h>

#include "play/undo.h"

namespace orlimond::play {
namespace {

world::GameState SmallState() {
  world::GameState state;
  state.items.push_back({"nm1:a lamp/", 1, world::kNeverNoticed, false});
  state.rooms.push_back({"rm:01xxxxxHall./", world::kEntered, ""});
  state.rooms.push_back({"rm:02xxxxxGarden./", world::kNeverEntered, ""});
  return state;
}

TEST(Undo, RestoresWhatATurnChangesAndLeavesTheNotesAndWorldLines) {
  world::GameState state = SmallState();
  const TurnSnapshot before = TakeSnapshot(state);
  state.items[1].location = world::kCarried;
  state.items[1].seen = world::kFamiliar;
  state.rooms[2].visit = world::kEntered;
  state.currentRoom = 2;
  state.score = 10;
  state.turns = 1;
  state.history[0] = {"take lamp", "Okay."};
  state.view.text = "A garden.";
  state.rooms[2].note = "a note written on the map";

  Restore(state, before);
  EXPECT_EQ(state.items[1].location, 1);
  EXPECT_EQ(state.items[1].seen, world::kNeverNoticed);
  EXPECT_EQ(state.rooms[2].visit, world::kNeverEntered);
  EXPECT_EQ(state.currentRoom, 1);
  EXPECT_EQ(state.score, 0);
  EXPECT_EQ(state.turns, 0);
  EXPECT_EQ(state.history[0].command, "");
  EXPECT_EQ(state.view.text, "");
  EXPECT_EQ(state.rooms[2].note, "a note written on the map");  // the player's own, not the turn's
  EXPECT_EQ(state.items[1].line, "nm1:a lamp/");
}

TEST(Undo, KeepsTheNewestTurnsUpToItsDepth) {
  UndoHistory history;
  world::GameState state = SmallState();
  for (int turn = 0; turn < static_cast<int>(UndoHistory::kDepth) + 5; ++turn) {
    state.turns = turn;
    history.Push(TakeSnapshot(state));
  }
  EXPECT_EQ(history.size(), UndoHistory::kDepth);
  TurnSnapshot taken;
  ASSERT_TRUE(history.Pop(taken));
  EXPECT_EQ(taken.turns, static_cast<int>(UndoHistory::kDepth) + 4);
  while (history.Pop(taken)) {
  }
  EXPECT_EQ(taken.turns, 5);
  EXPECT_TRUE(history.empty());
}

}  // namespace
}  // namespace orlimond::play
