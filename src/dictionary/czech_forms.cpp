/*
 * Maps Czech letters in the code page to plain letters and finds the dictionary forms of a typed
 * Czech word. One accent table, built once from two parallel letter lists, serves the letter
 * functions. CzechDictionaryForms lower-cases and strips the word, reads the forms file named by
 * its first plain letter, and collects the lemmas of the matching lines.
 */
#include "dictionary/czech_forms.h"

#include <algorithm>
#include <array>

#include "dictionary/data_files.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/text_file.h"

namespace orlimond::dictionary {
namespace {

// Czech accented letters in the code page and the plain letters they stand on.
const std::string& AccentedLetters() {
  // Position i here pairs with position i of kPlainLetters, so both lists must keep the same order
  // and length, with one code-page byte per letter.
  static const std::string letters = text::FromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
  return letters;
}
constexpr std::string_view kPlainLetters = "acdeeinorstuuyzACDEEINORSTUUYZ";

struct FormLine {
  std::string_view plain, form, lemma;
};

// "plain TAB form TAB lemma"; false for a line of another shape.
bool ParseFormLine(std::string_view line, FormLine& out) {
  const size_t first = line.find('\t');
  // A missing first tab carries npos forward, so one check rejects every line with fewer than two
  // tabs; an empty lemma also rejects the line.
  const size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
  if (second == std::string_view::npos) return false;
  out = {line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
  return !out.lemma.empty();
}

void AddOnce(std::vector<std::string>& list, std::string_view item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

}  // namespace

char WithoutAccent(char codePageLetter) {
  // Built on first use: every byte first maps to itself, then each accented letter is overwritten
  // with its plain letter.
  static const std::array<char, 256> plain = [] {
    std::array<char, 256> table{};
    for (size_t c = 0; c < table.size(); ++c) table[c] = static_cast<char>(c);
    for (size_t i = 0; i < kPlainLetters.size(); ++i) table[static_cast<unsigned char>(AccentedLetters()[i])] = kPlainLetters[i];
    return table;
  }();
  return plain[static_cast<unsigned char>(codePageLetter)];
}

std::vector<char> AccentedLettersOn(char plain) {
  std::vector<char> letters;
  for (size_t i = 0; i < kPlainLetters.size(); ++i) {
    if (kPlainLetters[i] == plain) letters.push_back(AccentedLetters()[i]);
  }
  return letters;
}

std::string WithoutAccents(std::string_view codePageText) {
  std::string plain(codePageText);
  for (char& c : plain) c = WithoutAccent(c);
  return plain;
}

std::string CzechFormsFile(std::string_view codePageWord) {
  const std::string plain = text::ToLower(WithoutAccents(codePageWord));
  // For example, "Kávu" becomes "kavu" and names "Dictionary/CzeForms/k.dat"; an empty word names
  // no file.
  return plain.empty() ? std::string() : std::string(kCzechFormsFolder) + "/" + text::ToUtf8(plain.substr(0, 1)) + ".dat";
}

std::vector<std::string> CzechDictionaryForms(const std::filesystem::path& root, std::string_view codePageWord) {
  const std::string typed = text::ToLower(codePageWord);
  const std::string plain = WithoutAccents(typed);
  const auto file = FindLetterFile(root, kCzechFormsFolder, plain);
  const auto content = file ? ReadReadableBytes(*file) : std::nullopt;
  if (!content) return {};
  std::vector<std::string> exact, any;
  text::LineCursor cursor(*content);
  for (std::string_view line; cursor.Next(line);) {
    FormLine entry;
    // Most lines are of other words: their first field is passed over unparsed.
    if (!line.starts_with(plain) || !ParseFormLine(line, entry) || entry.plain != plain) continue;
    // exact gathers the lemmas whose form matches the word as typed, and any gathers the lemmas of
    // every spelling. AddOnce keeps each lemma in its first place. Example: "dům" differs from its
    // plain "dum", so "dům" lines win when there are any; "dum" equals its plain spelling and
    // takes every lemma.
    if (entry.form == typed) AddOnce(exact, entry.lemma);
    AddOnce(any, entry.lemma);
  }
  // Accents typed count where they match; a word typed with wrong ones still finds its word.
  return typed != plain && !exact.empty() ? exact : any;
}

}  // namespace orlimond::dictionary
