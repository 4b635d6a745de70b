/*
 * Checks the quick save format and the slot files on a tiny world of three items and two rooms.
 * The fixture loads the world once into fresh_, and Played() derives a game in progress from it.
 * The cases cover the exact line layout, a write-read-write that is identical byte for byte, and
 * refusal of damaged or foreign files without touching the state. They also cover slot labels,
 * copies between slots and the quick save, and notes that travel through the separate notes file.
 */
#include <gtest/gtest.h>

#include "world/world_loader.h"
#include "saves/save_file.h"
#include "play/screen_texts.h"
#include "support/game_folder.h"
#include "text/code_page.h"
#include "text/text_file.h"

namespace orlimond::saves {
namespace {

using world::GameState;
using testing::GameFolder;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.WriteWorld({"nm1:a lamp/nm3:the../loc:1/", "nm1:all/nm3:the../loc:-5/", "nm1:a coat/nm3:the../loc:-99/"},
                       {"rm:01xxxxxHall./nme:Hall/exs:020000000000000000000000/shw:1/",
                        "rm:02xxxxxCave./nme:Cave/exs:000100000000000000000000/shw:1/"});
    auto loaded = world::LoadWorld(folder_.root());
    ASSERT_TRUE(loaded.state) << loaded.error.Message();
    // fresh_ is the untouched world state that every case starts from.
    fresh_ = *loaded.state;
  }

  // A game in progress with every kind of saved value.
  world::GameState Played() const {
    world::GameState state = fresh_;
    state.currentRoom = 2;
    state.score = 35;
    state.turns = 7;
    state.items[1].location = 0;
    state.items[1].seen = 1;
    state.history[0] = {"take lamp", "Okay, I take !ithe lampi!."};
    // Leading spaces and quotes show that history lines are stored without trimming or quoting.
    state.history[1] = {" \"quoted\"", "  leading spaces"};
    state.rooms[1].visit = 2;
    state.rooms[2].visit = 1;
    // Notes are held in the state in encoded form.
    state.rooms[2].note = EncodeNote(text::FromUtf8("Dark, wet\r\nBring a lamp"));
    return state;
  }

  std::vector<std::string> QuickSaveLines() const {
    return text::ReadLines(folder_.Path(kQuickSaveFile)).value_or(std::vector<std::string>{});
  }

  GameFolder folder_;
  world::GameState fresh_;
};

TEST_F(SaveFileTest, WritesFortyNinePlusItemsPlusTwiceRoomsLines) {
  ASSERT_TRUE(WriteQuickSave(folder_.root(), Played()));
  const auto lines = QuickSaveLines();
  // Numbers are written with a space on each side. Items start at index 5 as location and seen
  // flag, history pairs start at index 8 and the room count sits at 48. Visit marks and then notes
  // follow, indexed from room 0, so room 2's note is index 54, just before the end marker.
  ASSERT_EQ(lines.size(), 49u + 3u + 2u * 2u);
  EXPECT_EQ(lines[0], "Cave");
  EXPECT_EQ(lines[1], " 35 ");
  EXPECT_EQ(lines[5], " 0  1 ");
  EXPECT_EQ(lines[6], "-5  0 ");  // item 2 starts noticed
  EXPECT_EQ(lines[7], "-99 -1 ");
  EXPECT_EQ(lines[8], "take lamp");
  EXPECT_EQ(lines[48], " 2 ");  // R
  EXPECT_EQ(lines[49], " 0 ");  // visit mark of room 0
  EXPECT_EQ(lines[54], "Dark\xB0 wet\xA7\nBring a lamp");
  EXPECT_EQ(lines.back(), "!end");
}

TEST_F(SaveFileTest, WrittenReadAndWrittenAgainIsIdentical) {
  ASSERT_TRUE(WriteQuickSave(folder_.root(), Played()));
  const std::string first = folder_.ReadBytes(kQuickSaveFile);
  world::GameState state = fresh_;
  // ReadQuickSave returns an error only on failure, so a false result means success.
  ASSERT_FALSE(ReadQuickSave(folder_.root(), state));
  EXPECT_EQ(state.history[1].command, " \"quoted\"");
  EXPECT_EQ(state.history[1].reply, "  leading spaces");
  // Location -99 reads back as kWorn.
  EXPECT_EQ(state.items[3].location, world::kWorn);
  ASSERT_TRUE(WriteQuickSave(folder_.root(), state));
  // Writing what was read reproduces the first file byte for byte.
  EXPECT_EQ(folder_.ReadBytes(kQuickSaveFile), first);
}

TEST_F(SaveFileTest, DamagedOrForeignFilesChangeNothing) {
  ASSERT_TRUE(WriteQuickSave(folder_.root(), Played()));
  const auto good = QuickSaveLines();
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  auto with = [&good](size_t index, std::string value) {
    auto lines = good;
    lines[index] = std::move(value);
    return lines;
  };
  // Each case damages one value of a good file or cuts it short. A count of 401 items is beyond
  // the tables, while 9 items and 3 rooms exceed this world's counts.
  const Case cases[] = {
      {"truncated", {good.begin(), good.begin() + 30}},
      {"no end marker", with(good.size() - 1, "")},
      {"more items than the world", with(4, " 9 ")},
      {"item count beyond the tables", with(4, " 401 ")},
      {"more rooms than the world", with(48, " 3 ")},
      {"current room outside the world", with(2, " 7 ")},
      {"a number that is text", with(1, "lots")},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    folder_.Write(kQuickSaveFile, {});
    folder_.WriteBytes(kQuickSaveFile, text::JoinLines(c.lines));
    world::GameState state = fresh_;
    const auto error = ReadQuickSave(folder_.root(), state);
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->file, kQuickSaveFile);
    EXPECT_FALSE(error->problem.empty());
    // The state keeps its fresh values, so a read must check the whole file before it changes
    // anything.
    EXPECT_EQ(state.score, 0) << c.name;
    EXPECT_EQ(state.currentRoom, 1) << c.name;
    EXPECT_EQ(state.history[0].command, "") << c.name;
  }
  folder_.WriteBytes(kQuickSaveFile, "");
  std::filesystem::remove(folder_.Path(kQuickSaveFile));
  world::GameState state = fresh_;
  // A missing quick save is an error as well.
  EXPECT_TRUE(ReadQuickSave(folder_.root(), state));
}

