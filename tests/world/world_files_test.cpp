/*
 * Tests reading and checking the world's data files: list files with a header, a terminator and
 * optional scrambling, tagged lines, item names, starting item states, loading a whole world, the
 * settings file, the full world check and command ways. Loading stops at the first bad file with a
 * file-and-line error, while CheckWorldFiles collects every problem. GameFolder gives each test a
 * game folder to write the files into.
 */
#include <gtest/gtest.h>

#include <array>

#include "text/letter_case.h"
#include "world/command_way.h"
#include "world/item_names.h"
#include "world/list_file.h"
#include "world/settings_file.h"
#include "world/tagged_line.h"
#include "world/world_check.h"
#include "world/world_loader.h"
#include "support/game_folder.h"

namespace orlimond::world {
namespace {

using testing::GameFolder;

// A scrambled file starts with the plain header "ENCRYPTED", and each record after it is scrambled
// with ScrambleLine.
std::vector<std::string> Scrambled(std::vector<std::string> records) {
  std::vector<std::string> lines{"ENCRYPTED"};
  for (auto& record : records) lines.push_back(ScrambleLine(record));
  return lines;
}

TEST(ListFile, ReadsRecordsUpToTheTerminator) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    ListFileFormat format;
    std::vector<std::string> records;
  };
  // The first line is always a header and is skipped even when it looks like a record, and the
  // terminator is matched in any letter case. Star lines are comments in rule files but records in
  // the items file. In a scrambled file even the terminator is scrambled, so a plain "!end" is
  // unscrambled like any other line and kept.
  const Case cases[] = {
      {"header is skipped even when it is a record", {"nm1:a lamp/", "nm1:a box/", "itm:00"}, kItemsFile, {"nm1:a box/"}},
      {"terminator ignores letter case", {"plain", "a", "ITM:00", "after"}, kItemsFile, {"a"}},
      {"comments are dropped from rules", {"plain", "*note", "101:x/", "!end"}, kCommandsFile, {"101:x/"}},
      {"comments only give no rules", {"plain", "*one", "*two", "!END"}, kBeforeCommandsFile, {}},
      {"a star line is an item", {"plain", "*odd item/", "itm:00"}, kItemsFile, {"*odd item/"}},
      {"scrambled lines are unscrambled", Scrambled({"rm:01abcdeHall/", "rm:00"}), kRoomsFile, {"rm:01abcdeHall/"}},
      {"a plain terminator in a scrambled file is a record", {"encrypted", ScrambleLine("x"), "!end", ScrambleLine("!end")},
       kCommandsFile, {"x", UnscrambleLine("!end")}},
  };
  for (const auto& c : cases) {
    const auto result = ParseListFile(c.lines, c.format);
    // On failure, file is empty and error explains why.
    ASSERT_TRUE(result.file) << c.name << ": " << result.error.Message();
    EXPECT_EQ(result.file->records, c.records) << c.name;
  }
}

TEST(ListFile, RefusesFilesItCannotHoldWithFileAndLine) {
  std::vector<std::string> tooMany{"plain"};
  for (int i = 0; i < 402; ++i) tooMany.push_back("nm1:x/nm3:x/loc:1/");
  tooMany.push_back("itm:00");
  struct Case {
    std::vector<std::string> lines;
    int line;
    const char* problem;
  };
  const Case cases[] = {
      {{"plain", "a", "b"}, 3, "the file ends without its terminator line \"itm:00\""},
      {tooMany, 402, "more than 400 records (the most the game holds)"},
      {{}, 0, "the file is empty"},
      // "\x11" unscrambles to CR: the record would cut a save or the log in two.
      {{"encrypted", ScrambleLine("nm1:x/"), "\x11" + ScrambleLine("m1:y/").substr(1), ScrambleLine("itm:00")},
       3,
       "the line unscrambles to a line break (CR), which no line of the world may hold"},
  };
  for (const auto& c : cases) {
    const auto result = ParseListFile(c.lines, kItemsFile);
    EXPECT_FALSE(result.file);
    // Every error names the items file by its path in the game folder.
    EXPECT_EQ(result.error.file, "Orlimond/data/items.dat");
    EXPECT_EQ(result.error.line, c.line);
    EXPECT_EQ(result.error.problem, c.problem);
  }
}

