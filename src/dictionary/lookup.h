#pragma once
// English and Czech-English lookups in the dictionary data, and the history of their results
// that the dictionary window pages through. Every lookup reads the files it needs afresh.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::dictionary {

// One record of the English dictionary, a Czech-English record, or the no-match entry.
struct DictionaryEntry {
  std::string headword;
  std::string grammarNote;
  std::string translation;
  std::string definition;
  std::string pictureFile;
  std::string soundField;

  bool operator==(const DictionaryEntry&) const = default;
};

// Slots 0 to 100; slot = 10 × page + position. Page 0 is the newest lookup, positions 1 to 9
// hold its entries, position 0 and slot 100 are never shown.
struct LookupHistory {
  static constexpr int kSlotCount = 101;
  static constexpr int kPageCount = 10;
  static constexpr int kPositionsPerPage = 9;

  // One entry per slot; not called "slots", which Qt defines as a macro.
  std::array<DictionaryEntry, kSlotCount> entries;
  int currentSlot = 0;
  int matchCount = 0;

  // Moves every page one older (page 9 is lost) and leaves page 0 empty.
  void Push();

  // A page is present when its position 1 holds a headword.
  bool PagePresent(int page) const;

  int CurrentPage() const { return currentSlot / 10; }
  const DictionaryEntry& Current() const { return entries[static_cast<size_t>(currentSlot)]; }
};

// The Czech translation and English definition of the no-match entry (code page).
extern const std::string kNoMatchTranslation;
inline constexpr std::string_view kNoMatchDefinition = "no match found";

// Drops trailing characters that are not ASCII letters, but never the first one.
std::string NormaliseEnglishText(std::string_view text);

// The dictionary form a regular ending points to; the text itself when no ending applies.
std::string ReduceEnding(std::string_view text);

struct IrregularBase {
  bool fileFound = false;
  std::string base;  // empty when the word is not listed
};

// The base form listed before "+word" in an irregular forms file.
IrregularBase FindIrregularBase(const std::filesystem::path& file, std::string_view word);

// `word` itself and the dictionary forms its regular endings and the irregular forms files point
// to, each once.
std::vector<std::string> DictionaryFormsOf(const std::filesystem::path& root, const std::string& word);

// True when the data lists `word` as one whose regular-ending stems are other, unrelated words.
bool StemsUnrelated(const std::filesystem::path& root, std::string_view word);

// The data files a search for `codePageText` reads, as UTF-8 paths relative to `root` with
// lower-case names. The irregular forms files decide which further letter files an English
// search reads, so while they are missing under `root` the list lacks those letter files.
std::vector<std::string> SearchDataFiles(const std::filesystem::path& root, bool czech, std::string_view codePageText);

// The lookups of one dictionary window over the data under the working folder `root`.
class DictionaryLookup {
 public:
  explicit DictionaryLookup(std::filesystem::path root) : root_(std::move(root)) {}

  // Fills page 0 with the records of `text` (already normalised), its stem and the stem with "e"
  // (unless the data lists their headwords as unrelated to it), the phrase its first word's
  // dictionary forms make ("gave up": "give up") and its irregular base forms, or with the
  // no-match entry. Pushes the history once.
  int LookUpEnglish(std::string_view text);

  // Overwrites positions 1 to k of page 0 with the Czech-English records of the dictionary forms
  // of `text` (typed with or without accents) and of `text` itself, one per English word.
  int LookUpCzech(std::string_view text);

  // One scan of the English file of `word`'s first letter, adding its records to the lookup under way.
  void FindEnglishHeadword(std::string_view word);

  const std::filesystem::path& root() const { return root_; }
  LookupHistory& history() { return history_; }
  const LookupHistory& history() const { return history_; }

  // Set once an irregular forms file could not be opened; the window then shows its install prompt.
  bool irregularFileMissing() const { return irregularFileMissing_; }

 private:
  void AddIrregularBase(std::string_view file, std::string_view text);
  void FindPhraseOfForms(std::string_view text);
  void FindCzechWord(std::string_view word);

  std::filesystem::path root_;
  LookupHistory history_;
  bool irregularFileMissing_ = false;
};

}  // namespace orlimond::dictionary
