/*
 * Computes spaced-repetition memory states. A first review takes its stability straight from a
 * weight and its difficulty from the grade. A later review moves both from the previous memory,
 * through a same-day, a forgotten or a recalled formula. Stability then converts into the days
 * until recall falls to the desired retention. Every method reads only the weights and retention
 * given at construction.
 */
#include "review/fsrs.h"

#include <algorithm>
#include <cmath>

namespace orlimond::review {
namespace {

// The forgetting curve R(t, S) = (1 + kFactor * t / S) ^ kDecay, whose factor makes R(S, S) = 0.9.
constexpr double kDecay = -0.5;
// With decay -0.5, R(S, S) = (1 + 19/81)^-0.5 = (100/81)^-0.5 = 0.9.
constexpr double kFactor = 19.0 / 81.0;
// First and Next keep every stability at or above this floor, so Retrievability never divides by
// zero for memories made here.
constexpr double kLeastStability = 0.01;

double G(Grade grade) { return static_cast<double>(grade); }

double ClampDifficulty(double difficulty) { return std::clamp(difficulty, 1.0, 10.0); }

}  // namespace

double Scheduler::Retrievability(double elapsedDays, double stability) {
  // A negative gap counts as none, which gives a recall of 1.
  return std::pow(1 + kFactor * std::max(elapsedDays, 0.0) / stability, kDecay);
}

double Scheduler::InitialDifficulty(Grade grade) const {
  // Again (1) gives exactly w_[4], since the exponential is then 1; each higher grade subtracts
  // more, and the result is clamped to 1..10.
  return ClampDifficulty(w_[4] - std::exp(w_[5] * (G(grade) - 1)) + 1);
}

Memory Scheduler::First(Grade grade) const {
  // A new card's stability is the weight indexed by its grade: w_[0] for Again up to w_[3] for
  // Easy.
  return {std::max(w_[static_cast<size_t>(grade) - 1], kLeastStability), InitialDifficulty(grade)};
}

// Moves by the grade, then a little back towards the difficulty of a first Easy.
double Scheduler::NextDifficulty(double difficulty, Grade grade) const {
  // Good leaves the difficulty unchanged, Again adds 2 * w_[6] and Easy subtracts w_[6], before
  // the blend below.
  const double moved = difficulty - w_[6] * (G(grade) - 3);
  return ClampDifficulty(w_[7] * InitialDifficulty(Grade::Easy) + (1 - w_[7]) * moved);
}

double Scheduler::RecallStability(const Memory& memory, double recall, Grade grade) const {
  const double hardPenalty = grade == Grade::Hard ? w_[15] : 1;
  const double easyBonus = grade == Grade::Easy ? w_[16] : 1;
  // growth is zero at recall 1 and rises as recall falls; it shrinks for harder cards through (11
  // - D) and for cards that are already stable through S^-w_[9].
  const double growth = std::exp(w_[8]) * (11 - memory.difficulty) * std::pow(memory.stability, -w_[9]) *
                        (std::exp(w_[10] * (1 - recall)) - 1) * hardPenalty * easyBonus;
  return memory.stability * (1 + growth);
}

double Scheduler::ForgetStability(const Memory& memory, double recall) const {
  return w_[11] * std::pow(memory.difficulty, -w_[12]) * (std::pow(memory.stability + 1, w_[13]) - 1) *
         std::exp(w_[14] * (1 - recall));
}

double Scheduler::SameDayStability(double stability, Grade grade) const {
  return stability * std::exp(w_[17] * (G(grade) - 3 + w_[18]));
}

// Both stability and difficulty move from the memory before the review.
Memory Scheduler::Next(const Memory& memory, double elapsedDays, Grade grade) const {
  Memory next{memory.stability, NextDifficulty(memory.difficulty, grade)};
  // Anything under one day counts as the same day, where recall is not computed.
  if (elapsedDays < 1) {
    next.stability = SameDayStability(memory.stability, grade);
  } else {
    const double recall = Retrievability(elapsedDays, memory.stability);
    next.stability = grade == Grade::Again ? ForgetStability(memory, recall) : RecallStability(memory, recall, grade);
  }
  next.stability = std::max(next.stability, kLeastStability);
  return next;
}

double Scheduler::IntervalDays(double stability) const {
  // At retention 0.9 this gives back the stability: S * 81/19 * (0.9^-2 - 1) = S * 81/19 * 19/81 =
  // S.
  return stability / kFactor * (std::pow(retention_, 1 / kDecay) - 1);
}

int Scheduler::ScheduledDays(double stability) const {
  // The interval is rounded, then held between 1 day and kMaximumInterval, so a card graded
  // anything but Again is never due the same day.
  return static_cast<int>(std::clamp(std::round(IntervalDays(stability)), 1.0, double(kMaximumInterval)));
}

}  // namespace orlimond::review