TEST_F(SaveFileTest, SlotLabels) {
  ASSERT_TRUE(WriteQuickSave(folder_.root(), Played()));
  ASSERT_TRUE(CopySaveFile(folder_.root(), kQuickSaveFile, SlotFileName(1)));
  world::GameState atZero = fresh_;
  ASSERT_TRUE(WriteQuickSave(folder_.root(), atZero));
  ASSERT_TRUE(CopySaveFile(folder_.root(), kQuickSaveFile, SlotFileName(2)));
  // Slot 3 holds just a first line of "<empty>". Slot 4 starts like a save but goes on with
  // garbage.
  folder_.Write(SlotFileName(3), {"<empty>", " 0 "});
  folder_.Write(SlotFileName(4), {"Cave", " 35 ", "garbage"});
  // A label is the room name and the score line as written, followed by a percent sign.
  EXPECT_EQ(ReadSlotLabel(folder_.root(), SlotFileName(1)), "Cave ( 35%)");
  EXPECT_EQ(ReadSlotLabel(folder_.root(), SlotFileName(2)), "Hall ( 0%)");
  EXPECT_EQ(ReadSlotLabel(folder_.root(), SlotFileName(3)), "<empty>");
  EXPECT_EQ(ReadSlotLabel(folder_.root(), SlotFileName(4)), "<damaged>");
  std::filesystem::remove(folder_.Path(SlotFileName(4)));
  // A missing slot reads as "<empty>", not "<damaged>".
  EXPECT_EQ(ReadSlotLabel(folder_.root(), SlotFileName(4)), "<empty>");
}

TEST_F(SaveFileTest, SaveAndLoadThroughASlotIsByteForByte) {
  ASSERT_TRUE(WriteQuickSave(folder_.root(), Played()));
  const std::string saved = folder_.ReadBytes(kQuickSaveFile);
  ASSERT_TRUE(CopySaveFile(folder_.root(), kQuickSaveFile, SlotFileName(3)));
  ASSERT_TRUE(WriteQuickSave(folder_.root(), fresh_));
  ASSERT_TRUE(CopySaveFile(folder_.root(), SlotFileName(3), kQuickSaveFile));
  EXPECT_EQ(folder_.ReadBytes(kQuickSaveFile), saved);
}

TEST_F(SaveFileTest, ADamagedSlotNeverOverwritesTheQuickSave) {
  ASSERT_TRUE(WriteQuickSave(folder_.root(), Played()));
  const std::string good = folder_.ReadBytes(kQuickSaveFile);
  folder_.Write(SlotFileName(2), {"<empty>", " 0 "});
  // A slot that does not parse as a save, and a missing file, are both refused before the quick
  // save is touched.
  EXPECT_FALSE(CopySaveFile(folder_.root(), SlotFileName(2), kQuickSaveFile));
  EXPECT_FALSE(CopySaveFile(folder_.root(), "Orlimond/saved/missing.sav", kQuickSaveFile));
  EXPECT_EQ(folder_.ReadBytes(kQuickSaveFile), good);
}

TEST_F(SaveFileTest, NotesEncodeAndTravelThroughTheNotesFile) {
  const std::string note = text::FromUtf8("Key, maybe\r\nunder the mat");
  // The comma and the CR LF become the single-byte markers shown, and DecodeNote reverses them.
  EXPECT_EQ(EncodeNote(note), "Key\xB0 maybe\xA7\nunder the mat");
  EXPECT_EQ(DecodeNote(EncodeNote(note)), note);

  world::GameState state = Played();
  // The notes vector is indexed by room number, with room 0 included.
  std::vector<std::string> notes{"", EncodeNote(note), ""};
  ASSERT_TRUE(WriteNotesFile(folder_.root(), notes));
  ASSERT_TRUE(ReloadNotes(folder_.root(), state));
  EXPECT_EQ(state.rooms[1].note, EncodeNote(note));
  EXPECT_EQ(state.rooms[2].note, "");
  // ReloadNotes copies the notes into the state and deletes the file. A second reload therefore
  // finds nothing and returns false.
  EXPECT_FALSE(std::filesystem::exists(folder_.Path(kNotesFile)));
  EXPECT_FALSE(ReloadNotes(folder_.root(), state));  // nothing more to reload
  ASSERT_TRUE(WriteQuickSave(folder_.root(), state));
  // Index 53 holds room 1's note in the quick save.
  EXPECT_EQ(QuickSaveLines()[53], EncodeNote(note));
}

}  // namespace
}  // namespace orlimond::saves

namespace orlimond::saves {
namespace {

TEST(VictoryCode, FormAndLength) {
  // The code is wrapped in the !i markers. Its last group grows from one digit to two, so the
  // code's length varies with the input.
  EXPECT_EQ(play::VictoryCode({0, 0, 0}), "!iORL-4170x0620-0i!");
  EXPECT_EQ(play::VictoryCode({8, 7, 6}), "!iORL-4178x7626-21i!");
}

}  // namespace
}  // namespace orlimond::saves
