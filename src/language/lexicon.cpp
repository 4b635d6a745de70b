/*
 * Loads the two word lists and builds tables over them, so that each lookup answers as a walk from
 * the first line would. The constructor records, for each word line, the header in force, the main
 * entry it stands for and its entry number, and builds a first-letter bucket index. Two hash
 * tables chain lines of equal text. WriteTables and ReadTables move the same tables through a byte
 * image in one fixed order, and ReadTables checks that every stored index fits the lines. The free
 * lookup functions are friends that read these tables.
 */
#include "language/lexicon.h"

#include <algorithm>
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
  // 32-bit FNV-1a over the lowercased bytes.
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
      // Everything after the terminator is dropped; the kept lines include "*end".
      lines.resize(i + 1);
      return lines;
    }
  }
  error = {std::string(file), static_cast<int>(lines.size()), "the file ends without its terminator line \"*end\""};
  return std::nullopt;
}

LexiconLoadResult LoadLexicon(const std::filesystem::path& root) {
  LexiconLoadResult result;
  // The word list is read first; on any failure the result holds only the error and no lexicon.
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
  std::vector<int32_t> sections(count, kNoLine), mainEntries(count, kNoLine), entryNumbers(count, 0);
  std::vector<uint32_t> letterStart(257, 0);
  int32_t section = kNoLine;
  int32_t mainEntry = kNoLine;
  int32_t entries = 0;
  // Before the first header, main entries are counted from the top of the file and the section
  // stays -1.
  for (size_t i = 0; i < count; ++i) {
    std::string_view line = words_[i];
    const auto at = static_cast<int32_t>(i);
    if (IsHeader(line)) {
      // This runs before the "*prep" test so that the "*prep" header does not close its own
      // section; the next header, whatever its name, closes it.
      if (prepositions_ != kNoLine && prepositionsEnd_ == kNoLine) prepositionsEnd_ = at;
      if (prepositions_ == kNoLine && EqualsIgnoringCase(line, "*prep")) prepositions_ = at;
      section = at;
      mainEntry = at;  // a synonym straight after the header stands for the header itself
      entries = 0;
    } else if (!IsSynonym(line)) {
      mainEntry = at;
      ++entries;
    }
    sections[i] = section;
    mainEntries[i] = mainEntry;
    // Synonyms share their main entry's number, and a header has 0: "*prep", "in", "+inside", "on"
    // get 0, 1, 1, 2.
    entryNumbers[i] = entries;
    // Each non-empty line is counted in slot first-byte + 1, so the prefix sums below give each
    // byte's first position in letterLines.
    if (!line.empty()) ++letterStart[static_cast<unsigned char>(text::ToLower(line[0])) + 1];
  }
  if (prepositionsEnd_ == kNoLine) prepositionsEnd_ = static_cast<int32_t>(count);
  for (size_t b = 1; b < letterStart.size(); ++b) letterStart[b] += letterStart[b - 1];
  std::vector<int32_t> letterLines(letterStart.back());
  // filled holds a write cursor for each byte, starting at its bucket's first slot. Filling in
  // file order keeps each bucket in file order.
  std::vector<uint32_t> filled(letterStart.begin(), letterStart.end() - 1);
  for (size_t i = 0; i < count; ++i) {
    if (!words_[i].empty()) letterLines[filled[static_cast<unsigned char>(text::ToLower(words_[i][0]))]++] = static_cast<int32_t>(i);
  }
  section_ = std::move(sections);
  mainEntry_ = std::move(mainEntries);
  entryNumber_ = std::move(entryNumbers);
  letterStart_ = std::move(letterStart);
  letterLines_ = std::move(letterLines);

  sameVerb_.Build(verbs_);
  std::vector<int32_t> verbCodes(verbs_.size(), 0);
  int group = 0;
  int verbEntries = 0;
  for (size_t i = 0; i < verbs_.size(); ++i) {
    std::string_view line = verbs_[i];
    if (IsHeader(line)) {
      // The group is the digit at the header's sixth character. It is 0 when that character is not
      // a digit or the header is shorter, and lines before any header are in group 0.
      group = line.size() >= 6 && line[5] >= '0' && line[5] <= '9' ? line[5] - '0' : 0;
      verbEntries = 0;
    } else if (!IsSynonym(line)) {
      ++verbEntries;
    }
    // A synonym repeats its main entry's code: the third main entry of group 3 gets 303, and so
    // does a synonym after it.
    verbCodes[i] = group * 100 + verbEntries;
  }
  verbCode_ = std::move(verbCodes);
}

