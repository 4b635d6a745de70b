/*
 * Checks spaced review: the interval a card gets for each grade, the short and sentence forms of
 * intervals, and a ReviewSession that serves due cards from the list file and writes the file
 * after every grade. The fixture list holds one word due on day 10 and one that is not. A session
 * on that day therefore holds exactly the two cards of "lamp".
 */
#include <gtest/gtest.h>

#include "review/review_session.h"
#include "support/game_folder.h"
#include "text/code_page.h"

namespace orlimond::review {
namespace {

using testing::GameFolder;

// The Czech side is "slovo " plus the English word, so every word made here has a translation.
ReviewWord Word(const std::string& english, Day added) {
  return MakeReviewWord({english, "", text::FromUtf8("slovo ") + english, "", "", ""}, false, "", added);
}

// Good, Good, Again, Good from new, each on the day it falls due: S 3.173 (3 d), 10.74 (11 d),
// then a lapse to S 2.186 due the same day, and the same-day Good to S 3.077 (3 d), by the
// FSRS-5 formulas with the default weights (worked out apart from this code, in floating point).
TEST(ReviewIntervals, FollowASampleCardThroughALapse) {
  Card card{0, 0, {}, 0, 0};
  Day today = 0;
  std::vector<int> intervals;
  for (Grade grade : {Grade::Good, Grade::Good, Grade::Again, Grade::Good}) {
    // NextIntervals gives one interval per grade, indexed by the grade's value minus one.
    const int shown = NextIntervals(card, today)[static_cast<size_t>(grade) - 1];
    card = GradedCard(card, grade, today);
    EXPECT_EQ(card.due - today, shown) << "the interval shown before grading is the one given";
    intervals.push_back(shown);
    // Each review happens on the day the card falls due, so an Again, with interval 0, is reviewed
    // again on the same day.
    today = card.due;
  }
  EXPECT_EQ(intervals, (std::vector<int>{3, 11, 0, 3}));
  EXPECT_NEAR(card.memory.stability, 3.0771, 1e-3);
  EXPECT_EQ(card.lapses, 1);
  EXPECT_EQ(card.reviews, 4);
}

TEST(ReviewIntervals, AreShortForButtonsAndWordsForSentences) {
  // 61 days read as months and 548 as years with one decimal.
  const std::pair<int, const char*> cases[] = {{0, "now"}, {1, "1 d"}, {30, "30 d"}, {61, "2 mo"}, {548, "1.5 y"}};
  for (const auto& [days, shown] : cases) EXPECT_EQ(ShortInterval(days), shown) << days;
  EXPECT_EQ(WhenDue(0), "again today");
  EXPECT_EQ(WhenDue(1), "tomorrow");
  EXPECT_EQ(WhenDue(4), "in 4 days");
}

class ReviewSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReviewList list;
    AddWord(list, Word("lamp", 9));
    AddWord(list, Word("key", 9));
    // Both cards of "key" fall due on day 12, after the session's day.
    list.words[1].cards = {Card{1, 0, {3, 5}, 5, 12}, Card{1, 0, {3, 5}, 5, 12}};  // not due on day 10
    ASSERT_TRUE(WriteReviewList(folder_.root(), list));
  }
  GameFolder folder_;
};

TEST_F(ReviewSessionTest, AnAgainCardComesBackAtTheEndAndEveryGradeIsWritten) {
  // English-to-Czech comes first. An Again card goes to the end of the queue, so after Again and
  // Good one card remains: the lamp's first card again.
  ReviewSession session(folder_.root(), 10);
  ASSERT_EQ(session.remaining(), 2u);
  EXPECT_EQ(session.word().english, "lamp");
  EXPECT_EQ(session.direction(), Direction::EnglishToCzech);
  EXPECT_EQ(session.Grade(Grade::Again), "");
  EXPECT_EQ(session.direction(), Direction::CzechToEnglish);
  EXPECT_EQ(session.Grade(Grade::Good), "");
  ASSERT_EQ(session.remaining(), 1u);
  EXPECT_EQ(session.direction(), Direction::EnglishToCzech);
  EXPECT_EQ(session.Grade(Grade::Good), "");
  EXPECT_TRUE(session.done());
  EXPECT_EQ(session.reviewed(), 3);

  const ReviewList written = LoadReviewList(folder_.root()).list;
  EXPECT_EQ(written.words[0].cards[0].reviews, 2);
  // The Czech-to-English card's first Good on day 10 gives 3 days, as in the lapse example, hence
  // day 13.
  EXPECT_EQ(written.words[0].cards[1].due, 13);
  EXPECT_EQ(written.reviewsPerDay.at(10), 3);
  // The untouched word is written back exactly as the session holds it.
  EXPECT_EQ(written.words[1], session.list().words[1]);
}

TEST_F(ReviewSessionTest, AGradeThatCannotBeWrittenIsToldAndTheCardStays) {
  ReviewSession session(folder_.root(), 10);
  std::filesystem::remove_all(folder_.Path("Lexora"));
  // The write fails only after the session is open, so the grade must be undone: nothing is
  // counted, the card is unchanged and no review is recorded for the day.
  folder_.WriteBytes("Lexora", "a file where the folder should be");
  const std::string problem = session.Grade(Grade::Good);
  EXPECT_NE(problem.find("cannot be written"), std::string::npos) << problem;
  EXPECT_EQ(session.remaining(), 2u);
  EXPECT_EQ(session.reviewed(), 0);
  EXPECT_EQ(session.word().cards[0].reviews, 0);
  EXPECT_TRUE(session.list().reviewsPerDay.empty());
}

}  // namespace
}  // namespace orlimond::review
