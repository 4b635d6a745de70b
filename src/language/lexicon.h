#pragma once
// The parser's English: WordID.dat lists words by word class, verbs.dat lists verb phrases by
// verb group. The order of lines is part of the meaning (sections, entry counts, first match
// wins); every lookup answers as a walk from the first line would, through an index built
// with the lexicon.

#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/byte_image.h"
#include "text/line_list.h"
#include "text/value_table.h"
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
class Lexicon {
 public:
  Lexicon() : Lexicon({}, {}) {}
  Lexicon(text::LineList words, text::LineList verbs);

  const text::LineList& words() const { return words_; }
  const text::LineList& verbs() const { return verbs_; }

  // The tables the lexicon makes of its lines, for the load image; and a lexicon of these lines
  // with the tables read back from one, none when they do not fit the lines.
  void WriteTables(text::ByteImageWriter& out) const;
  static std::optional<Lexicon> ReadTables(text::LineList words, text::LineList verbs, text::ByteImageReader& in);

 private:
  // Lines with the same text, letter case ignored ("+" of a synonym left out), chained in
  // file order from a hash table of their first line.
  struct SameText {
    text::ValueTable<uint32_t> slots;  // line + 1 of each text's first line; 0 for an empty slot
    text::ValueTable<int32_t> next;    // the next line of the same text, or -1
    void Build(const text::LineList& lines);
    int32_t First(const text::LineList& lines, std::string_view text) const;
    void Write(text::ByteImageWriter& out) const;
    bool Read(text::ByteImageReader& in, size_t lineCount);
  };
  static constexpr int32_t kNoLine = -1;

  struct Unbuilt {};
  Lexicon(text::LineList words, text::LineList verbs, Unbuilt) : words_(std::move(words)), verbs_(std::move(verbs)) {}
  std::string_view SectionOf(int32_t line) const;
  // Calls visit(line) in file order for each word line that may begin with the text: those of
  // its first letter, or every line for an empty text.
  template <typename Visit>
  void ForEachLineStartingLike(std::string_view text, Visit&& visit) const;

  text::LineList words_;
  text::LineList verbs_;
  SameText sameWord_;
  text::ValueTable<int32_t> section_;      // the header line in force at each word line, or -1
  text::ValueTable<int32_t> mainEntry_;    // the main entry (or header) a word line stands for
  text::ValueTable<int32_t> entryNumber_;  // main entries from the section's header to each word line
  text::ValueTable<uint32_t> letterStart_;  // word lines by their first letter, case folded: the lines
  text::ValueTable<int32_t> letterLines_;   // of byte b are letterLines_[letterStart_[b] … letterStart_[b + 1])
  int32_t prepositions_ = kNoLine;     // the first "*prep" header
  int32_t prepositionsEnd_ = kNoLine;  // the header after it, or the end
  SameText sameVerb_;
  text::ValueTable<int32_t> verbCode_;  // of each verb line

  friend std::string ClassOf(const Lexicon&, std::string_view);
  friend std::string ClassOfBeginning(const Lexicon&, std::string_view);
  friend std::string ExpandAbbreviation(const Lexicon&, std::string_view, std::string_view);
  friend std::optional<std::string> CanonicalForm(const Lexicon&, std::string_view, std::string_view);
  friend int PrepositionNumber(const Lexicon&, std::string_view);
  friend int VerbCodeOf(const Lexicon&, std::string_view);
};

struct LexiconLoadResult {
  std::optional<Lexicon> lexicon;
  world::LoadError error;
};

// Reads WordID.dat and verbs.dat under the working folder `root`. A file that is missing,
// lacks "*end", or holds more lines than its capacity (the terminator included) is refused.
LexiconLoadResult LoadLexicon(const std::filesystem::path& root);

// The lines of one lexicon file up to and including "*end", or the reason they are refused.
std::optional<std::vector<std::string>> ReadLexiconLines(std::vector<std::string> lines, std::string_view file,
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