void Lexicon::SameText::Build(const text::LineList& lines) {
  // The size is at least twice the line count plus two, rounded up to a power of two. This lets
  // the mask work and leaves an empty slot to end every probe.
  std::vector<uint32_t> built(std::bit_ceil(2 * lines.size() + 2), 0);
  std::vector<int32_t> chained(lines.size(), kNoLine);
  const size_t mask = built.size() - 1;
  // From the last line back, so each chain runs in file order.
  for (size_t i = lines.size(); i-- > 0;) {
    const std::string_view text = EntryText(lines[i]);
    for (size_t s = FoldedHash(text) & mask;; s = (s + 1) & mask) {
      if (built[s] == 0) {
        built[s] = static_cast<uint32_t>(i) + 1;
        break;
      }
      // Linear probing: a slot of another text moves the probe on. A slot of the same text is
      // taken over by this earlier line, which then chains to the later one.
      if (EqualsIgnoringCase(EntryText(lines[built[s] - 1]), text)) {
        chained[i] = static_cast<int32_t>(built[s] - 1);
        built[s] = static_cast<uint32_t>(i) + 1;
        break;
      }
    }
  }
  slots = std::move(built);
  next = std::move(chained);
}

void Lexicon::SameText::Write(text::ByteImageWriter& out) const {
  out.Values(slots);
  out.Values(next);
}

bool Lexicon::SameText::Read(text::ByteImageReader& in, size_t lineCount) {
  slots = text::ValueTable<uint32_t>::Viewing(in.Values<uint32_t>());
  next = text::ValueTable<int32_t>::Viewing(in.Values<int32_t>());
  auto isLine = [lineCount](int32_t line) { return line >= kNoLine && line < static_cast<int32_t>(lineCount); };
  // Every slot must be empty or name a line, and the table must hold more than twice as many slots
  // as lines. This way First's probing reaches an empty slot and its indexes stay in range.
  return in.ok() && std::has_single_bit(slots.size()) && slots.size() > 2 * lineCount && next.size() == lineCount &&
         std::all_of(slots.begin(), slots.end(), [lineCount](uint32_t slot) { return slot <= lineCount; }) &&
         std::all_of(next.begin(), next.end(), isLine);
}

void Lexicon::WriteTables(text::ByteImageWriter& out) const {
  sameWord_.Write(out);
  out.Values(section_);
  out.Values(mainEntry_);
  out.Values(entryNumber_);
  out.Values(letterStart_);
  out.Values(letterLines_);
  // -1 survives the unsigned round trip: it is written as the all-ones value and cast back in
  // ReadTables, which reads in this same order.
  out.Number(static_cast<uint32_t>(prepositions_));
  out.Number(static_cast<uint32_t>(prepositionsEnd_));
  sameVerb_.Write(out);
  out.Values(verbCode_);
}

