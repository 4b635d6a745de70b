/*
 * Checks two parts of review progress. WordsMet gathers each distinct word of the story text in
 * lower case and keeps the set in a file of its own. MeasureProgress turns a ReviewList into word
 * counts and a review history per day.
 */
#include <gtest/gtest.h>

#include "review/progress.h"
#include "review/words_met.h"
#include "support/game_folder.h"
#include "text/code_page.h"

namespace orlimond::review {
namespace {

using testing::GameFolder;

TEST(WordsMet, AreTheStorysWordsInLowerCaseOnce) {
  WordsMet met;
  // The !p and !i markers are stripped before splitting. "Tom's" yields only "tom", and digits
  // never count as words.
  EXPECT_TRUE(met.AddText("!pTom's old !ilamp!i stands here. I see a LAMP, 2 doors and Ed."));
  // AddText returns false here because every word in the text was already met, whatever its case.
  EXPECT_FALSE(met.AddText("A lamp, Tom!"));
  for (const char* word : {"tom", "old", "lamp", "stands", "here", "i", "see", "a", "doors", "and", "ed"}) {
    EXPECT_TRUE(met.contains(word)) << word;
  }
  for (const char* word : {"s", "2", "LAMP", "!ilamp"}) EXPECT_FALSE(met.contains(word)) << word;
  EXPECT_EQ(met.size(), 11u);
  // FromUtf8 converts to the game's code page, and lower-casing covers the Czech capitals too.
  EXPECT_TRUE(met.AddText(text::FromUtf8("Šťastný Žižkov")));
  EXPECT_TRUE(met.contains(text::FromUtf8("šťastný")) && met.contains(text::FromUtf8("žižkov")));
}

TEST(WordsMet, AreWrittenAndReadBackAndAFileNotOursIsLeftAlone) {
  GameFolder folder;
  WordsMet met;
  met.AddText("An old lamp.");
  ASSERT_TRUE(met.Write(folder.root()));
  EXPECT_EQ(WordsMet::Load(folder.root()).size(), 3u);

  const std::string foreign = "my own notes\r\nlamp\r\n";
  folder.WriteBytes(std::string(kWordsMetFile), foreign);
  WordsMet read = WordsMet::Load(folder.root());
  // The foreign file loads with a problem set. A later Write then refuses to replace it, so its
  // bytes stay as they were.
  EXPECT_NE(read.problem().find("is not one this game wrote"), std::string::npos) << read.problem();
  read.AddText("door");
  EXPECT_FALSE(read.Write(folder.root()));
  EXPECT_EQ(folder.ReadBytes(std::string(kWordsMetFile)), foreign);
}

TEST(Progress, CountsWordsByTheirCardsAndTheReviewsOfTheLastDays) {
  ReviewList list;
  for (const char* english : {"new", "once", "known", "half"}) {
    AddWord(list, MakeReviewWord({english, "", "slovo", "", "", ""}, false, "", 10));
  }
  list.words[1].cards[0] = Card{1, 0, {3, 5}, 10, 13};
  list.words[2].cards = {Card{4, 0, {40, 5}, 10, 50}, Card{5, 1, {22, 6}, 10, 40}};
  list.words[3].cards = {Card{4, 0, {40, 5}, 10, 50}, Card{2, 0, {8, 6}, 10, 18}};
  list.reviewsPerDay = {{5, 9}, {12, 4}, {14, 2}};
  // On day 14 with a window of 3: "half" has one card of stability 8, so it is in review but not
  // known. reviewsPerDay keeps days 12 to 14, fills day 13 with 0 and drops day 5.
  const Progress progress = MeasureProgress(list, 120, 14, 3);
  EXPECT_EQ(progress.wordsMet, 120);
  EXPECT_EQ(progress.lookedUp, 4);
  EXPECT_EQ(progress.inReview, 3);
  EXPECT_EQ(progress.known, 1);
  EXPECT_EQ(progress.dueToday, 2);  // "new" both ways, and "once" back
  EXPECT_EQ(progress.reviewsPerDay, (std::vector<std::pair<Day, int>>{{12, 4}, {13, 0}, {14, 2}}));
}

}  // namespace
}  // namespace orlimond::review
