#pragma once
// The parser's English: WordID.dat lists words by word class, verbs.dat lists verb phrases by
// verb group. Every lookup is a linear walk from the first line; the order of lines is part
// of the meaning (sections, entry counts, first match wins).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/engine_codes.h"
#include "world/load_error.h"

namespace orlimond::language {

inline constexpr int kMaxWordLines = 4001;
inline constexpr int kMaxVerbLines = 2001;
inline constexpr const char* kWordListFile = "Orlimond/data/WordID.dat";
inline constexpr const char* kVerbListFile = "Orlimond/data/verbs.dat";

// The class of a word no line lists.
inline constexpr const char* kUnknownClass = "???";

// Both lists hold their lines up to and including the terminator "*end".
struct Lexicon {
  std::vector<std::string> words;
  std::vector<std::string> verbs;
};

struct LexiconLoadResult {
  std::optional<Lexicon> lexicon;
  world::LoadError error;
};

// Reads WordID.dat and verbs.dat under the working folder `root`. A file that is missing,
// lacks "*end", or holds more lines than its capacity (the terminator included) is refused.
LexiconLoadResult LoadLexicon(const std::filesystem::path& root);

// The lines of one lexicon file up to and including "*end", or the reason they are refused.
std::optional<std::vector<std::string>> ReadLexiconLines(const std::vector<std::string>& lines, std::string_view file,
                                                         int capacity, world::LoadError& error);

// The word class of a word: the section name, "?" + names for a word in several sections,
// or "???".
std::string ClassOf(const Lexicon& lexicon, std::string_view word);

// The class built from every line that begins with the word, or "???".
std::string ClassOfBeginning(const Lexicon& lexicon, std::string_view word);

// The last line of the class's section that begins with the word as it grows; the word
// itself when none does.
std::string ExpandAbbreviation(const Lexicon& lexicon, std::string_view word, std::string_view wordClass);

// The main entry that stands for the word in the section ("*n" or "*adj"), or nothing.
std::optional<std::string> CanonicalForm(const Lexicon& lexicon, std::string_view word, std::string_view section);

// The number of the word's main entry in the "*prep" section; 0 when not found.
int PrepositionNumber(const Lexicon& lexicon, std::string_view word);

// Verb group × 100 + the entry's position in its group; world::kNoVerbCode when no entry matches.
int VerbCodeOf(const Lexicon& lexicon, std::string_view verbPhrase);

}  // namespace orlimond::language
