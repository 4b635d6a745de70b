#pragma once
// The story's glossary: for a word of the game's texts with several senses in the dictionary, the
// one the story means. A line of the file (UTF-8 in the source, the code page when assembled):
//   word | [headword] part | Czech | gloss | phrase
// "note | n. | bankovka", "standing | stand v. | stát", "line | n. | šňůra | | washing line".
// The headword is the record's when it is not the word itself; the Czech, the gloss and the phrase
// may be left empty or out. A sense with a phrase applies where the sentence holds that phrase;
// elsewhere the word's first sense without one does (or its first sense, when all have one). Blank lines and lines from "#" are comments.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::dictionary {

inline constexpr std::string_view kStoryGlossaryFile = "Orlimond/data/glossary.txt";

struct StorySense {
  std::string word;      // lower case
  std::string headword;  // the record's headword: the word or its base
  std::string part;      // the record's part of speech: "n.", "v.", "adj." …
  std::string czech;
  std::string gloss;
  std::string phrase;  // lower case; empty for the word's usual sense

  bool operator==(const StorySense&) const = default;
};

struct StoryGlossary {
  std::vector<StorySense> senses;
  std::vector<std::string> problems;  // "line N: why", one for each line left out
};

// Code-page text of the file as the assembled game holds it.
StoryGlossary ParseStoryGlossary(std::string_view content);

// The glossary of the game under `root`; empty when the file is missing.
StoryGlossary LoadStoryGlossary(const std::filesystem::path& root);

// The sense of `word` in `sentence` (code page, letter case ignored), or nothing when the
// glossary does not list the word.
const StorySense* FindStorySense(const StoryGlossary& glossary, std::string_view word, std::string_view sentence);

}  // namespace orlimond::dictionary
