#include "language/lexicon.h"

#include <bit>

#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::language {
namespace {

using text::EqualsIgnoringCase;
using text::StartsWithIgnoringCase;

bool IsHeader(std::string_view line) { return !line.empty() && line[0] == '*'; }
bool IsSynonym(std::string_view line) { return !line.empty() && line[0] == '+'; }

// The line's word: a synonym without its "+".
std::string_view EntryText(std::string_view line) { return IsSynonym(line) ? line.substr(1) : line; }

// Two words compare equal ignoring case exactly when their folded bytes are equal, so a
// hash of the folded bytes finds every line of a word.
uint32_t FoldedHash(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(text::ToLower(c))) * 16777619u;
  return hash;
}
bool BeginsWith(std::string_view line, std::string_view word) {
  return line.size() >= word.size() && StartsWithIgnoringCase(line, word);
}

// Section names are kept in small letters, so a class compares as plain text.
void AddSection(std::string& wordClass, std::string_view section) {
  const std::string name = text::ToLower(section);
  wordClass = wordClass.empty() ? name : "?" + wordClass + name;
}

std::optional<std::vector<std::string>> ReadFile(const std::filesystem::path& root, const char* name, int capacity,
                                                 world::LoadError& error) {
  auto lines = text::ReadLines(text::ResolvePath(root, name));
  if (!lines) {
    error = {name, 0, "the file is missing or cannot be read"};
    return std::nullopt;
  }
  return ReadLexiconLines(std::move(*lines), name, capacity, error);
}

}  // namespace

std::optional<std::vector<std::string>> ReadLexiconLines(std::vector<std::string> lines, std::string_view file,
                                                         int capacity, world::LoadError& error) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int>(i) == capacity) {
      error = {std::string(file), capacity + 1,
               "more than " + std::to_string(capacity) + " lines before \"*end\" (the most the game holds)"};
      return std::nullopt;
    }
    if (EqualsIgnoringCase(lines[i], "*end")) {
      lines.resize(i + 1);
      return lines;
    }
  }
  error = {std::string(file), static_cast<int>(lines.size()), "the file ends without its terminator line \"*end\""};
  return std::nullopt;
}

LexiconLoadResult LoadLexicon(const std::filesystem::path& root) {
  LexiconLoadResult result;
  auto words = ReadFile(root, kWordListFile, kMaxWordLines, result.error);
  if (!words) return result;
  auto verbs = ReadFile(root, kVerbListFile, kMaxVerbLines, result.error);
  if (!verbs) return result;
  result.lexicon = Lexicon(std::move(*words), std::move(*verbs));
  return result;
}

Lexicon::Lexicon(text::LineList words, text::LineList verbs)
    : words_(std::move(words)), verbs_(std::move(verbs)) {
  sameWord_.Build(words_);
  const size_t count = words_.size();
  section_.assign(count, kNoLine);
  mainEntry_.assign(count, kNoLine);
  entryNumber_.assign(count, 0);
  letterStart_.assign(257, 0);
  int32_t section = kNoLine;
  int32_t mainEntry = kNoLine;
  int32_t entries = 0;
  for (size_t i = 0; i < count; ++i) {
    std::string_view line = words_[i];
    const auto at = static_cast<int32_t>(i);
    if (IsHeader(line)) {
      if (prepositions_ != kNoLine && prepositionsEnd_ == kNoLine) prepositionsEnd_ = at;
      if (prepositions_ == kNoLine && EqualsIgnoringCase(line, "*prep")) prepositions_ = at;
      section = at;
      mainEntry = at;  // a synonym straight after the header stands for the header itself
      entries = 0;
    } else if (!IsSynonym(line)) {
      mainEntry = at;
      ++entries;
    }
    section_[i] = section;
    mainEntry_[i] = mainEntry;
    entryNumber_[i] = entries;
    if (!line.empty()) ++letterStart_[static_cast<unsigned char>(text::ToLower(line[0])) + 1];
  }
  if (prepositionsEnd_ == kNoLine) prepositionsEnd_ = static_cast<int32_t>(count);
  for (size_t b = 1; b < letterStart_.size(); ++b) letterStart_[b] += letterStart_[b - 1];
  letterLines_.resize(letterStart_.back());
  std::vector<uint32_t> filled(letterStart_.begin(), letterStart_.end() - 1);
  for (size_t i = 0; i < count; ++i) {
    if (!words_[i].empty()) letterLines_[filled[static_cast<unsigned char>(text::ToLower(words_[i][0]))]++] = static_cast<int32_t>(i);
  }

  sameVerb_.Build(verbs_);
  verbCode_.assign(verbs_.size(), 0);
  int group = 0;
  int verbEntries = 0;
  for (size_t i = 0; i < verbs_.size(); ++i) {
    std::string_view line = verbs_[i];
    if (IsHeader(line)) {
      group = line.size() >= 6 && line[5] >= '0' && line[5] <= '9' ? line[5] - '0' : 0;
      verbEntries = 0;
    } else if (!IsSynonym(line)) {
      ++verbEntries;
    }
    verbCode_[i] = group * 100 + verbEntries;
  }
}

