#pragma once
// Words the game knows that a word it does not know may be a typing slip of: a letter left
// out, put in or changed, or two neighbouring letters swapped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language/lexicon.h"

namespace orlimond::language {

// The slips that turn one word into the other (letter case ignored), or `limit` + 1 as soon as
// there are more than `limit`.
int Slips(std::string_view a, std::string_view b, int limit);

// How many slips a typed word of this many letters may hold and still be corrected: none below
// three letters (too many words are that close), one up to four letters, two from five on.
int SlipsAllowed(size_t letters);

class KnownWords {
 public:
  // Every word of the lexicon's lines and of `others` (code page), each once.
  KnownWords(const Lexicon& lexicon, const std::vector<std::string>& others);

  // The word, or its singular, is one of these.
  bool Knows(std::string_view word) const;

  // The known word or word of `inView` (lower case) nearest to `typed`, within the slips its
  // length allows: the fewest slips first, then a word of `inView`, then a word of the section
  // `wordClass` ("*n", the class the parser gave the place), then the likelier kind of slip
  // (letters swapped, left out, changed, put in), then the earlier word. At the place of the
  // verb only verbs count. Nothing when no word is near enough.
  std::optional<std::string> Nearest(std::string_view typed, bool verbPlace, std::string_view wordClass,
                                     const std::vector<std::string>& inView) const;

 private:
  struct Entry {
    std::string word;  // lower case
    uint32_t letters;  // which letters it holds
    uint8_t sections;  // which sections of the word list hold it
    bool verb;
  };

  std::vector<Entry> entries_;                       // in the order of the files
  std::unordered_map<std::string, size_t> entryOf_;  // each entry's place by its word
};

}  // namespace orlimond::language
