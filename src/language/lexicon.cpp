#include "language/lexicon.h"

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

// Every lookup walks thousands of lines, most of which differ from the word in length or
// in their first letter. The code page has no letter whose small form is a plain letter of
// the English alphabet, so two such first letters that differ decide at once.
char PlainLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsPlain(char c) { return static_cast<unsigned char>(c) < 0x80; }
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (!a.empty() && IsPlain(a[0]) && IsPlain(b[0]) && PlainLower(a[0]) != PlainLower(b[0])) return false;
  return EqualsIgnoringCase(a, b);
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
  const auto lines = text::ReadLines(text::ResolvePath(root, name));
  if (!lines) {
    error = {name, 0, "the file is missing or cannot be read"};
    return std::nullopt;
  }
  return ReadLexiconLines(*lines, name, capacity, error);
}

}  // namespace

std::optional<std::vector<std::string>> ReadLexiconLines(const std::vector<std::string>& lines, std::string_view file,
                                                         int capacity, world::LoadError& error) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    if (static_cast<int>(kept.size()) == capacity) {
      error = {std::string(file), capacity + 1,
               "more than " + std::to_string(capacity) + " lines before \"*end\" (the most the game holds)"};
      return std::nullopt;
    }
    kept.push_back(line);
    if (EqualsIgnoringCase(line, "*end")) return kept;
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
  result.lexicon = Lexicon{std::move(*words), std::move(*verbs)};
  return result;
}

std::string ClassOf(const Lexicon& lexicon, std::string_view word) {
  std::string wordClass;
  std::string_view section;
  for (const std::string& line : lexicon.words) {
    if (IsHeader(line)) section = line;
    if (SameWord(EntryText(line), word)) AddSection(wordClass, section);
  }
  return wordClass.empty() ? kUnknownClass : wordClass;
}

std::string ClassOfBeginning(const Lexicon& lexicon, std::string_view word) {
  std::string wordClass;
  std::string_view section;
  for (const std::string& line : lexicon.words) {
    if (IsHeader(line)) section = line;
    if (BeginsWith(line, word)) AddSection(wordClass, section);
  }
  return wordClass.empty() ? kUnknownClass : wordClass;
}

std::string ExpandAbbreviation(const Lexicon& lexicon, std::string_view word, std::string_view wordClass) {
  std::string expanded(word);
  std::string_view section;
  for (const std::string& line : lexicon.words) {
    if (IsHeader(line)) section = line;
    if (EqualsIgnoringCase(section, wordClass) && StartsWithIgnoringCase(line, expanded)) expanded = line;
  }
  return expanded;
}

std::optional<std::string> CanonicalForm(const Lexicon& lexicon, std::string_view word, std::string_view section) {
  bool inSection = false;
  std::string_view mainEntry;
  for (const std::string& line : lexicon.words) {
    if (IsHeader(line)) {
      inSection = EqualsIgnoringCase(line, section);
      // A synonym straight after the header stands for the header itself.
      mainEntry = line;
      continue;
    }
    if (!inSection) continue;
    if (!IsSynonym(line)) mainEntry = line;
    if (SameWord(EntryText(line), word)) return std::string(mainEntry);
  }
  return std::nullopt;
}

int PrepositionNumber(const Lexicon& lexicon, std::string_view word) {
  size_t i = 0;
  while (i < lexicon.words.size() && !EqualsIgnoringCase(lexicon.words[i], "*prep")) ++i;
  int count = 0;
  for (++i; i < lexicon.words.size() && !IsHeader(lexicon.words[i]); ++i) {
    const std::string& line = lexicon.words[i];
    if (!IsSynonym(line)) ++count;
    if (SameWord(EntryText(line), word)) return count;
  }
  return 0;
}

int VerbCodeOf(const Lexicon& lexicon, std::string_view verbPhrase) {
  int group = 0;
  int count = 0;
  for (const std::string& line : lexicon.verbs) {
    if (IsHeader(line)) {
      group = line.size() >= 6 && line[5] >= '0' && line[5] <= '9' ? line[5] - '0' : 0;
      count = 0;
    } else if (!IsSynonym(line)) {
      ++count;
    }
    if (SameWord(EntryText(line), verbPhrase)) return group * 100 + count;
  }
  return world::kNoVerbCode;
}

}  // namespace orlimond::language
