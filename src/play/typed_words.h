#pragma once
// A typed line as a list of words and back.

#include <string>
#include <string_view>
#include <vector>

namespace orlimond::play {

// The words between spaces; runs of spaces make no empty words.
std::vector<std::string> SplitWords(std::string_view line);

// Words from..to-1 joined by single spaces.
std::string JoinWords(const std::vector<std::string>& words, size_t from = 0, size_t to = std::string::npos);

}  // namespace orlimond::play
