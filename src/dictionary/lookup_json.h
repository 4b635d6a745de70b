#pragma once
// One dictionary search as the window's Search runs it, printed as one line of JSON (UTF-8):
// {"matchCount": n, "currentSlot": s, "entries": [[headword, grammarNote, translation,
// definition, pictureFile, soundField], ...]}. The entries are those of the page on display; a
// search that finds nothing shows the no-match entry in either direction.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/lookup.h"

namespace orlimond::dictionary {

// Where a word was looked up: in the story's text (with the sentence around it, which may be
// empty), or typed into the dictionary (nothing).
using StorySentence = std::optional<std::string_view>;

// Runs the search in `lookup` (English text is normalised first; an empty text searches nothing)
// and describes the page on display. An English search from the story puts its sense first.
std::string SearchJson(DictionaryLookup& lookup, bool czech, std::string_view codePageText, StorySentence story = {});

// A fresh window's search over the data under `root`, blanks around the text dropped.
std::string LookupJson(const std::filesystem::path& root, bool czech, std::string_view codePageText,
                       StorySentence story = {});

}  // namespace orlimond::dictionary
