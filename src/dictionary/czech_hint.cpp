#include "dictionary/czech_hint.h"

#include <algorithm>
#include <set>

#include "dictionary/data_files.h"
#include "dictionary/lookup.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/text_file.h"

namespace orlimond::dictionary {
namespace {

constexpr size_t kCzechRecordLines = 4;
constexpr size_t kShortestWord = 3;

// Czech accented letters in the code page and the plain letters they stand on.
const std::string& AccentedLetters() {
  static const std::string letters = text::FromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
  return letters;
}
constexpr std::string_view kPlainLetters = "acdeeinorstuuyzACDEEINORSTUUYZ";

bool HasAccent(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return AccentedLetters().find(c) != std::string::npos; });
}

// The first letters whose files may hold a word that reads `plain` without accents.
std::vector<std::string> LettersOf(char plain) {
  std::vector<std::string> letters{std::string(1, plain)};
  for (size_t i = 0; i < kPlainLetters.size(); ++i) {
    if (kPlainLetters[i] == plain) letters.emplace_back(1, AccentedLetters()[i]);
  }
  return letters;
}

// The English line of the first record whose Czech word passes `matches`.
template <typename Matches>
std::string FirstEnglish(const std::filesystem::path& file, Matches matches) {
  const auto bytes = ReadReadableBytes(file);
  if (!bytes) return {};
  const std::vector<std::string> lines = text::SplitLines(*bytes);
  for (size_t i = 0; i + kCzechRecordLines <= lines.size(); i += kCzechRecordLines) {
    if (matches(lines[i])) return lines[i + 1];
  }
  return {};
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
  if (lookup.LookUpCzech(word) > 0) return lookup.history().entries[1].translation;
  if (const auto file = FindLetterFile(root, kCzechFolder, word)) {
    std::string english = FirstEnglish(*file, [&](std::string_view czech) { return text::EqualsIgnoringCase(czech, word); });
    if (!english.empty()) return english;
  }
  const std::string plain = text::ToLower(WithoutAccents(word));
  for (const std::string& letter : LettersOf(plain.front())) {
    const auto file = FindLetterFile(root, kCzechFolder, letter);
    if (!file) continue;
    std::string english = FirstEnglish(*file, [&](std::string_view czech) { return text::ToLower(WithoutAccents(czech)) == plain; });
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
