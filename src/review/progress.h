#pragma once
// What the learner has done: words met in the story, looked up, in review and known, the words
// due today and the reviews of the last days.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "review/review_list.h"

namespace orlimond::review {

// A word is known once both its cards would still be recalled at 90% three weeks on.
inline constexpr double kKnownStability = 21;

struct Progress {
  int wordsMet = 0;
  int lookedUp = 0;
  int inReview = 0;  // reviewed at least once either way
  int known = 0;
  int dueToday = 0;
  std::vector<std::pair<Day, int>> reviewsPerDay;  // the last days, oldest first, today last
  std::string problem;                             // of the files read, for the player, or empty
};

Progress MeasureProgress(const ReviewList& list, int wordsMet, Day today, int days);
// The figures of the player's folder; a damaged review list is put aside as loading does.
Progress LoadProgress(const std::filesystem::path& root, Day today, int days);

}  // namespace orlimond::review
