#include "dictionary/czech_hint.h"

#include <algorithm>
#include <set>

#include "dictionary/czech_forms.h"
#include "dictionary/data_files.h"
#include "dictionary/lookup.h"
#include "text/letter_case.h"

namespace orlimond::dictionary {
namespace {

constexpr size_t kCzechRecordLines = 4;
constexpr size_t kShortestWord = 3;

bool HasAccent(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return WithoutAccent(c) != c; });
}

// Whether `czech` is `plain` (lower case, no accents) but for its accents and letter case.
bool ReadsAs(std::string_view czech, std::string_view plain) {
  return std::equal(czech.begin(), czech.end(), plain.begin(), plain.end(),
                    [](char c, char p) { return text::ToLower(WithoutAccent(c)) == p; });
}

// The first letters whose files may hold a word that reads `plain` without accents.
std::vector<std::string> LettersOf(char plain) {
  std::vector<std::string> letters{std::string(1, plain)};
  for (char accented : AccentedLettersOn(plain)) letters.emplace_back(1, accented);
  return letters;
}

// The English line of the first record whose Czech word passes `matches`.
template <typename Matches>
std::string FirstEnglish(const std::filesystem::path& file, Matches matches) {
  const auto bytes = ReadReadableBytes(file);
  std::string english;
  if (!bytes) return english;
  ForEachRecord<kCzechRecordLines>(*bytes, [&](const auto& lines) {
    if (!matches(lines[0])) return false;
    english = lines[1];
    return true;
  });
  return english;
}

bool IsEnglishWord(const std::filesystem::path& root, std::string_view word) {
  DictionaryLookup lookup(root);
  lookup.LookUpEnglish(word);
  return !lookup.history().entries[1].headword.empty();
}

}  // namespace

std::string EnglishOfCzech(const std::filesystem::path& root, std::string_view word) {
  if (word.empty()) return {};
  DictionaryLookup lookup(root);
  // The lookup has matched the word as written, letter case aside; what is left is the word
  // without its accents.
  if (lookup.LookUpCzech(word) > 0) return lookup.history().entries[1].translation;
  const std::string plain = text::ToLower(WithoutAccents(word));
  for (const std::string& letter : LettersOf(plain.front())) {
    const auto file = FindLetterFile(root, kCzechFolder, letter);
    if (!file) continue;
    std::string english = FirstEnglish(*file, [&](std::string_view czech) { return ReadsAs(czech, plain); });
    if (!english.empty()) return english;
  }
  return {};
}

std::string CzechHint(const std::filesystem::path& root, const std::vector<std::string>& words,
                      const std::function<bool(std::string_view)>& knownToGame) {
  std::string pairs;
  std::set<std::string> done;
  bool czech = false;
  for (const std::string& typed : words) {
    const std::string word = text::ToLower(typed);
    if (word.size() < kShortestWord || knownToGame(word) || !done.insert(word).second) continue;
    const std::string english = EnglishOfCzech(root, word);
    if (english.empty()) continue;
    czech = czech || HasAccent(word) || !IsEnglishWord(root, word);
    pairs += (pairs.empty() ? "" : ", ") + word + " = " + english;
  }
  if (!czech) return {};
  return "(In English: " + pairs + ")";
}

}  // namespace orlimond::dictionary
