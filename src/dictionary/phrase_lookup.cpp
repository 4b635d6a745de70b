/*
 * Tries windows of four, three and then two words that hold the word at `index`, leftmost first,
 * and returns the first one that is an English headword. Only the window's first word is replaced
 * by its dictionary forms, and each candidate is tested with a fresh DictionaryLookup.
 */
#include "dictionary/phrase_lookup.h"

#include <algorithm>

#include "dictionary/lookup.h"
#include "text/letter_case.h"

namespace orlimond::dictionary {
namespace {

constexpr size_t kLongestPhrase = 4;

bool IsHeadword(const std::filesystem::path& root, const std::string& text) {
  DictionaryLookup lookup(root);
  lookup.FindEnglishHeadword(text);
  return lookup.history().matchCount > 0;
}

}  // namespace

std::string PhraseAt(const std::filesystem::path& root, const std::vector<std::string>& words, size_t index) {
  if (index >= words.size()) return {};
  for (size_t length = std::min(kLongestPhrase, words.size()); length >= 2; --length) {
    // The earliest start that keeps `index` inside the window: index 1 with length 4 gives 0. The
    // loop also stops before a window would run past the last word.
    const size_t earliest = index + 1 >= length ? index + 1 - length : 0;
    for (size_t start = earliest; start <= index && start + length <= words.size(); ++start) {
      std::string rest;
      for (size_t i = start + 1; i < start + length; ++i) rest += " " + text::ToLower(words[i]);
      for (const std::string& first : DictionaryFormsOf(root, text::ToLower(words[start]))) {
        if (IsHeadword(root, first + rest)) return first + rest;
      }
    }
  }
  return {};
}

}  // namespace orlimond::dictionary