TEST(Scrambling, KeepsLengthAndRoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string scrambled = ScrambleLine(all);
  // Scrambling keeps the length, changes the text, and inverts for every byte value.
  EXPECT_EQ(scrambled.size(), all.size());
  EXPECT_NE(scrambled, all);
  EXPECT_EQ(UnscrambleLine(scrambled), all);
  // Every line starts the cycle afresh: a one-character line takes the first offset.
  EXPECT_EQ(ScrambleLine("a"), ScrambleLine("ab").substr(0, 1));
  EXPECT_EQ(UnscrambleLine(ScrambleLine("a")), "a");
  // Each place takes its offset of the cycle 4 7 2 9 5 3 8 1 6, in lines of every length.
  constexpr int kCycle[] = {4, 7, 2, 9, 5, 3, 8, 1, 6};
  for (size_t length : {size_t{7}, size_t{16}, size_t{150}, size_t{300}}) {
    const std::string letters = ScrambleLine(std::string(length, 'A'));
    // Place k becomes 'A' plus kCycle[k % 9]; for example, place 0 becomes 'E' and place 9 starts
    // the cycle again.
    for (size_t k = 0; k < length; ++k) ASSERT_EQ(letters[k], 'A' + kCycle[k % 9]) << "length " << length << ", place " << k;
  }
}

TEST(TaggedLine, ValuesNumbersAndFlags) {
  // The line covers a tag in upper case, a number after a blank, a non-numeric value and an empty
  // value.
  const std::string line = "nm1:a lamp/NM3:the../loc: -99/get:12/exm:Old and rusty./emp:/";
  EXPECT_EQ(TagValue(line, "nm1:"), "a lamp");
  EXPECT_EQ(TagValue(line, "nm3:"), "the..");
  // An empty value and an absent tag both give the empty string.
  EXPECT_EQ(TagValue(line, "emp:"), "");
  EXPECT_EQ(TagValue(line, "xyz:"), "");
  EXPECT_EQ(TagNumber(line, "loc:"), -99);
  EXPECT_EQ(TagNumber(line, "exm:"), 0);
  // A number too large is capped at 32767.
  EXPECT_EQ(TagNumber("loc:99999/", "loc:"), 32767);
  // HasTag is a case-insensitive substring search, so "get:1" is found inside "get:12".
  EXPECT_TRUE(HasTag(line, "get:1"));  // found inside "get:12"
  EXPECT_TRUE(HasTag(line, "GET:12"));
  EXPECT_FALSE(HasTag(line, "hid:1"));
  EXPECT_EQ(TagValue("nm1:open", "nm1:"), "open");  // no closing "/": to the end of the line
}

TEST(TaggedLine, FindFirstTagsFindsWhatTheTextSearchFinds) {
  constexpr std::array<std::string_view, 4> kTags{"nm1:", "rbt:", "ap:", "gtl:"};
  const std::vector<std::string> lines{
      "nm1:a lamp/ap:3/gtl:4/",
      "NM1:upper/RbT:2/",
      "xnm1:inside a longer word/nm1:second/",
      "rbt:1/rbt:2/ap:0/ap:1/",
      "tap:a tag inside a tag/",
      ":m1:/nm1",
      "",
  };
  for (const std::string& line : lines) {
    std::array<size_t, kTags.size()> places;
    FindFirstTags(line, kTags, places);
    for (size_t t = 0; t < kTags.size(); ++t) {
      // FindFirstTags must give, for each tag, the first case-insensitive occurrence
      // FindIgnoringCase finds. That holds even inside a longer word ("xnm1:") or another tag
      // ("tap:"), and npos is given when the tag is absent.
      EXPECT_EQ(places[t], text::FindIgnoringCase(line, kTags[t])) << line << " / " << kTags[t];
    }
  }
}

GameState StateWithItems(const std::vector<std::string>& lines) {
  GameState state;
  // Each item is added with {0, kNeverNoticed, false}, and no starting state is set here, unlike
  // World in the room tests.
  for (const auto& line : lines) state.AddItem(line, {0, kNeverNoticed, false});
  return state;
}

TEST(ItemNames, ArticlesAndReplyNames) {
  struct Case {
    const char* line;
    const char* indefinite;
    const char* definite;
    const char* reply;
  };
  const Case cases[] = {
      {"nm1:an apple/nm3:the../loc:1/", "an apple", "the apple", "the apple"},
      {"nm1:Some water/nm3:THE../loc:1/", "Some water", "the water", "the water"},
      {"nm1:A lamp/nm3:it/loc:1/", "A lamp", "the lamp", "it"},
      {"nm1:apple/nm2:my apple/nm3:the../loc:1/", "apple", "my apple", "my apple"},
      {"nm1:water/nm3:the../loc:1/", "water", "the water", "the water"},
  };
  for (const auto& c : cases) {
    const GameState state = StateWithItems({c.line});
    EXPECT_EQ(IndefiniteName(state, 1), c.indefinite);
    EXPECT_EQ(DefiniteName(state, 1), c.definite) << c.line;
    EXPECT_EQ(ReplyName(state, 1), c.reply) << c.line;
  }
}

