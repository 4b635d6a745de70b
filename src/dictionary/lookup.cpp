/*
 * Looks up English and Czech words in per-letter record files and keeps the results in a paged
 * history. English lookup tries the word, its stem, the stem plus "e", phrases with an inflected
 * first word and irregular bases. Czech lookup tries each lemma from the forms files, then the
 * word itself. Matches fill slots 1 onward of a page, and matchCount keeps counting past the page.
 * SearchDataFiles lists the files such lookups read.
 */
#include "dictionary/lookup.h"

#include <algorithm>

#include "dictionary/czech_forms.h"
#include "dictionary/data_files.h"
#include "text/code_page.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::dictionary {
namespace {

constexpr size_t kEnglishRecordLines = 7;
constexpr size_t kCzechRecordLines = 4;

// Calls `onMatch` with the lines of every complete record whose first line equals `headword`,
// letter case ignored. A last record with fewer lines is ignored.
template <size_t kLines, typename OnMatch>
void ScanRecords(std::string_view content, std::string_view headword, OnMatch onMatch) {
  // The callback always returns false, so every record of the file is visited.
  ForEachRecord<kLines>(content, [&](const auto& lines) {
    if (text::EqualsIgnoringCase(lines[0], headword)) onMatch(lines);
    return false;
  });
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool EndsWithIgnoringCase(std::string_view s, std::string_view ending) {
  return s.size() >= ending.size() && text::EqualsIgnoringCase(s.substr(s.size() - ending.size()), ending);
}

struct EndingRule {
  std::array<std::string_view, 4> endings;  // unused places are empty
  size_t longerThan;
  size_t drop;
  std::string_view append;
  // When this is set, a stem that ends in a doubled letter loses one: "running" gives "runn" and
  // then "run".
  bool doubledLetterStep;
};

// Rules are tried in order and the first that fits wins. So "ies" comes before "es" and "s", and
// "cities" becomes "city", not "citie". "happiest" reaches the "iest" rule and becomes "happy".
constexpr EndingRule kEndingRules[] = {
    {{"ies", "ier", "ied", "ily"}, 4, 3, "y", false},
    {{"iest"}, 5, 4, "y", false},
    {{"ing", "est"}, 4, 3, "", true},
    {{"ed", "er"}, 3, 2, "", true},
    {{"es", "'s", "ly"}, 3, 2, "", false},
    {{"s", "'"}, 3, 1, "", false},
};

bool HasEndingOf(std::string_view text, const EndingRule& rule) {
  return std::any_of(rule.endings.begin(), rule.endings.end(), [&](std::string_view ending) {
    // Empty placeholders are skipped, since every text ends with the empty string.
    return !ending.empty() && EndsWithIgnoringCase(text, ending);
  });
}

}  // namespace

const std::string kNoMatchTranslation = text::FromUtf8("výraz nenalezen");

void LookupHistory::Push() {
  // Moves slots 0 to 90 up by ten, one page, working downward so that no slot is overwritten
  // before it is copied. Slots 0 to 10 are then cleared for the new page.
  for (int n = 90; n >= 0; --n) entries[static_cast<size_t>(n + 10)] = entries[static_cast<size_t>(n)];
  for (int n = 0; n <= 10; ++n) entries[static_cast<size_t>(n)] = DictionaryEntry{};
}

bool LookupHistory::PagePresent(int page) const {
  if (page < 0 || page >= kPageCount) return false;
  // Page n is present when its first position, slot 10n+1, holds a headword.
  return !entries[static_cast<size_t>(10 * page + 1)].headword.empty();
}

std::string NormaliseEnglishText(std::string_view text) {
  while (text.size() > 1 && !IsAsciiLetter(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string ReduceEnding(std::string_view text) {
  for (const EndingRule& rule : kEndingRules) {
    if (text.size() <= rule.longerThan || !HasEndingOf(text, rule)) continue;
    std::string stem(text.substr(0, text.size() - rule.drop));
    if (rule.doubledLetterStep && stem.size() >= 2 &&
        text::ToLower(stem[stem.size() - 1]) == text::ToLower(stem[stem.size() - 2])) {
      stem.pop_back();
    }
    return stem + std::string(rule.append);
  }
  return std::string(text);
}

IrregularBase FindIrregularBase(const std::filesystem::path& file, std::string_view word) {
  IrregularBase result;
  auto content = ReadReadableBytes(file);
  if (!content) return result;
  // fileFound is set once the file is read, whether or not the word is in it.
  result.fileFound = true;
  text::DelimitedValues values(std::move(*content));
  std::string currentBase;
  while (auto value = values.Next()) {
    // A value that does not start with '+' opens a new base, even an empty one, and each following
    // "+form" belongs to it. For "go", "+went", "+gone", the word "went" gives "go".
    if (value->empty() || value->front() != '+') {
      currentBase = std::move(*value);
    } else if (text::EqualsIgnoringCase(std::string_view(*value).substr(1), word)) {
      result.base = currentBase;
      return result;
    }
  }
  return result;
}

void DictionaryLookup::FindEnglishHeadword(std::string_view word) {
  const auto file = FindLetterFile(root_, kEnglishFolder, word);
  if (!file) return;
  const auto content = ReadReadableBytes(*file);
  if (!content) return;
  ScanRecords<kEnglishRecordLines>(*content, word, [&](const auto& lines) {
    // Only the first match of a lookup pushes a new page; later matches fill the same page.
    if (history_.matchCount == 0) history_.Push();
    ++history_.matchCount;
    // Matches beyond one page are counted but not stored.
    if (history_.matchCount > LookupHistory::kPositionsPerPage) return;
    history_.entries[static_cast<size_t>(history_.matchCount)] = DictionaryEntry{
        std::string(lines[0]), std::string(lines[1]), std::string(lines[2]),
        std::string(lines[3]), std::string(lines[4]), std::string(lines[5])};
  });
}

std::vector<std::string> DictionaryFormsOf(const std::filesystem::path& root, const std::string& word) {
  // forms[0] is always the word itself; empty and repeated forms are skipped.
  std::vector<std::string> forms{word};
  const auto add = [&](const std::string& form) {
    if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
  };
  const std::string stem = ReduceEnding(word);
  add(stem);
  add(stem + "e");
  for (const std::string_view file : {kIrregularVerbsFile, kIrregularFormsFile}) {
    add(FindIrregularBase(text::ResolvePath(root, file), word).base);
  }
  return forms;
}

// A phrase typed with its first word in another form: "gave up" is found as "give up".
void DictionaryLookup::FindPhraseOfForms(std::string_view text) {
  const size_t space = text.find(' ');
  if (space == std::string_view::npos) return;
  const std::string first = text::ToLower(text.substr(0, space));
  const std::string rest(text.substr(space));
  const std::vector<std::string> forms = DictionaryFormsOf(root_, first);
  // The first form is the phrase as typed, which the caller has already looked up, so it is
  // skipped. rest keeps its leading space. "gave up" tries "gavee up", and also "give up" when an
  // irregular file lists "gave" under "give".
  for (auto form = forms.begin() + 1; form != forms.end(); ++form) FindEnglishHeadword(*form + rest);
}

void DictionaryLookup::AddIrregularBase(std::string_view file, std::string_view text) {
  const IrregularBase found = FindIrregularBase(text::ResolvePath(root_, file), text);
  // A missing irregular file is only recorded; the lookup goes on.
  if (!found.fileFound) irregularFileMissing_ = true;
  if (!found.base.empty()) FindEnglishHeadword(found.base);
}

std::vector<std::string> SearchDataFiles(const std::filesystem::path& root, bool czech, std::string_view codePageText) {
  std::vector<std::string> files;
  // Paths are relative to the root and use the lower-cased first byte in UTF-8; each path is
  // listed once.
  const auto addLetterFile = [&](std::string_view folder, std::string_view text) {
    if (text.empty()) return;
    std::string file = std::string(folder) + "/" + text::ToUtf8(std::string(1, text::ToLower(text.front()))) + ".dat";
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(std::move(file));
  };
  if (czech) {
    addLetterFile(kCzechFolder, codePageText);
    const std::string forms = CzechFormsFile(codePageText);
    // An empty text names no forms file, so the list comes back empty.
    if (forms.empty()) return files;
    files.push_back(forms);
    // A lemma may begin with another letter, so its own Czech letter file is added.
    for (const std::string& lemma : CzechDictionaryForms(root, codePageText)) addLetterFile(kCzechFolder, lemma);
    return files;
  }
  // As SearchJson and LookUpEnglish: the stems keep the first letter of the word.
  const std::string word = NormaliseEnglishText(codePageText);
  if (word.empty()) return files;
  addLetterFile(kEnglishFolder, word);
  files.emplace_back(kUnrelatedStemsFile);
  // A phrase's first word may point to another letter ("went out": "go out").
  const std::string first = word.substr(0, word.find(' '));
  for (const std::string_view irregular : {kIrregularFormsFile, kIrregularVerbsFile}) {
    files.emplace_back(irregular);
    addLetterFile(kEnglishFolder, FindIrregularBase(text::ResolvePath(root, irregular), word).base);
    if (first != word) addLetterFile(kEnglishFolder, FindIrregularBase(text::ResolvePath(root, irregular), first).base);
  }
  return files;
}

bool StemsUnrelated(const std::filesystem::path& root, std::string_view word) {
  // A word listed here as a whole line, letter case ignored, skips stemming. Without the file,
  // every word is stemmed.
  const auto content = ReadReadableBytes(text::ResolvePath(root, kUnrelatedStemsFile));
  if (!content) return false;
  text::LineCursor cursor(*content);
  for (std::string_view line; cursor.Next(line);) {
    if (text::EqualsIgnoringCase(line, word)) return true;
  }
  return false;
}

int DictionaryLookup::LookUpEnglish(std::string_view text) {
  history_.matchCount = 0;
  FindEnglishHeadword(text);
  if (!StemsUnrelated(root_, text)) {
    const std::string stem = ReduceEnding(text);
    // Each stem is searched only when it differs from the text, letter case ignored, so the same
    // spelling is not scanned twice.
    if (!text::EqualsIgnoringCase(stem, text)) FindEnglishHeadword(stem);
    const std::string stemWithE = stem + "e";
    if (!text::EqualsIgnoringCase(stemWithE, text)) FindEnglishHeadword(stemWithE);
  }
  FindPhraseOfForms(text);
  AddIrregularBase(kIrregularFormsFile, text);
  AddIrregularBase(kIrregularVerbsFile, text);
  // With no match, a fresh page gets a no-match entry in slot 1 whose headword stays empty, which
  // is how that entry is told from a real match.
  if (history_.matchCount == 0) {
    history_.Push();
    DictionaryEntry& noMatch = history_.entries[1];
    noMatch.translation = kNoMatchTranslation;
    noMatch.definition = std::string(kNoMatchDefinition);
  }
  history_.currentSlot = 1;
  return history_.matchCount;
}

void DictionaryLookup::FindCzechWord(std::string_view word) {
  const auto file = FindLetterFile(root_, kCzechFolder, word);
  const auto content = file ? ReadReadableBytes(*file) : std::nullopt;
  if (!content) return;
  ScanRecords<kCzechRecordLines>(*content, word, [&](const auto& lines) {
    // Czech matches are written into slots 1 onward of the current page; no new page is pushed.
    const auto shown = history_.entries.begin() + 1;
    // Only the stored slots are compared, so once the page is full, repeated English words are
    // counted again.
    const auto end = shown + std::min(history_.matchCount, LookupHistory::kPositionsPerPage);
    // One answer per English word, whichever Czech form led to it.
    if (std::any_of(shown, end, [&](const DictionaryEntry& e) { return e.translation == lines[1]; })) return;
    ++history_.matchCount;
    if (history_.matchCount > LookupHistory::kPositionsPerPage) return;
    DictionaryEntry entry;
    entry.headword = std::string(lines[0]);
    entry.translation = std::string(lines[1]);
    // The third line of the four-line record is the sound field; the fourth line is not used here.
    entry.soundField = std::string(lines[2]);
    history_.entries[static_cast<size_t>(history_.matchCount)] = std::move(entry);
  });
}

int DictionaryLookup::LookUpCzech(std::string_view text) {
  history_.matchCount = 0;
  // The dictionary forms of the word in the data's order, the commonest first ("šel" is "jít"
  // before the past participle it translates), then the word as typed.
  for (const std::string& lemma : CzechDictionaryForms(root_, text)) FindCzechWord(lemma);
  FindCzechWord(text);
  // currentSlot moves only on a match. With no match the page is left as it was and 0 is returned.
  if (history_.matchCount > 0) history_.currentSlot = 1;
  return history_.matchCount;
}

}  // namespace orlimond::dictionary
