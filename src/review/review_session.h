#pragma once
// One sitting of review over the player's list: the cards due today in order, a card graded
// Again coming back at the end, and every grade written to the list at once.

#include <array>
#include <deque>
#include <filesystem>
#include <string>

#include "review/cards.h"

namespace orlimond::review {

class ReviewSession {
 public:
  // Reads the list; a damaged file is put aside and told by problem().
  ReviewSession(std::filesystem::path root, Day today);

  const std::string& problem() const { return problem_; }
  const ReviewList& list() const { return list_; }
  bool done() const { return queue_.empty(); }
  // Cards left in this sitting, the current one included.
  size_t remaining() const { return queue_.size(); }
  int reviewed() const { return reviewed_; }
  int dueWords() const { return DueWordCount(list_, today_); }

  // The current card; only while not done.
  const ReviewWord& word() const { return list_.words.at(queue_.front().word); }
  Direction direction() const { return queue_.front().direction; }
  // The days until the current card is due after each grade, Again first.
  std::array<int, 4> NextIntervals() const;

  // Grades the current card, writes the list and moves on; the problem when the list cannot be
  // written (the grade is then not kept), or empty.
  std::string Grade(review::Grade grade);

 private:
  std::filesystem::path root_;
  Day today_;
  ReviewList list_;
  std::string problem_;
  bool writable_ = true;
  std::deque<DueCard> queue_;
  int reviewed_ = 0;
};

// "today", "tomorrow" or "in N days" for a card due in `days`; the short form ("now", "1 d",
// "3 d", "2 mo", "1.5 y") for buttons.
std::string WhenDue(int days);
std::string ShortInterval(int days);

}  // namespace orlimond::review