TEST(StartingItemState, LocationsSeenStatesAndHiddenFlags) {
  std::vector<std::string> lines(10, "nm1:a thing/nm3:the../loc:1/");
  lines[2] = "nm1:a coat/nm3:the../loc:-99/";
  lines[3] = "nm1:a key/nm3:the../loc:0/hid:1/";
  lines[4] = "nm1:a note/nm3:the../loc:abc/";
  GameState state = StateWithItems(lines);
  SetStartingItemState(state);
  // loc:-99 makes the item worn.
  EXPECT_EQ(state.items[3].location, kWorn);
  EXPECT_EQ(state.items[4].location, kCarried);
  // loc:0 with hid:1 makes the item carried and hidden.
  EXPECT_TRUE(state.items[4].hidden);
  // A loc that is not a number reads as 0.
  EXPECT_EQ(state.items[5].location, 0);
  // Items 9 and 10 have the same line as items 1 and 2, yet 9 starts never noticed, so the seen
  // state depends on the item's number and not only its line.
  for (int item : {1, 2, 10}) EXPECT_EQ(state.items[static_cast<size_t>(item)].seen, kNoticed) << item;
  for (int item : {3, 4, 9}) EXPECT_EQ(state.items[static_cast<size_t>(item)].seen, kNeverNoticed) << item;
}

// The hall's north exit leads to the garden ("02" at places 0 and 1), and the garden's south exit
// leads back ("01" at places 2 and 3).
const std::vector<std::string> kRooms{
    "rm:01xxxxxA small hall./nme:Hall/exs:020000000000000000000000/shw:1/",
    "rm:02xxxxxA garden./nme:Garden/exs:000100000000000000000000/shw:1/",
};

TEST(LoadWorld, ReadsEveryFileIntoANewGame) {
  GameFolder folder;
  // The "*comment" line is dropped from the command rules, and the fourth list gives the one
  // automatic rule.
  folder.WriteWorld({"nm1:a lamp/nm3:the../loc:1/"}, kRooms, {"*comment", "101:x/"}, {"!i/"});
  // The second value, "yes", turns tips on at start.
  folder.Write("Orlimond/data/ini.dat", {"0", "yes", " 3 ", "0", "0"});
  const auto result = LoadWorld(folder.root());
  ASSERT_TRUE(result.state) << result.error.Message();
  EXPECT_EQ(result.state->ItemCount(), 1);
  EXPECT_EQ(result.state->RoomCount(), 2);
  EXPECT_EQ(result.state->world->commandRules, std::vector<std::string>{"101:x/"});
  EXPECT_EQ(result.state->world->automaticRules.size(), 1u);
  EXPECT_EQ(result.state->items[1].location, 1);
  EXPECT_TRUE(result.showTipsAtStart);
}

TEST(LoadWorld, StopsAtTheFirstBadFileWithItsLine) {
  struct Case {
    const char* name;
    std::vector<std::string> items;
    std::vector<std::string> rooms;
    std::string message;
  };
  const Case cases[] = {
      {"item without nm3", {"nm1:a lamp/nm3:the../loc:1/", "nm1:a box/loc:1/"}, kRooms,
       "Orlimond/data/items.dat, line 3: the required tag \"nm3:\" is missing"},
      {"item value unclosed", {"nm1:a box/loc:1/nm3:the.."}, kRooms,
       "Orlimond/data/items.dat, line 2: the value of \"nm3:\" is not closed by \"/\""},
      {"room number out of place", {}, {kRooms[1]},
       "Orlimond/data/rooms.dat, line 2: the room number reads \"02\", but this is room 01"},
      {"room without exits", {}, {"rm:01xxxxxHall./nme:Hall/shw:1/"},
       "Orlimond/data/rooms.dat, line 2: the required tag \"exs:\" is missing"},
      {"no rooms", {}, {}, "Orlimond/data/rooms.dat, line 2: the world has no room"},
  };
  for (const auto& c : cases) {
    GameFolder folder;
    folder.WriteWorld(c.items, c.rooms);
    const auto result = LoadWorld(folder.root());
    EXPECT_FALSE(result.state) << c.name;
    EXPECT_EQ(result.error.Message(), c.message) << c.name;
  }
}

TEST(LoadWorld, AMissingFileIsNamed) {
  GameFolder folder;
  folder.WriteWorld({}, kRooms);
  std::filesystem::remove(folder.Path("Orlimond/data/beforecom.dat"));
  const auto result = LoadWorld(folder.root());
  EXPECT_FALSE(result.state);
  // A missing file is named without a line number.
  EXPECT_EQ(result.error.Message(), "Orlimond/data/beforecom.dat: the file is missing or cannot be read");
}

