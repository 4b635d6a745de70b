#pragma once
// One dictionary search as the window's Search runs it, printed as one line of JSON (UTF-8):
// {"matchCount": n, "currentSlot": s, "entries": [[headword, grammarNote, translation,
// definition, pictureFile, soundField], ...]}. The entries are those of the page on display.

#include <filesystem>
#include <string>
#include <string_view>

#include "dictionary/lookup.h"

namespace orlimond::dictionary {

// Runs the search in `lookup` (English text is normalised first; an empty text searches nothing)
// and describes the page on display.
std::string SearchJson(DictionaryLookup& lookup, bool czech, std::string_view codePageText);

// A fresh window's search over the data under `root`, blanks around the text dropped.
std::string LookupJson(const std::filesystem::path& root, bool czech, std::string_view codePageText);

}  // namespace orlimond::dictionary
