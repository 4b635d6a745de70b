/*
 * Tests the save and load window against a real game folder holding slot files and a quick save.
 * Each test builds a SaveLoadSlots over the folder in load or save mode, chooses a slot, moves
 * focus and calls Act. It then checks the returned outcome, the labels, the window's state and the
 * exact bytes left on disk. The fixture gives the four slots four different starting conditions.
 * Separate tests check that a start removes temporary files left by ended processes, and that an
 * atomic write leaves no temporary behind.
 */
#include <gtest/gtest.h>

#include "world/world_loader.h"
#include "play/leftover_files.h"
#include "saves/save_file.h"
#include "saves/save_load.h"
#include "support/game_folder.h"
#include "text/text_file.h"

#include <sys/wait.h>
#include <unistd.h>

namespace orlimond::saves {
namespace {

using Mode = SaveLoadSlots::Mode;
using Focus = SaveLoadSlots::Focus;
using Outcome = SaveLoadSlots::Outcome;
using testing::GameFolder;

// Slot 1 holds a game, slot 2 is marked empty, slot 3 is damaged and slot 4 is missing; the
// game in memory stands in the hall at score 0.
class SaveLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.WriteWorld({"nm1:a lamp/nm3:the../loc:1/"}, {"rm:01xxxxxHall./nme:Hall/exs:020000000000000000000000/shw:1/",
                                                         "rm:02xxxxxCave./nme:Cave/exs:000100000000000000000000/shw:1/"});
    auto loaded = world::LoadWorld(folder_.root());
    ASSERT_TRUE(loaded.state) << loaded.error.Message();
    game_ = *loaded.state;
    world::GameState inCave = game_;
    inCave.currentRoom = 2;
    inCave.score = 35;
    // The slot is saved from a copy in the Cave at score 35, not from the game in memory, so a
    // label or file taken from the wrong state stands out.
    ASSERT_TRUE(WriteSlot(folder_.root(), 1, inCave));
    folder_.Write(SlotFileName(2), {"<empty>", " 0 "});
    folder_.Write(SlotFileName(3), {"Cave", " 35 "});
    // The quick save holds the game in memory, and tests compare it before and after to show that
    // a load or a failed action never rewrites it.
    ASSERT_TRUE(WriteQuickSave(folder_.root(), game_));
  }

  SaveLoadSlots Slots(Mode mode) const { return SaveLoadSlots(folder_.root(), mode, game_); }
  // The exact bytes a slot should hold for this state, built by the same capture, compose and join
  // chain that the saving code is expected to follow.
  std::string SavedBytes(const world::GameState& state) const { return text::JoinLines(ComposeSaveFile(CaptureSaveData(state))); }

  GameFolder folder_;
  world::GameState game_;
};

TEST_F(SaveLoadTest, LabelsAndWhichSlotsCanBeChosen) {
  const SaveLoadSlots load = Slots(Mode::Load);
  // The label is the room name followed by the score. A marked-empty slot and a missing slot both
  // read "<empty>", and a file with a name but no game data reads "<damaged>".
  const char* labels[] = {"Cave ( 35%)", "<empty>", "<damaged>", "<empty>"};
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(load.label(slot), labels[slot - 1]) << slot;
  const SaveLoadSlots save = Slots(Mode::Save);
  for (int slot = 1; slot <= 4; ++slot) {
    // In load mode only slot 1, the one real save, can be chosen. Saving may overwrite any slot,
    // whatever state it is in.
    EXPECT_EQ(load.CanChoose(slot), slot == 1) << slot;
    EXPECT_TRUE(save.CanChoose(slot)) << slot;
  }
  // Numbers outside 1 to 4 are refused in either mode.
  EXPECT_FALSE(save.CanChoose(0));
  EXPECT_FALSE(save.CanChoose(5));
}

TEST_F(SaveLoadTest, FocusMovesOntoTheActionButtonOnlyWhileItIsEnabled) {
  SaveLoadSlots slots = Slots(Mode::Load);
  // With nothing chosen the action is disabled, so neither Left nor Tab can move focus off Cancel,
  // and Act is refused.
  EXPECT_EQ(slots.focus(), Focus::Cancel);
  EXPECT_FALSE(slots.actionEnabled());
  slots.FocusLeft();
  slots.FocusTab();
  EXPECT_EQ(slots.focus(), Focus::Cancel);
  EXPECT_EQ(slots.Act(), Outcome::Refused);

  // An empty slot cannot be loaded, and a refused choice leaves the chosen slot at 0.
  EXPECT_FALSE(slots.Choose(2));
  EXPECT_EQ(slots.chosen(), 0);
  // A successful choice enables the action and moves focus onto it. Tab then toggles between the
  // two buttons, Right goes to Cancel and Left goes back to Action.
  EXPECT_TRUE(slots.Choose(1));
  EXPECT_EQ(slots.focus(), Focus::Action);
  slots.FocusTab();
  EXPECT_EQ(slots.focus(), Focus::Cancel);
  slots.FocusTab();
  EXPECT_EQ(slots.focus(), Focus::Action);
  slots.FocusRight();
  EXPECT_EQ(slots.focus(), Focus::Cancel);
  slots.FocusLeft();
  EXPECT_EQ(slots.focus(), Focus::Action);
}

