/*
 * Splits a line into words at single spaces and joins a range of words back with single spaces.
 */
#include "play/typed_words.h"

namespace orlimond::play {

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t space = line.find(' ', pos);
    const size_t end = space == std::string_view::npos ? line.size() : space;
    // A span between two adjacent spaces is empty and skipped, so "  take   lamp " gives "take"
    // and "lamp".
    if (end > pos) words.emplace_back(line.substr(pos, end - pos));
    pos = end + 1;
  }
  return words;
}

std::string JoinWords(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string line;
  // Both bounds are clipped to the list: the default npos means to the end, and a from at or past
  // to gives an empty line.
  for (size_t i = from; i < words.size() && i < to; ++i) {
    if (!line.empty()) line += ' ';
    line += words[i];
  }
  return line;
}

}  // namespace orlimond::play
