/*
 * Checks the review list: review days written as dates, a dictionary entry turned into a
 * ReviewWord with two cards, and a list file that keeps every field through a write and a read. A
 * damaged list file is renamed aside with the day in its name, and a fresh list starts. A list
 * that cannot be written returns a message instead of failing silently.
 */
#include <gtest/gtest.h>

#include "review/review_list.h"
#include "support/game_folder.h"
#include "text/code_page.h"

namespace orlimond::review {
namespace {

using testing::GameFolder;

// The list file's path under the game folder, used to plant damaged content directly.
constexpr char kFile[] = "Lexora/Lessons/Orlimond review.txt";

// The entry's last field holds the recording and the transcription joined by '|', and
// MakeReviewWord splits them.
dictionary::DictionaryEntry Lamp() {
  return {"lamp", "n.", text::FromUtf8("lampa"), "a light", "lamp.png", "lamp.am.wav|l{mp"};
}

// Days count from 1970-01-01, so day 20802 is 2026-12-15. ParseDay needs zero-padded fields,
// dashes and a real calendar date, and anything else tests false.
TEST(ReviewDays, AreWrittenAsDatesAndReadBack) {
  EXPECT_EQ(DayText(0), "1970-01-01");
  EXPECT_EQ(ParseDay("2026-12-15"), 20802);
  EXPECT_EQ(DayText(20802), "2026-12-15");
  for (const char* bad : {"2026-02-30", "2026-1-15", "2026/12/15", "", "x026-12-15"}) {
    EXPECT_FALSE(ParseDay(bad)) << bad;
  }
}

TEST(ReviewWords, TakeTheEntrysMediaAndTheSentenceAndArriveOnce) {
  const ReviewWord word = MakeReviewWord(Lamp(), false, "The lamp is lit.", 100);
  EXPECT_EQ(word.english, "lamp");
  EXPECT_EQ(word.czech, text::FromUtf8("lampa"));
  EXPECT_EQ(word.transcription, "l{mp");
  EXPECT_EQ(word.picture, "lamp.png");
  EXPECT_EQ(word.recording, "lamp.am.wav");
  EXPECT_EQ(word.sentence, "The lamp is lit.");
  // A new word's cards fall due on the day it is added.
  EXPECT_EQ(word.card(Direction::CzechToEnglish).due, 100);

  // A Czech headword: its translation is the English word, and Czech has no transcription.
  const ReviewWord czech = MakeReviewWord({text::FromUtf8("čaj"), "", "tea", "", "<none>", "tea.wav"}, true, "", 100);
  EXPECT_EQ(czech.english, "tea");
  EXPECT_EQ(czech.czech, text::FromUtf8("čaj"));
  EXPECT_EQ(czech.picture, "");

  ReviewList list;
  EXPECT_TRUE(AddWord(list, word));
  ReviewWord again = word;
  again.english = "LAMP";
  // A duplicate is found without regard to letter case, and an entry with no translation is
  // refused.
  EXPECT_FALSE(AddWord(list, again));
  EXPECT_TRUE(AddWord(list, czech));
  EXPECT_FALSE(AddWord(list, MakeReviewWord({"xyz", "", "", "", "", ""}, false, "", 100)));
  EXPECT_EQ(list.words.size(), 2u);
}

TEST(ReviewFile, KeepsEveryFieldThroughAWriteAndARead) {
  GameFolder folder;
  ReviewList list;
  // A tab or CR LF in the sentence cannot survive a tab- and line-based file. Each such character
  // is written as a space, which the expected sentence below reflects.
  ReviewWord word = MakeReviewWord(Lamp(), false, "A tab\there and a line\r\nbreak.", 20802);
  word.card(Direction::EnglishToCzech) = {3, 1, {10.738926, 5.272968}, 20795, 20806};
  AddWord(list, word);
  list.reviewsPerDay[20802] = 12;
  ASSERT_TRUE(WriteReviewList(folder.root(), list));

  const LoadedReviewList loaded = LoadReviewList(folder.root());
  EXPECT_EQ(loaded.problem, "");
  ASSERT_EQ(loaded.list.words.size(), 1u);
  word.sentence = "A tab here and a line  break.";
  EXPECT_EQ(loaded.list.words[0], word);
  EXPECT_EQ(loaded.list.reviewsPerDay.at(20802), 12);
  // A folder that holds no list loads as an empty list.
  EXPECT_EQ(LoadReviewList(folder.root() / "none").list.words.size(), 0u);
}

TEST(ReviewFile, ADamagedFileIsPutAsideNamedAndANewListBegins) {
  const char* damages[] = {
      "not a review list\r\n",
      "Orlimond review list 1\r\nword\tlamp\tlampa\r\n",
      ("Orlimond review list 1\r\nword\tlamp\tlampa\t\t\t\t\t2026-12-15\t0 0 0 0 2026-12-15 2026-13-15\t0 0 0 0 "
       "2026-12-15 2026-12-15\r\n"),
      "Orlimond review list 1\r\nreviews\t2026-12-15\tmany\r\n",
  };
  // The four damages are a missing header, a word line with too few fields, an impossible month in
  // a card's date, and a review count that is not a number.
  for (const char* damaged : damages) {
    GameFolder folder;
    folder.WriteBytes(kFile, damaged);
    LoadedReviewList loaded = LoadReviewList(folder.root());
    EXPECT_NE(loaded.problem.find("Orlimond review.txt is damaged at line"), std::string::npos) << loaded.problem;
    EXPECT_TRUE(loaded.writable);
    EXPECT_TRUE(loaded.list.words.empty());
    // The damaged copy is named with today's date and the original is removed, while the list
    // stays writable.
    const std::string aside = "Lexora/Lessons/Orlimond review (damaged " + DayText(Today()) + ").txt";
    EXPECT_EQ(folder.ReadBytes(aside), damaged);
    EXPECT_FALSE(std::filesystem::exists(folder.Path(kFile)));

    // A word looked up now starts the new list; a second damage is kept beside the first.
    EXPECT_EQ(RecordLookup(folder.root(), MakeReviewWord(Lamp(), false, "", 5)), "");
    EXPECT_EQ(LoadReviewList(folder.root()).list.words.size(), 1u);
    folder.WriteBytes(kFile, damaged);
    // The aside name for today is already taken, so the second damaged file gets " 2" before
    // ".txt", and the returned message names it.
    EXPECT_NE(RecordLookup(folder.root(), MakeReviewWord(Lamp(), false, "", 5)).find(" 2.txt"), std::string::npos);
  }
}

TEST(ReviewFile, AFileThatCannotBeWrittenIsToldNotHidden) {
  GameFolder folder;
  // A plain file named Lexora blocks creating the folder, so RecordLookup returns a problem saying
  // the list cannot be written.
  folder.WriteBytes("Lexora", "a file where the folder should be");
  const std::string problem = RecordLookup(folder.root(), MakeReviewWord(Lamp(), false, "", 5));
  EXPECT_NE(problem.find("cannot be written"), std::string::npos) << problem;
}

}  // namespace
}  // namespace orlimond::review
