#pragma once
// Phrases of the dictionary found where a word stands in a text: "up" in "pick up the lamp" is
// looked up as "pick up", "of" in "in front of the door" as "in front of".

#include <filesystem>
#include <string>
#include <vector>

namespace orlimond::dictionary {

// The longest phrase headword (two to four words, code page) that the words around `index`
// make with the word at `index` in it, or the empty text. The phrase's first word may be a form
// ("picked up", "gave up"): the phrase is then its base's ("pick up", "give up").
std::string PhraseAt(const std::filesystem::path& root, const std::vector<std::string>& words, size_t index);

}  // namespace orlimond::dictionary
