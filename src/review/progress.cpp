/*
 * Counts the learner's figures from the review list and the number of words met. It also loads
 * both from the player's folder and joins the problems they report into one message.
 */
#include "review/progress.h"

#include <algorithm>

#include "review/cards.h"
#include "review/words_met.h"

namespace orlimond::review {

Progress MeasureProgress(const ReviewList& list, int wordsMet, Day today, int days) {
  Progress progress;
  progress.wordsMet = wordsMet;
  progress.lookedUp = static_cast<int>(list.words.size());
  for (const ReviewWord& word : list.words) {
    if (word.cards[0].reviews > 0 || word.cards[1].reviews > 0) ++progress.inReview;
    if (std::all_of(word.cards.begin(), word.cards.end(),
                    [](const Card& card) { return card.reviews > 0 && card.memory.stability > kKnownStability; })) {
      ++progress.known;
    }
  }
  progress.dueToday = DueWordCount(list, today);
  // Gives one entry per day across the window. With today 100 and days 3 it gives days 98, 99 and
  // 100, and a day with no reviews shows 0. With days 0 or less the list is empty.
  for (Day day = today - days + 1; day <= today; ++day) {
    const auto found = list.reviewsPerDay.find(day);
    progress.reviewsPerDay.emplace_back(day, found == list.reviewsPerDay.end() ? 0 : found->second);
  }
  return progress;
}

Progress LoadProgress(const std::filesystem::path& root, Day today, int days) {
  const LoadedReviewList loaded = LoadReviewList(root);
  const WordsMet met = WordsMet::Load(root);
  Progress progress = MeasureProgress(loaded.list, static_cast<int>(met.size()), today, days);
  progress.problem = loaded.problem;
  // The two messages are joined by one space when both files report something.
  if (!met.problem().empty()) progress.problem += (progress.problem.empty() ? "" : " ") + met.problem();
  return progress;
}

}  // namespace orlimond::review