TEST(Settings, TipsAtStartOnlyForYes) {
  struct Case {
    std::vector<std::string> lines;
    bool tips;
  };
  // Tips are on only when there are at least five values and the second one reads "yes" in any
  // letter case. Line breaks and commas both separate values, and an empty line is an empty value.
  const Case cases[] = {
      {{"0", "yes", "1", "0", "0"}, true},
      {{"0,\"Yes\",1,0,0"}, true},
      {{"0", "No", "1", "0", "0"}, false},
      {{"0", "maybe", "1", "0", "0"}, false},
      {{"0"}, false},
      // Fewer than five values: tips are off.
      {{"0", "Yes", "1", "0"}, false},
      {{"0,Yes"}, false},
      // An empty line is an empty value, like one between two commas.
      {{"0", "", "Yes", "1", "0"}, false},
      {{"0,,Yes,1,0"}, false},
      {{"0", "Yes", "", "1", "0"}, true},
  };
  for (const auto& c : cases) {
    GameFolder folder;
    folder.Write("Orlimond/data/ini.dat", c.lines);
    EXPECT_EQ(ReadSettings(folder.root()), c.tips) << ::testing::PrintToString(c.lines);
  }
  // With no settings file, tips are off.
  GameFolder noFile;
  EXPECT_FALSE(ReadSettings(noFile.root()));
}

TEST(CheckWorldFiles, ReportsEveryProblemWithFileAndLine) {
  GameFolder folder;
  folder.WriteWorld({"nm1:a lamp/nm3:the../loc:1/gtl:7/", "nm1:a box/loc:1/nm3:x"},
                    {"rm:01xxxxxHall./nme:Hall/exs:030000000000000000000000/shw:1/wbc:0201 press the button/",
                     "rm:05xxxxxGarden./nme:Garden/exs:0100000000000000000000/shw:1/wbc:01/"});
  std::vector<std::string> messages;
  for (const auto& error : CheckWorldFiles(folder.root())) messages.push_back(error.Message());
  // Unlike LoadWorld, the check reports every problem, in file and line order.
  const std::vector<std::string> expected{
      "Orlimond/data/items.dat, line 2: \"gtl:\" leads to room 7, but the world has 2 rooms",
      "Orlimond/data/items.dat, line 3: the value of \"nm3:\" is not closed by \"/\"",
      "Orlimond/data/items.dat, line 3: the last value is not closed by \"/\"",
      "Orlimond/data/rooms.dat, line 2: \"exs:\" north leads to room 3, but the world has 2 rooms",
      "Orlimond/data/rooms.dat, line 2: \"wbc:\" leads to the room itself",
      "Orlimond/data/rooms.dat, line 3: the room number reads \"05\", but this is room 02",
      "Orlimond/data/rooms.dat, line 3: \"exs:\" holds 22 characters, not 24 digits",
      "Orlimond/data/rooms.dat, line 3: \"wbc:\" is not rooms of two digits each, a blank and a command, as in "
      "\"wbc:0712 press the button\"",
  };
  EXPECT_EQ(messages, expected);
}

// A way a command takes: rooms of two digits, a blank, the command; no room that is none.
TEST(CommandWayTest, ReadsRoomsAndCommandAndRefusesOtherForms) {
  struct Case {
    const char* value;
    std::optional<CommandWay> way;
  };
  // One or more two-digit rooms come first, then at least one blank and a command. The command is
  // kept as written, inner double blanks included, and leading blanks before it are dropped. A
  // missing or blank command, a missing room and an odd digit count are refused.
  const Case cases[] = {
      {"3235 press the button", CommandWay{"press the button", {32, 35}}},
      {"07 pull  the lever", CommandWay{"pull  the lever", {7}}},
      {"07  pull", CommandWay{"pull", {7}}},
      {"0712", std::nullopt},          // no command
      {"0712 ", std::nullopt},
      {" press", std::nullopt},         // no room
      {"071 press", std::nullopt},      // half a room number
      {"07a1 press", std::nullopt},
      {"press the button", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadCommandWay(c.value), c.way) << c.value;
  // Rooms 0 and 4 lie outside the world's three rooms, and each is reported on its own.
  EXPECT_EQ(CommandWayProblems("rm:03x/nme:Lift/wbc:0004 press/", 3, 3),
            (std::vector<std::string>{"\"wbc:\" leads to room 0, but the world has 3 rooms",
                                      "\"wbc:\" leads to room 4, but the world has 3 rooms"}));
  // A line without "wbc:" has no problems.
  EXPECT_TRUE(CommandWayProblems("rm:03x/nme:Lift/", 3, 3).empty());
}

}  // namespace
}  // namespace orlimond::world
