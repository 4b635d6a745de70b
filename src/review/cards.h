#pragma once
// Reviewing the list: which cards are due, grading one, and checking a typed answer.

#include <array>
#include <string_view>
#include <vector>

#include "review/fsrs.h"
#include "review/review_list.h"

namespace orlimond::review {

struct DueCard {
  size_t word = 0;
  Direction direction = Direction::EnglishToCzech;
};

// The cards due on `today`, the longest overdue first, new cards last.
std::vector<DueCard> DueCards(const ReviewList& list, Day today);
// How many words have a card due on `today`.
int DueWordCount(const ReviewList& list, Day today);

// The card after a review graded `grade` on `today`; Again leaves it due that day.
Card GradedCard(const Card& card, Grade grade, Day today, const Scheduler& scheduler = Scheduler());
// The days until the card is due after each grade, Again first.
std::array<int, 4> NextIntervals(const Card& card, Day today, const Scheduler& scheduler = Scheduler());

// Grades the card on `today`: its memory and next due day move, and the day's count grows.
// Again leaves it due today. Returns the days until it is due.
int GradeCard(ReviewList& list, const DueCard& due, Grade grade, Day today, const Scheduler& scheduler = Scheduler());

// Whether a typed English answer matches the word: letter case, accents, an article (a, an, the)
// or "to " before a verb, spaces and end marks do not count; the word may list alternatives
// separated by "," ";" or "/".
bool AnswerMatches(std::string_view typed, std::string_view english);

}  // namespace orlimond::review