TEST_F(SaveLoadTest, SavingIntoAnySlotThenLoadingItBack) {
  // Slots 2, 3 and 4 cover an empty, a damaged and a missing slot, each saved through a fresh
  // window.
  for (int slot = 2; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    SaveLoadSlots save = Slots(Mode::Save);
    ASSERT_TRUE(save.Choose(slot));
    EXPECT_EQ(save.Act(), Outcome::Done);
    // The same window relabels the slot at once with the game in memory, the Hall at 0.
    EXPECT_EQ(save.label(slot), "Hall ( 0%)");
    EXPECT_TRUE(save.done());
    EXPECT_FALSE(save.actionEnabled());
    EXPECT_FALSE(save.Choose(1));  // locked after success
    EXPECT_EQ(save.Act(), Outcome::Refused);
    EXPECT_EQ(folder_.ReadBytes(SlotFileName(slot)), SavedBytes(game_));
  }

  // Taken after the three saves, so the check below isolates what the load itself does.
  const std::string quickSave = folder_.ReadBytes(kQuickSaveFile);
  SaveLoadSlots load = Slots(Mode::Load);
  ASSERT_TRUE(load.Choose(1));
  EXPECT_EQ(load.Act(), Outcome::Done);
  ASSERT_TRUE(load.done());
  ASSERT_TRUE(load.loaded());
  // The loaded state, composed again, must give the slot file byte for byte, which shows that
  // nothing was lost or changed in loading.
  EXPECT_EQ(text::JoinLines(ComposeSaveFile(*load.loaded())), folder_.ReadBytes(SlotFileName(1)));
  EXPECT_EQ(folder_.ReadBytes(kQuickSaveFile), quickSave);  // a load reads the slot, nothing more
}

// Two games on one folder: each saves its own position, whatever the other wrote last.
TEST_F(SaveLoadTest, ASlotHoldsTheGameInMemoryNotTheLatestQuickSave) {
  world::GameState other = game_;
  other.currentRoom = 2;
  other.score = 70;
  // The quick save now describes another game, in the Cave at 70, while the window is still built
  // from game_.
  ASSERT_TRUE(WriteQuickSave(folder_.root(), other));
  SaveLoadSlots save = Slots(Mode::Save);
  ASSERT_TRUE(save.Choose(4));
  ASSERT_EQ(save.Act(), Outcome::Done);
  EXPECT_EQ(save.label(4), "Hall ( 0%)");
  EXPECT_EQ(folder_.ReadBytes(SlotFileName(4)), SavedBytes(game_));
}

TEST_F(SaveLoadTest, ASlotThisWorldCannotLoadIsDamagedAndChangesNothing) {
  struct Case {
    const char* name;
    int currentRoom;
    int extraItems;
  };
  // Each case writes a well-formed slot that does not fit this world. Room 9 does not exist
  // because the world has two rooms, -1 is below any room, and one extra item is more than the
  // world defines.
  for (const Case& c : {Case{"no such room", 9, 0}, Case{"a negative room", -1, 0}, Case{"more items", 1, 1}}) {
    SCOPED_TRACE(c.name);
    SaveData data = CaptureSaveData(game_);
    // Resizing appends a default item entry to the captured list.
    data.items.resize(data.items.size() + static_cast<size_t>(c.extraItems));
    data.currentRoom = c.currentRoom;
    folder_.WriteBytes(SlotFileName(4), text::JoinLines(ComposeSaveFile(data)));
    const std::string quickSave = folder_.ReadBytes(kQuickSaveFile);

    SaveLoadSlots load = Slots(Mode::Load);
    EXPECT_EQ(load.label(4), "<damaged>");
    // The slot is judged when the window opens, so it is refused at Choose and WhyNotLoadable
    // gives the reason.
    EXPECT_FALSE(load.Choose(4));
    EXPECT_NE(load.WhyNotLoadable(4).find("could not be loaded"), std::string::npos);
    EXPECT_EQ(folder_.ReadBytes(kQuickSaveFile), quickSave);
  }
}

