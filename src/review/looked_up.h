#pragma once
// A word looked up while playing, entered in the review list with the sentence of the story it
// was met in.

#include <filesystem>
#include <string>
#include <string_view>

#include "dictionary/lookup.h"

namespace orlimond::review {

// The first sentence of the game text (markup) that holds `word` as a whole word, letter case
// ignored; empty when none does.
std::string SentenceWith(std::string_view gameText, std::string_view word);

// Enters the entry (its headword Czech when `czech`) with the sentence of `shownText` that holds
// the word as typed, or else its English word; the problem to tell the player, or empty.
std::string RecordLookedUp(const std::filesystem::path& root, const dictionary::DictionaryEntry& entry, bool czech,
                           std::string_view typed, std::string_view shownText);

}  // namespace orlimond::review
