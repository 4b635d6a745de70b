/*
 * Runs one review sitting over the list: the constructor loads the list and queues the cards due
 * today, and Grade applies a grade to the front card, writes the whole list, and only then moves
 * the queue on.
 */
#include "review/review_session.h"

#include <cstdio>

#include "text/paths.h"

namespace orlimond::review {

ReviewSession::ReviewSession(std::filesystem::path root, Day today) : root_(std::move(root)), today_(today) {
  LoadedReviewList loaded = LoadReviewList(root_);
  list_ = std::move(loaded.list);
  problem_ = std::move(loaded.problem);
  writable_ = loaded.writable;
  for (const DueCard& card : DueCards(list_, today_)) queue_.push_back(card);
}

std::array<int, 4> ReviewSession::NextIntervals() const {
  return review::NextIntervals(list_.words.at(queue_.front().word).card(queue_.front().direction), today_);
}

std::string ReviewSession::Grade(review::Grade grade) {
  if (done()) return {};
  const DueCard card = queue_.front();
  Card& graded = list_.words.at(card.word).card(card.direction);
  const Card before = graded;
  GradeCard(list_, card, grade, today_);
  // On a failed write, the card is put back from its copy and today's review count is lowered by
  // one, its entry removed at zero, so nothing of the grade stays in memory.
  if (!writable_ || !WriteReviewList(root_, list_)) {
    graded = before;
    if (--list_.reviewsPerDay[today_] == 0) list_.reviewsPerDay.erase(today_);
    return "The review list " + text::ResolvePath(root_, kReviewFile).string() + " cannot be written; this grade is not kept.";
  }
  queue_.pop_front();
  if (grade == Grade::Again) queue_.push_back(card);
  ++reviewed_;
  return {};
}

std::string WhenDue(int days) {
  if (days <= 0) return "again today";
  return days == 1 ? "tomorrow" : "in " + std::to_string(days) + " days";
}

std::string ShortInterval(int days) {
  char text[16];
  if (days <= 0) return "now";
  if (days < 31) return std::to_string(days) + " d";
  if (days < 365) {
    // A month is 30.4 days here: 45 days gives 1.48, printed as "1 mo".
    std::snprintf(text, sizeof text, "%.0f mo", days / 30.4);
    return text;
  }
  std::snprintf(text, sizeof text, "%.1f y", days / 365.0);
  return text;
}

}  // namespace orlimond::review
