#include <gtest/gtest.h>

#include "review/fsrs.h"

namespace orlimond::review {
namespace {

// Expected values are worked out from the model's formulas with the default weights w0..w18:
//   R(t, S) = (1 + 19/81 * t / S) ^ -0.5
//   D0(G) = w4 - e^(w5 * (G - 1)) + 1
//   D' = w7 * D0(4) + (1 - w7) * (D - w6 * (G - 3))
//   S'r = S * (1 + e^w8 * (11 - D) * S^-w9 * (e^(w10 * (1 - R)) - 1) * [w15 if Hard] * [w16 if Easy])
//   S'f = w11 * D^-w12 * ((S + 1)^w13 - 1) * e^(w14 * (1 - R))
//   same day: S' = S * e^(w17 * (G - 3 + w18))
constexpr double kTolerance = 1e-6;

TEST(Scheduler, RecallIsNinetyPercentAfterOneStabilityAndTheIntervalEqualsIt) {
  EXPECT_NEAR(Scheduler::Retrievability(10, 10), 0.9, kTolerance);
  EXPECT_NEAR(Scheduler::Retrievability(0, 5), 1.0, kTolerance);
  // (1 + 19/81 * 3 / 3.173) ^ -0.5 = 1.221771 ^ -0.5
  EXPECT_NEAR(Scheduler::Retrievability(3, 3.173), 0.904698211, kTolerance);
  EXPECT_NEAR(Scheduler().IntervalDays(10), 10, kTolerance);
  // 10 / (19/81) * (0.8^-2 - 1) = 42.631579 * 0.5625
  EXPECT_NEAR(Scheduler(Scheduler::kDefaultWeights, 0.8).IntervalDays(10), 23.980263, kTolerance);
  EXPECT_EQ(Scheduler().ScheduledDays(0.4), 1);
  EXPECT_EQ(Scheduler().ScheduledDays(1e9), Scheduler::kMaximumInterval);
}

TEST(Scheduler, AFirstReviewTakesTheGradesInitialStabilityAndDifficulty) {
  struct Case {
    Grade grade;
    double stability;   // w[G-1]
    double difficulty;  // 7.1949 - e^(0.5345 * (G-1)) + 1
  };
  const Case cases[] = {
      {Grade::Again, 0.40255, 7.1949},            // e^0 = 1
      {Grade::Hard, 1.18385, 6.488305268},        // e^0.5345 = 1.706595
      {Grade::Good, 3.173, 5.282434422},          // e^1.069 = 2.912466
      {Grade::Easy, 15.69105, 3.224501589},       // e^1.6035 = 4.970398
  };
  const Scheduler scheduler;
  for (const Case& c : cases) {
    const Memory memory = scheduler.First(c.grade);
    EXPECT_NEAR(memory.stability, c.stability, kTolerance) << static_cast<int>(c.grade);
    EXPECT_NEAR(memory.difficulty, c.difficulty, kTolerance) << static_cast<int>(c.grade);
  }
}

// A card first graded Good (S 3.173, D 5.282434), reviewed three days later: R = 0.904698.
TEST(Scheduler, AReviewOnALaterDayMovesStabilityAndDifficultyByTheGrade) {
  struct Case {
    Grade grade;
    double stability;
    double difficulty;
  };
  const Case cases[] = {
      // 1.9395 * 5.282434^-0.11 * (4.173^0.29605 - 1) * e^(2.2698 * 0.095302)
      //   = 1.9395 * 0.832699 * 0.526454 * 1.241495
      {Grade::Again, 1.055561091, 8.180332251},
      // 3.173 * (1 + 4.691489 * 5.717566 * 0.871414 * 0.102011 * 0.2315); e^w8 = 4.691489, 11 - D = 5.717566
      {Grade::Hard, 4.924511833, 6.726650091},
      {Grade::Good, 10.738925846, 5.272967931},
      {Grade::Easy, 25.793605095, 3.819285771},  // the Good growth * 2.9898
  };
  const Scheduler scheduler;
  const Memory first = scheduler.First(Grade::Good);
  for (const Case& c : cases) {
    const Memory next = scheduler.Next(first, 3, c.grade);
    EXPECT_NEAR(next.stability, c.stability, kTolerance) << static_cast<int>(c.grade);
    EXPECT_NEAR(next.difficulty, c.difficulty, kTolerance) << static_cast<int>(c.grade);
  }
}

TEST(Scheduler, ASameDayReviewScalesStabilityAndDifficultyStaysWithinItsRange) {
  const Scheduler scheduler;
  // 3.173 * e^(0.51655 * (1 - 3 + 0.6621)) = 3.173 * 0.501024
  EXPECT_NEAR(scheduler.Next({3.173, 5}, 0, Grade::Again).stability, 1.589763507, kTolerance);
  EXPECT_NEAR(scheduler.Next({3.173, 5}, 0, Grade::Easy).stability, 7.487502277, kTolerance);
  EXPECT_DOUBLE_EQ(scheduler.Next({5, 9.9}, 4, Grade::Again).difficulty, 10);
  EXPECT_DOUBLE_EQ(scheduler.Next({5, 1.1}, 4, Grade::Easy).difficulty, 1);
}

}  // namespace
}  // namespace orlimond::review
