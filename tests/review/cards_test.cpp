/*
 * Checks the review deck: the order of due cards, scheduling by grade, forgiving comparison of
 * typed answers, and the story sentence kept with a looked-up word.
 */
#include <gtest/gtest.h>

#include "review/cards.h"
#include "review/looked_up.h"
#include "support/game_folder.h"
#include "text/code_page.h"

namespace orlimond::review {
namespace {

// A review word with the given English, the Czech "slovo" and the day it was added, with its cards
// not yet reviewed.
ReviewWord Word(const std::string& english, Day added) {
  return MakeReviewWord({english, "", text::FromUtf8("slovo"), "", "", ""}, false, "", added);
}

TEST(ReviewCards, DueCardsPutTheLongestOverdueFirstAndNewCardsLast) {
  ReviewList list;
  AddWord(list, Word("new", 10));
  AddWord(list, Word("old", 10));
  AddWord(list, Word("later", 10));
  list.words[1].cards = {Card{2, 0, {5, 5}, 3, 8}, Card{2, 0, {5, 5}, 3, 9}};
  list.words[2].cards = {Card{1, 0, {5, 5}, 9, 11}, Card{1, 0, {5, 5}, 9, 12}};
  // On day 10, word 1 is due and word 2 is not (its cards fall on days 11 and 12); word 0 is new,
  // so its two cards come after word 1's two.
  const auto due = DueCards(list, 10);
  ASSERT_EQ(due.size(), 4u);
  EXPECT_EQ(due[0].word, 1u);
  EXPECT_EQ(due[0].direction, Direction::EnglishToCzech);
  EXPECT_EQ(due[1].word, 1u);
  EXPECT_EQ(due[1].direction, Direction::CzechToEnglish);
  EXPECT_EQ(due[2].word, 0u);
  EXPECT_EQ(DueWordCount(list, 10), 2);
  // By day 11, word 2 is due as well.
  EXPECT_EQ(DueWordCount(list, 11), 3);
}

// A sample card graded Good on time at every review: intervals of 3, 11, 35 and 101 days
// (S 3.173, then 10.74, 34.53 and 101.31 by the recall formula at R = 0.9).
TEST(ReviewCards, GradingSchedulesByTheModelAndCountsTheDaysReviews) {
  ReviewList list;
  AddWord(list, Word("lamp", 0));
  const DueCard card{0, Direction::EnglishToCzech};
  Day today = 0;
  std::vector<int> intervals;
  for (int i = 0; i < 4; ++i) {
    intervals.push_back(GradeCard(list, card, Grade::Good, today));
    // The reviews fall on days 0, 3, 14 and 49, and today ends at 150.
    today += intervals.back();
  }
  EXPECT_EQ(intervals, (std::vector<int>{3, 11, 35, 101}));
  EXPECT_EQ(list.words[0].card(Direction::EnglishToCzech).reviews, 4);
  EXPECT_EQ(list.words[0].card(Direction::CzechToEnglish).reviews, 0);

  // Again: a lapse, due the same day, and counted with the day's reviews.
  EXPECT_EQ(GradeCard(list, card, Grade::Again, today), 0);
  const Card& lapsed = list.words[0].card(Direction::EnglishToCzech);
  EXPECT_EQ(lapsed.lapses, 1);
  EXPECT_EQ(lapsed.due, today);
  EXPECT_LT(lapsed.memory.stability, 101);
  // Day 150 saw only the lapse; day 0's single review is still counted.
  EXPECT_EQ(list.reviewsPerDay[today], 1);
  EXPECT_EQ(list.reviewsPerDay[0], 1);
}

TEST(ReviewCards, TypedAnswersAreComparedForgivingly) {
  struct Case {
    const char* typed;
    const char* english;
    bool matches;
  };
  // Case, outer spaces and closing punctuation are ignored; a leading "a", "an", "the" or "to" is
  // ignored on either side; any one alternative separated by a comma or semicolon matches; accents
  // are ignored. A bare "the" still matches itself, but a lone article does not match a noun.
  const Case cases[] = {
      {"lamp", "lamp", true},         {"The Lamp.", "lamp", true},   {"a lamp", "the lamp", true},
      {"go", "to go", true},          {"to go", "go", true},         {"an apple", "apple", true},
      {"light", "lamp, light", true}, {"light", "lamp; light", true}, {"  lamp  ", "lamp", true},
      {"cafe", "café", true},         {"lamps", "lamp", false},      {"", "lamp", false},
      {"the", "the", true},           {"lamp", "lump", false},       {"a", "lamp", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerMatches(text::FromUtf8(c.typed), text::FromUtf8(c.english)), c.matches)
        << c.typed << " / " << c.english;
  }
}

TEST(LookedUpWords, TakeTheSentenceOfTheStoryTheyWereMetIn) {
  const std::string shown = "You are in a hall. !pAn old !ilampi! stands here, \"unlit.\" The lamps flicker!";
  EXPECT_EQ(SentenceWith(shown, "LAMP"), "An old lamp stands here, \"unlit.\"");
  EXPECT_EQ(SentenceWith(shown, "lamps"), "The lamps flicker!");
  // Only whole words match, so "hal" finds nothing in "hall"; the match ignores case and drops the
  // !p and !i markup.
  EXPECT_EQ(SentenceWith(shown, "hal"), "");
  // The game's notes and hints are no sentence of the story.
  const std::string noted = "I can't. (In English: baterie = battery.)!pHINT. Put the battery in the torch.";
  // The sentence in the parenthesised note and the one after HINT are both skipped, so nothing is
  // found.
  EXPECT_EQ(SentenceWith(noted, "battery"), "");
  EXPECT_EQ(SentenceWith(noted + "!pA battery lies here.", "battery"), "A battery lies here.");

  testing::GameFolder folder;
  const dictionary::DictionaryEntry lamp{"lamp", "n.", text::FromUtf8("lampa"), "", "lamp.png", "lamp.wav|l{mp"};
  EXPECT_EQ(RecordLookedUp(folder.root(), lamp, false, "lamps", shown), "");
  // Looking up the same word a second time keeps one review word, and it keeps the sentence from
  // the first lookup.
  EXPECT_EQ(RecordLookedUp(folder.root(), lamp, false, "lamp", shown), "");
  const auto loaded = LoadReviewList(folder.root());
  ASSERT_EQ(loaded.list.words.size(), 1u);
  EXPECT_EQ(loaded.list.words[0].sentence, "The lamps flicker!");
  EXPECT_EQ(loaded.list.words[0].added, Today());
}

}  // namespace
}  // namespace orlimond::review
