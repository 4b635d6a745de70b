#pragma once
// The terminal game's review of looked-up words and its progress table:
//   /review     the cards due today, English to Czech turned with Enter, Czech to English typed
//   /progress   words met in the story, looked up, in review and known, and reviews per day

#include <filesystem>
#include <string>

#include "terminal_screen.h"

namespace orlimond::apps {

// "Words to review today: N ..." (UTF-8), with any problem of the review file before it; empty
// while the list is empty.
std::string DueWordsLine(const std::filesystem::path& root);

// Goes through the cards due today until they are done, "q" or Ctrl-D; every grade is written
// to the review list at once.
void RunReview(TerminalScreen& screen, const std::filesystem::path& root);

void ShowProgress(const TerminalScreen& screen, const std::filesystem::path& root);

}  // namespace orlimond::apps
