#pragma once
// The English of Czech words typed into the game, added to a reply that did not understand them:
// "(In English: jdi = go, sever = north)".

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/czech_forms.h"

namespace orlimond::dictionary {

// The English word of the first Czech-English record of `word` (letter case ignored), or of the
// first record that equals it once accents are dropped; empty when there is none.
std::string EnglishOfCzech(const std::filesystem::path& root, std::string_view word);

// The hint for the words of a sentence nothing understood, or the empty text when none of them
// is Czech. Words the game itself knows and words of one or two letters are passed over; the
// sentence counts as Czech only when one of its words carries a Czech accent or is no English
// word of the dictionary, so that English the game does not know keeps its reply.
std::string CzechHint(const std::filesystem::path& root, const std::vector<std::string>& words,
                      const std::function<bool(std::string_view)>& knownToGame);

}  // namespace orlimond::dictionary