TEST_F(SaveLoadTest, AFailedSaveOrLoadChangesNothing) {
  SaveLoadSlots load = Slots(Mode::Load);
  ASSERT_TRUE(load.Choose(1));
  const std::string quickSave = folder_.ReadBytes(kQuickSaveFile);
  // Choose has already succeeded, so this shows that Act reads the file again instead of trusting
  // what was seen at opening.
  folder_.Write(SlotFileName(1), {"Cave", " 35 "});  // damaged after the window opened
  EXPECT_EQ(load.Act(), Outcome::Failed);
  EXPECT_FALSE(load.problem().empty());
  // On failure the label is refreshed to the file's new condition and no state is handed out.
  EXPECT_EQ(load.label(1), "<damaged>");
  EXPECT_FALSE(load.loaded());
  EXPECT_EQ(folder_.ReadBytes(kQuickSaveFile), quickSave);
  // Not done, so the window stays open after the failure.
  EXPECT_FALSE(load.done());

  // A folder where the slot belongs cannot be replaced by a file.
  std::filesystem::remove(folder_.Path(SlotFileName(2)));
  // A directory where the slot file belongs makes the write fail while choosing still succeeds.
  std::filesystem::create_directories(folder_.Path(SlotFileName(2)));
  SaveLoadSlots save = Slots(Mode::Save);
  ASSERT_TRUE(save.Choose(2));
  EXPECT_EQ(save.Act(), Outcome::Failed);
  EXPECT_NE(save.problem().find("could not be saved"), std::string::npos);
  // After a failed save the label stays as it was and the action stays enabled, unlike after a
  // success.
  EXPECT_EQ(save.label(2), "<empty>");
  EXPECT_TRUE(save.actionEnabled());
}

// The number of a process that has ended.
long EndedProcess() {
  // The child exits at once, and waitpid reaps it, so the returned number names no running process
  // unless the system hands it out again.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(LeftoverTemporaries, AStartRemovesWhatEndedSavesLeftBehindAndNothingElse) {
  GameFolder folder;
  const long ended = EndedProcess();
  const long self = ::getpid();
  struct Case {
    std::string file;
    bool removed;
  };
  // Rows marked true are the five temporaries of save-written files whose numeric suffix names no
  // running process. The kept rows have suffix 1, a non-numeric suffix, no suffix, the base name
  // rooms.dat, or are a real file.
  const Case cases[] = {
      {"Orlimond/data/quicksave.dat.tmp" + std::to_string(ended), true},
      {"Orlimond/saved/saved3.sav.tmp" + std::to_string(ended), true},
      {"Lexora/Lessons/My Quarrow Vcb.txt.tmp" + std::to_string(ended), true},
      {"Lexora/Lessons/Orlimond review.txt.tmp" + std::to_string(ended), true},
      // An earlier process with this process's number.
      {"Orlimond/data/ini.dat.tmp" + std::to_string(self), true},
      // A process still running may be in the middle of its save.
      {"Orlimond/data/quicksave.dat.tmp1", false},
      {"Orlimond/data/quicksave.dat.tmpold", false},
      {"Orlimond/data/quicksave.dat.tmp", false},
      {"Orlimond/data/rooms.dat.tmp" + std::to_string(ended), false},
      {"Orlimond/data/quicksave.dat", false},
  };
  for (const Case& c : cases) folder.WriteBytes(c.file, "partial");

  // The return value is the count of files removed, and it must match the five rows marked true.
  EXPECT_EQ(play::RemoveLeftoverTemporaries(folder.root()), 5);
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(folder.Path(c.file)), !c.removed) << c.file;
}

TEST(LeftoverTemporaries, ASaveLeavesNoTemporaryBehind) {
  GameFolder folder;
  ASSERT_TRUE(text::WriteFileAtomically(folder.Path("Orlimond/saved/saved1.sav"), "<empty>\r\n 0 \r\n"));
  EXPECT_EQ(folder.ReadBytes("Orlimond/saved/saved1.sav"), "<empty>\r\n 0 \r\n");
  // The temporary is named after the writing process, so after a successful write no file with
  // this process's number remains.
  EXPECT_FALSE(std::filesystem::exists(text::TemporaryFileOf(folder.Path("Orlimond/saved/saved1.sav"), ::getpid())));
  // A folder that does not exist: the write fails and says so.
  EXPECT_FALSE(text::WriteFileAtomically(folder.Path("Orlimond/missing/saved1.sav"), "x"));
}

}  // namespace
}  // namespace orlimond::saves
