#pragma once
// "Did you mean TAKE THE LAMP?" for a sentence nothing understood because of words the game
// does not know, each a slip or two away from a word it knows; the next line takes the offer
// with Enter alone or "yes".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/near_words.h"
#include "language/parser_state.h"
#include "world/game_state.h"

namespace orlimond::play {

struct Suggestion {
  std::string command;               // the sentence put right, as it is run (code page)
  std::vector<std::string> unknown;  // the words put right, as typed

  // "I don't know the word "tkae". Did you mean TAKE THE LAMP? (Press Enter, or type YES.)"
  std::string Reply() const;
};

// The first sentence of the tokens (up to a conjunction) with each word the game does not know
// replaced by the nearest word it knows, the names of the things here, carried or worn counting
// first; nothing when every word is known or one of the unknown words has no word near it.
std::optional<Suggestion> SuggestSpelling(const language::KnownWords& known, const world::GameState& state,
                                          const language::CommandWords& words, std::string_view quotedText);

// The nouns and adjectives (lower case) of the things here, carried or worn.
std::vector<std::string> WordsInView(const world::GameState& state);

// Whether a typed line (code page) takes the offer just made: Enter alone, "yes" or "y".
bool TakesSuggestion(std::string_view typed);

// The words of the world's list of things its texts name without an item (otherword.dat);
// none when the file cannot be read.
std::vector<std::string> ReadOtherWords(const std::filesystem::path& root);

}  // namespace orlimond::play
