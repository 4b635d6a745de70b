/*
 * Builds the inflected forms of words from hunspell-style files. The constructor reads the suffix
 * rules, keyed by flag letter, and each word's flag strings. Forms applies every rule whose flag
 * the lemma carries and whose strip and condition Matches accepts. Text is decoded to UTF-32, so
 * each letter is one element when comparing condition places and flags. Results are encoded back
 * to UTF-8. Only SFX lines are read; prefix rules have no effect.
 */
#include "czech_morphology.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "text/code_page.h"

namespace orlimond::builder {
namespace {

// "[^aeiou]a" -> {"^aeiou", "a"}; "." stands for any letter and is kept as an empty set.
std::vector<std::u32string> ParseCondition(const std::u32string& condition) {
  std::vector<std::u32string> places;
  for (size_t i = 0; i < condition.size(); ++i) {
    if (condition[i] == U'[') {
      const size_t close = condition.find(U']', i);
      if (close == std::u32string::npos) throw std::runtime_error("unclosed [ in a Czech affix condition");
      places.push_back(condition.substr(i + 1, close - i - 1));
      // Moving i to the ']' lets the loop's ++i step past it.
      i = close;
    } else if (condition[i] == U'.') {
      places.emplace_back();
    } else {
      places.emplace_back(1, condition[i]);
    }
  }
  return places;
}

bool PlaceMatches(const std::u32string& place, char32_t letter) {
  // An empty place ("." in the file) accepts any letter. "^aeiou" accepts 'b' and rejects 'e'; "^"
  // alone accepts every letter.
  if (place.empty()) return true;
  if (place[0] == U'^') return place.find(letter, 1) == std::u32string::npos;
  return place.find(letter) != std::u32string::npos;
}

std::string ReadWhole(const std::filesystem::path& path) {
  // Binary mode keeps "\r" bytes; word lines strip them, and ">>" treats them as whitespace in
  // rule lines.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace

// Does no validation: the lead byte alone sets the length (below 0x80 one byte, below 0xE0 two,
// below 0xF0 three, else four). A sequence cut off at the end keeps its partial value. Example: C4
// 8D gives (0x04 << 6) | 0x0D = U+010D.
std::u32string DecodeUtf8(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; k <= extra && i + static_cast<size_t>(k) < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) text::AppendUtf8(out, c);
  return out;
}

CzechMorphology::CzechMorphology(const std::filesystem::path& affix, const std::filesystem::path& words) {
  // Rule lines: "SFX flag strip add condition"; the header line of a flag has "Y" or "N" and a count.
  std::istringstream affixLines(ReadWhole(affix));
  for (std::string line; std::getline(affixLines, line);) {
    // Only suffix rule lines are kept; every other line is skipped.
    if (line.rfind("SFX ", 0) != 0) continue;
    std::istringstream fields(line);
    std::string kind, flag, strip, add, condition;
    fields >> kind >> flag >> strip >> add >> condition;
    // Example header: "SFX A Y 12" has strip "Y" and an all-digit add, so it is skipped rather
    // than read as a rule.
    const bool header = (strip == "Y" || strip == "N") && !add.empty() && add.find_first_not_of("0123456789") == std::string::npos;
    // Lines missing their flag or condition field are skipped.
    if (header || flag.empty() || condition.empty()) continue;
    // Flags after "/" on the added text are dropped, so rules never chain onto another rule's
    // output.
    if (const size_t slash = add.find('/'); slash != std::string::npos) add.resize(slash);
    const std::u32string flagText = DecodeUtf8(flag);
    // "0" stands for nothing to strip or add.
    Rule rule{strip == "0" ? U"" : DecodeUtf8(strip), add == "0" ? U"" : DecodeUtf8(add), ParseCondition(DecodeUtf8(condition))};
    // Rules are keyed by the flag's first code point only and kept in file order.
    suffixes_[flagText.front()].push_back(std::move(rule));
  }
  std::istringstream wordLines(ReadWhole(words));
  std::string line;
  // The first line is read and discarded.
  std::getline(wordLines, line);  // the word count
  while (std::getline(wordLines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Fields after a tab are dropped, leaving "word/flags".
    if (const size_t tab = line.find('\t'); tab != std::string::npos) line.resize(tab);
    const size_t slash = line.find('/');
    const std::string word = line.substr(0, slash);
    if (word.empty()) continue;
    // A word on several lines keeps each line's flags as a separate entry. Without a slash the
    // entry is empty, and Forms then returns only the lemma.
    flags_[word].push_back(slash == std::string::npos ? U"" : DecodeUtf8(line.substr(slash + 1)));
  }
}

bool CzechMorphology::Matches(const Rule& rule, const std::u32string& word) {
  // The word must be longer than the strip, so no rule removes the whole word. The condition is
  // tested on the last letters of the unstripped word. Example: "žena" with strip "a", add "y",
  // condition "a" gives "ženy".
  if (word.size() < rule.condition.size() || word.size() <= rule.strip.size()) return false;
  if (word.compare(word.size() - rule.strip.size(), rule.strip.size(), rule.strip) != 0) return false;
  const size_t start = word.size() - rule.condition.size();
  for (size_t i = 0; i < rule.condition.size(); ++i) {
    if (!PlaceMatches(rule.condition[i], word[start + i])) return false;
  }
  return true;
}

std::vector<std::string> CzechMorphology::Forms(const std::string& lemma) const {
  // Duplicates are dropped by a linear search, so forms stay in first-made order with the lemma
  // first.
  std::vector<std::string> forms{lemma};
  const auto found = flags_.find(lemma);
  if (found == flags_.end()) return forms;
  const std::u32string word = DecodeUtf8(lemma);
  for (const std::u32string& flags : found->second) {
    for (char32_t flag : flags) {
      const auto rules = suffixes_.find(flag);
      if (rules == suffixes_.end()) continue;
      for (const Rule& rule : rules->second) {
        if (!Matches(rule, word)) continue;
        std::string form = EncodeUtf8(word.substr(0, word.size() - rule.strip.size()) + rule.add);
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(std::move(form));
      }
    }
  }
  return forms;
}

}  // namespace orlimond::builder
