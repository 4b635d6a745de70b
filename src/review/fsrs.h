#pragma once
// A spaced-repetition scheduler: the FSRS-5 memory model with its 19 published default weights.
// A card's memory is its stability (days until recall falls to 90%) and its difficulty (1..10);
// each review, graded Again, Hard, Good or Easy, moves both.

#include <array>

namespace orlimond::review {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Memory {
  double stability = 0;
  double difficulty = 0;

  bool operator==(const Memory&) const = default;
};

class Scheduler {
 public:
  static constexpr std::array<double, 19> kDefaultWeights{
      0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192,
      1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621};
  static constexpr double kDesiredRetention = 0.9;
  static constexpr int kMaximumInterval = 36500;

  explicit Scheduler(std::array<double, 19> weights = kDefaultWeights, double retention = kDesiredRetention)
      : w_(weights), retention_(retention) {}

  // The chance of recall `elapsedDays` after the last review.
  static double Retrievability(double elapsedDays, double stability);

  // The memory after the first review of a new card.
  Memory First(Grade grade) const;
  // The memory after a review `elapsedDays` after the last one (0: the same day).
  Memory Next(const Memory& memory, double elapsedDays, Grade grade) const;

  // Days until recall falls to the desired retention.
  double IntervalDays(double stability) const;
  // The same in whole days, at least one.
  int ScheduledDays(double stability) const;

 private:
  double InitialDifficulty(Grade grade) const;
  double NextDifficulty(double difficulty, Grade grade) const;
  double RecallStability(const Memory& memory, double recall, Grade grade) const;
  double ForgetStability(const Memory& memory, double recall) const;
  double SameDayStability(double stability, Grade grade) const;

  std::array<double, 19> w_;
  double retention_;
};

}  // namespace orlimond::review
