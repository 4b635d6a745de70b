/*
 * Tests the lesson list: loading a lesson file made of a two-line header and seven-line entries,
 * adding dictionary entries by the chosen layout, finding them regardless of letter case, and
 * writing the file back in the code page. LoadLessonList reads a fixed path under the root.
 * WriteLessonFile writes only when the lessons folder already exists. Entries beyond the number
 * read stay in the file when it is written back.
 */
#include <gtest/gtest.h>

#include "data_folder.h"
#include "dictionary/lesson.h"
#include "text/code_page.h"

namespace orlimond::dictionary {
namespace {

constexpr char kLesson[] = "Lexora/Lessons/My Quarrow Vcb.txt";

DictionaryEntry House() {
  // The fields are headword, part of speech, translation, definition, picture and sound, as the
  // lesson entries compared below show.
  return {"house", "n.", text::FromUtf8("dům"), "a building for living in", "house.png", "house.wav|haus"};
}

std::vector<std::string> LessonLines(int entries) {
  std::vector<std::string> lines{"title", "3"};
  for (int i = 1; i <= entries; ++i) {
    // Each entry is six fields and a "---" separator; the separator is not part of a LessonEntry.
    lines.insert(lines.end(), {"word" + std::to_string(i), "", "def", "slovo", "<none>", "", "---"});
  }
  return lines;
}

TEST(LessonList, ReadsSevenLineEntriesAfterTheHeaderAndDropsAnUnfinishedOne) {
  DataFolder data;
  auto lines = LessonLines(2);
  // Three trailing lines cannot make a seven-line entry, so they are dropped.
  lines.insert(lines.end(), {"half", "an", "entry"});
  // The folder is spelled in lower case here, and the test expects LoadLessonList to find the file
  // all the same.
  data.Write("Lexora/lessons/My Quarrow Vcb.txt", lines);
  const LessonList list = LoadLessonList(data.root());
  ASSERT_EQ(list.entries.size(), 2u);
  // openingCount records how many entries were read, and a list just loaded reports no change.
  EXPECT_EQ(list.openingCount, 2u);
  EXPECT_EQ(list.entries[1], (LessonEntry{"word2", "", "def", "slovo", "<none>", ""}));
  EXPECT_FALSE(list.Changed());
  // A root without the file yields an empty list rather than an error.
  EXPECT_EQ(LoadLessonList(data.root() / "elsewhere").entries.size(), 0u);
}

TEST(LessonList, StoresEntriesByTheColumnOfTheLayoutChosen) {
  LessonList list;
  const DictionaryEntry czech{text::FromUtf8("čaj"), "", "tea", "", "", "tea.wav"};
  ASSERT_TRUE(AddToLesson(list, House(), EntryLayout::English));
  ASSERT_TRUE(AddToLesson(list, czech, EntryLayout::CzechEnglish));
  // An English entry browsed with "Czech-English" chosen: its headword lands in the czech line.
  ASSERT_TRUE(AddToLesson(list, House(), EntryLayout::CzechEnglish));
  EXPECT_EQ(list.entries[0], (LessonEntry{"house", "n.", "a building for living in", text::FromUtf8("dům"), "house.png",
                                          "house.wav|haus"}));
  EXPECT_EQ(list.entries[1], (LessonEntry{"tea", "", "", text::FromUtf8("čaj"), "<none>", "tea.wav"}));
  EXPECT_EQ(list.entries[2], (LessonEntry{text::FromUtf8("dům"), "", "", "house", "<none>", "house.wav|haus"}));
}

TEST(LessonList, FindsAnEntryByItsWordsIgnoringLetterCase) {
  LessonList list;
  AddToLesson(list, House(), EntryLayout::English);
  DictionaryEntry shown = House();
  shown.headword = "House";
  shown.translation = text::FromUtf8("DŮM");
  shown.pictureFile = "other.png";
  // A different picture still counts as the same entry, but a different definition does not.
  EXPECT_TRUE(IsInLesson(list, shown, EntryLayout::English));
  shown.definition = "a home";
  EXPECT_FALSE(IsInLesson(list, shown, EntryLayout::English));

  // The Czech-English layout compares only the two words.
  EXPECT_TRUE(IsInLesson(list, {text::FromUtf8("DŮM"), "", "HOUSE", "", "", ""}, EntryLayout::CzechEnglish));
  const DictionaryEntry czech{text::FromUtf8("stavení"), "", "house", "", "", ""};
  // "stavení" with "house" is not found even though "house" is in the list with "dům": both words
  // must match.
  EXPECT_FALSE(IsInLesson(list, czech, EntryLayout::CzechEnglish));
  AddToLesson(list, czech, EntryLayout::CzechEnglish);
  EXPECT_TRUE(IsInLesson(list, czech, EntryLayout::CzechEnglish));
}

TEST(LessonList, WritesTheFixedHeaderAndEveryEntryInTheCodePage) {
  DataFolder data;
  std::filesystem::create_directories(data.root() / "Lexora/Lessons");
  LessonList list = LoadLessonList(data.root());
  AddToLesson(list, House(), EntryLayout::English);
  ASSERT_TRUE(list.Changed());
  ASSERT_TRUE(WriteLessonFile(data.root(), list));
  // The header is a fixed title line and the line "3", and every line ends in CR LF.
  EXPECT_EQ(data.Read(kLesson),
            text::FromUtf8("My Quarrow Vocab/inf:Slovíčka uložená ve hře Quarrow\r\n3\r\n"
                           "house\r\nn.\r\na building for living in\r\ndům\r\nhouse.png\r\nhouse.wav|haus\r\n---\r\n"));
  // Reading the written file back gives the same entries.
  EXPECT_EQ(LoadLessonList(data.root()).entries, list.entries);
}

TEST(LessonList, WithoutTheLessonFolderNothingIsWritten) {
  DataFolder data;
  LessonList list;
  AddToLesson(list, House(), EntryLayout::English);
  EXPECT_FALSE(WriteLessonFile(data.root(), list));
  // No folder is created when the lessons folder is missing.
  EXPECT_FALSE(std::filesystem::exists(data.root() / "Lexora"));
}

TEST(LessonList, ReadsAtMost998AndKeepsTheRestOfTheFileWhenWritingBack) {
  DataFolder data;
  data.Write(kLesson, LessonLines(1000));
  LessonList list = LoadLessonList(data.root());
  // Only 998 of the 1000 entries are read; one more makes the list full and refuses any further
  // add.
  ASSERT_EQ(list.entries.size(), 998u);
  EXPECT_FALSE(list.Full());
  ASSERT_TRUE(AddToLesson(list, House(), EntryLayout::English));
  EXPECT_TRUE(list.Full());
  EXPECT_FALSE(AddToLesson(list, House(), EntryLayout::CzechEnglish));
  ASSERT_TRUE(WriteLessonFile(data.root(), list));

  // The 998 entries read, the one added, then the two that were not read.
  const auto lines = text::ReadLines(data.root() / kLesson).value();
  ASSERT_EQ(lines.size(), 2u + 1001u * 7u);
  EXPECT_EQ(lines[2 + 997 * 7], "word998");
  EXPECT_EQ(lines[2 + 998 * 7], "house");
  EXPECT_EQ(lines[2 + 999 * 7], "word999");
  EXPECT_EQ(lines[2 + 1000 * 7], "word1000");
}

}  // namespace
}  // namespace orlimond::dictionary