void Lexicon::SameText::Build(const text::LineList& lines) {
  slots.assign(std::bit_ceil(2 * lines.size() + 2), 0);
  next.assign(lines.size(), kNoLine);
  const size_t mask = slots.size() - 1;
  // From the last line back, so each chain runs in file order.
  for (size_t i = lines.size(); i-- > 0;) {
    const std::string_view text = EntryText(lines[i]);
    for (size_t s = FoldedHash(text) & mask;; s = (s + 1) & mask) {
      if (slots[s] == 0) {
        slots[s] = static_cast<uint32_t>(i) + 1;
        break;
      }
      if (EqualsIgnoringCase(EntryText(lines[slots[s] - 1]), text)) {
        next[i] = static_cast<int32_t>(slots[s] - 1);
        slots[s] = static_cast<uint32_t>(i) + 1;
        break;
      }
    }
  }
}

int32_t Lexicon::SameText::First(const text::LineList& lines, std::string_view text) const {
  const size_t mask = slots.size() - 1;
  for (size_t s = FoldedHash(text) & mask; slots[s] != 0; s = (s + 1) & mask) {
    if (EqualsIgnoringCase(EntryText(lines[slots[s] - 1]), text)) return static_cast<int32_t>(slots[s] - 1);
  }
  return kNoLine;
}

std::string_view Lexicon::SectionOf(int32_t line) const {
  const int32_t header = section_[static_cast<size_t>(line)];
  return header == kNoLine ? std::string_view() : std::string_view(words_[static_cast<size_t>(header)]);
}

template <typename Visit>
void Lexicon::ForEachLineStartingLike(std::string_view text, Visit&& visit) const {
  if (text.empty()) {
    for (size_t i = 0; i < words_.size(); ++i) visit(static_cast<int32_t>(i));
    return;
  }
  const auto letter = static_cast<unsigned char>(text::ToLower(text[0]));
  for (uint32_t k = letterStart_[letter]; k < letterStart_[letter + 1u]; ++k) visit(letterLines_[k]);
}

std::string ClassOf(const Lexicon& lexicon, std::string_view word) {
  std::string wordClass;
  for (int32_t line = lexicon.sameWord_.First(lexicon.words_, word); line != Lexicon::kNoLine;
       line = lexicon.sameWord_.next[static_cast<size_t>(line)]) {
    AddSection(wordClass, lexicon.SectionOf(line));
  }
  return wordClass.empty() ? kUnknownClass : wordClass;
}

std::string ClassOfBeginning(const Lexicon& lexicon, std::string_view word) {
  std::string wordClass;
  lexicon.ForEachLineStartingLike(word, [&](int32_t line) {
    if (BeginsWith(lexicon.words_[static_cast<size_t>(line)], word)) AddSection(wordClass, lexicon.SectionOf(line));
  });
  return wordClass.empty() ? kUnknownClass : wordClass;
}

// A line that begins with the word keeps its first letter, so the lines of that letter hold
// every line the expansion can grow into.
std::string ExpandAbbreviation(const Lexicon& lexicon, std::string_view word, std::string_view wordClass) {
  std::string expanded(word);
  lexicon.ForEachLineStartingLike(word, [&](int32_t line) {
    std::string_view text = lexicon.words_[static_cast<size_t>(line)];
    if (EqualsIgnoringCase(lexicon.SectionOf(line), wordClass) && StartsWithIgnoringCase(text, expanded)) expanded = text;
  });
  return expanded;
}

std::optional<std::string> CanonicalForm(const Lexicon& lexicon, std::string_view word, std::string_view section) {
  for (int32_t line = lexicon.sameWord_.First(lexicon.words_, word); line != Lexicon::kNoLine;
       line = lexicon.sameWord_.next[static_cast<size_t>(line)]) {
    const auto at = static_cast<size_t>(line);
    if (IsHeader(lexicon.words_[at]) || lexicon.section_[at] == Lexicon::kNoLine) continue;
    if (!EqualsIgnoringCase(lexicon.SectionOf(line), section)) continue;
    return std::string(lexicon.words_[static_cast<size_t>(lexicon.mainEntry_[at])]);
  }
  return std::nullopt;
}

int PrepositionNumber(const Lexicon& lexicon, std::string_view word) {
  for (int32_t line = lexicon.sameWord_.First(lexicon.words_, word); line != Lexicon::kNoLine;
       line = lexicon.sameWord_.next[static_cast<size_t>(line)]) {
    if (line > lexicon.prepositions_ && line < lexicon.prepositionsEnd_) {
      return lexicon.prepositions_ == Lexicon::kNoLine ? 0 : lexicon.entryNumber_[static_cast<size_t>(line)];
    }
  }
  return 0;
}

int VerbCodeOf(const Lexicon& lexicon, std::string_view verbPhrase) {
  const int32_t line = lexicon.sameVerb_.First(lexicon.verbs_, verbPhrase);
  return line == Lexicon::kNoLine ? world::kNoVerbCode : lexicon.verbCode_[static_cast<size_t>(line)];
}

}  // namespace orlimond::language
