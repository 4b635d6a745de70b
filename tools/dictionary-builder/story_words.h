#pragma once
// The English words of the game's texts, read from its UTF-8 source files: the help pages and
// tips, the text fields of rooms, items and replies, and the lexicon's word lists. Czech lines,
// comments and the data fields between the texts are left out.

#include <filesystem>
#include <string>
#include <vector>

namespace orlimond::builder {

// The words in lower case (letters and inner apostrophes: "tom's", "i'm"), each once, sorted.
std::vector<std::string> LoadStoryWords(const std::filesystem::path& folder);

// The words of one line of a game file; exposed for the tests.
std::vector<std::string> WordsOfGameLine(const std::string& line);

}  // namespace orlimond::builder
