/*
 * Checks that undo puts back exactly what a turn changes and that its history keeps only the
 * newest states; SmallState gives each test a lamp as item 1 and two rooms, the hall entered and
 * the garden not yet.
 */
#include <gtest/gtest.h>

#include "play/undo.h"

namespace orlimond::play {
namespace {

world::GameState SmallState() {
  world::GameState state;
  state.AddItem("nm1:a lamp/", {1, world::kNeverNoticed, false});
  state.AddRoom("rm:01xxxxxHall./", {world::kEntered, ""});
  state.AddRoom("rm:02xxxxxGarden./", {world::kNeverEntered, ""});
  return state;
}

TEST(Undo, RestoresWhatATurnChangesAndLeavesTheNotesAndWorldLines) {
  world::GameState state = SmallState();
  const world::PlayState before = state.play();
  state.items[1].location = world::kCarried;
  state.items[1].seen = world::kFamiliar;
  state.rooms[2].visit = world::kEntered;
  state.currentRoom = 2;
  state.score = 10;
  state.turns = 1;
  state.history[0] = {"take lamp", "Okay."};
  state.picture = {world::PictureBank::Dark, 1};
  state.rooms[2].note = "a note written on the map";

  // Every field set above goes back to its value in before, except the garden's map note.
  Restore(state, before);
  world::PlayState expected = before;
  expected.rooms[2].note = "a note written on the map";  // the player's own, not the turn's
  EXPECT_EQ(state.play(), expected);
  EXPECT_EQ(state.ItemLine(1), "nm1:a lamp/");
}

TEST(Undo, KeepsTheNewestTurnsUpToItsDepth) {
  UndoHistory history;
  world::GameState state = SmallState();
  for (int turn = 0; turn < static_cast<int>(UndoHistory::kDepth) + 5; ++turn) {
    state.turns = turn;
    // Pushes kDepth + 5 snapshots whose turns run from 0 up to kDepth + 4.
    history.Push(state.play());
  }
  EXPECT_EQ(history.size(), UndoHistory::kDepth);
  world::PlayState taken;
  ASSERT_TRUE(history.Pop(taken));
  EXPECT_EQ(taken.turns, static_cast<int>(UndoHistory::kDepth) + 4);
  while (history.Pop(taken)) {
  }
  // The last state popped has turns 5, so the five oldest snapshots (turns 0 to 4) were dropped.
  EXPECT_EQ(taken.turns, 5);
  EXPECT_TRUE(history.empty());
}

}  // namespace
}  // namespace orlimond::play