std::optional<Lexicon> Lexicon::ReadTables(text::LineList words, text::LineList verbs, text::ByteImageReader& in) {
  // Unbuilt skips building, since every table comes from the image.
  Lexicon lexicon(std::move(words), std::move(verbs), Unbuilt{});
  const size_t count = lexicon.words_.size();
  auto isLine = [count](int32_t line) { return line >= kNoLine && line < static_cast<int32_t>(count); };
  if (!lexicon.sameWord_.Read(in, count)) return std::nullopt;
  lexicon.section_ = text::ValueTable<int32_t>::Viewing(in.Values<int32_t>());
  lexicon.mainEntry_ = text::ValueTable<int32_t>::Viewing(in.Values<int32_t>());
  lexicon.entryNumber_ = text::ValueTable<int32_t>::Viewing(in.Values<int32_t>());
  lexicon.letterStart_ = text::ValueTable<uint32_t>::Viewing(in.Values<uint32_t>());
  lexicon.letterLines_ = text::ValueTable<int32_t>::Viewing(in.Values<int32_t>());
  lexicon.prepositions_ = static_cast<int32_t>(static_cast<uint32_t>(in.Number()));
  lexicon.prepositionsEnd_ = static_cast<int32_t>(static_cast<uint32_t>(in.Number()));
  if (!lexicon.sameVerb_.Read(in, lexicon.verbs_.size())) return std::nullopt;
  lexicon.verbCode_ = text::ValueTable<int32_t>::Viewing(in.Values<int32_t>());
  const auto& start = lexicon.letterStart_;
  // The letter index is accepted only when its starts are sorted and end at the size of
  // letterLines, which keeps every bucket range inside it. The lines it names must be real lines,
  // never -1.
  const bool fits =
      in.ok() && lexicon.section_.size() == count && lexicon.mainEntry_.size() == count &&
      lexicon.entryNumber_.size() == count && start.size() == 257 && std::is_sorted(start.begin(), start.end()) &&
      start.back() == lexicon.letterLines_.size() && lexicon.verbCode_.size() == lexicon.verbs_.size() &&
      std::all_of(lexicon.section_.begin(), lexicon.section_.end(), isLine) &&
      std::all_of(lexicon.mainEntry_.begin(), lexicon.mainEntry_.end(), isLine) &&
      std::all_of(lexicon.letterLines_.begin(), lexicon.letterLines_.end(), [count](int32_t line) {
        return line >= 0 && line < static_cast<int32_t>(count);
      }) &&
      isLine(lexicon.prepositions_) && lexicon.prepositionsEnd_ >= kNoLine &&
      lexicon.prepositionsEnd_ <= static_cast<int32_t>(count);
  if (!fits) return std::nullopt;
  return lexicon;
}

int32_t Lexicon::SameText::First(const text::LineList& lines, std::string_view text) const {
  const size_t mask = slots.size() - 1;
  // The probe stops at the first empty slot; the matching slot holds the first line of that text
  // in file order.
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
    // An empty text begins every line, so all lines are visited, including headers and empty
    // lines, which no bucket holds.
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
    // Lines are compared as written, so a synonym's "+" is part of the line.
    if (BeginsWith(lexicon.words_[static_cast<size_t>(line)], word)) AddSection(wordClass, lexicon.SectionOf(line));
  });
  return wordClass.empty() ? kUnknownClass : wordClass;
}

// A line that begins with the word keeps its first letter, so the lines of that letter hold
// every line the expansion can grow into.
std::string ExpandAbbreviation(const Lexicon& lexicon, std::string_view word, std::string_view wordClass) {
  // The text grows as lines of the section match it. For "sw", with "sword" and then "swordfish"
  // in file order, the result is "swordfish"; a later "swamp" no longer begins with the grown text
  // and is passed over.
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
    // Headers and lines before any header are skipped. A synonym straight after a header answers
    // with the header's own text.
    if (IsHeader(lexicon.words_[at]) || lexicon.section_[at] == Lexicon::kNoLine) continue;
    if (!EqualsIgnoringCase(lexicon.SectionOf(line), section)) continue;
    return std::string(lexicon.words_[static_cast<size_t>(lexicon.mainEntry_[at])]);
  }
  return std::nullopt;
}

int PrepositionNumber(const Lexicon& lexicon, std::string_view word) {
  for (int32_t line = lexicon.sameWord_.First(lexicon.words_, word); line != Lexicon::kNoLine;
       line = lexicon.sameWord_.next[static_cast<size_t>(line)]) {
    // Only lines strictly between the "*prep" header and the next header count. With no "*prep"
    // section the range spans every line, and the answer is 0.
    if (line > lexicon.prepositions_ && line < lexicon.prepositionsEnd_) {
      return lexicon.prepositions_ == Lexicon::kNoLine ? 0 : lexicon.entryNumber_[static_cast<size_t>(line)];
    }
  }
  return 0;
}

int VerbCodeOf(const Lexicon& lexicon, std::string_view verbPhrase) {
  // Only the first line of the phrase counts; a later line with the same text is never reached.
  const int32_t line = lexicon.sameVerb_.First(lexicon.verbs_, verbPhrase);
  return line == Lexicon::kNoLine ? world::kNoVerbCode : lexicon.verbCode_[static_cast<size_t>(line)];
}

}  // namespace orlimond::language
