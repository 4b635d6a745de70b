/*
 * Keeps the set of lower-case words the player has seen. Load reads the file, AddText splits game
 * text into runs of letters and adds the new ones, and Write saves the set sorted under its
 * header. A file whose first line is not the header sets problem_, which stops Write from
 * replacing it.
 */
#include "review/words_met.h"

#include <algorithm>
#include <vector>

#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"
#include "world/markup.h"

namespace orlimond::review {
namespace {

constexpr std::string_view kHeader = "Orlimond words met 1";

// The code page's letters are those with a case, the Czech ones among them.
bool IsLetter(char c) { return text::ToLower(c) != text::ToUpper(c); }

// A word of two letters or more, or "a" or "i": the letters left of "Tom's" or "don't" are none.
bool IsWord(std::string_view word) { return word.size() >= 2 || word == "a" || word == "i"; }

}  // namespace

WordsMet WordsMet::Load(const std::filesystem::path& root) {
  WordsMet met;
  const auto file = text::ResolvePath(root, kWordsMetFile);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return met;
  const auto lines = text::ReadLines(file);
  // An unreadable file, an empty one or one with a wrong first line counts as damaged, and the set
  // stays empty.
  if (!lines || lines->empty() || (*lines)[0] != kHeader) {
    met.problem_ = "The list of words met " + file.string() + " is not one this game wrote; it is left as it is.";
    return met;
  }
  for (size_t i = 1; i < lines->size(); ++i) {
    if (!(*lines)[i].empty()) met.words_.insert((*lines)[i]);
  }
  return met;
}

bool WordsMet::AddText(std::string_view markup) {
  // The text is lowered first, so "The" and "the" are one word; any character without case, such
  // as an apostrophe, ends a word.
  const std::string plain = text::ToLower(world::PlainText(markup, true, " "));
  bool added = false;
  size_t start = 0;
  while (start < plain.size()) {
    while (start < plain.size() && !IsLetter(plain[start])) ++start;
    size_t end = start;
    while (end < plain.size() && IsLetter(plain[end])) ++end;
    const std::string_view word = std::string_view(plain).substr(start, end - start);
    // The lookup by view makes no string, and one is made only for a new word: "don't" yields
    // "don", and its "t" is dropped.
    if (IsWord(word) && !words_.contains(word)) {
      words_.emplace(word);
      added = true;
    }
    start = end;
  }
  return added;
}

bool WordsMet::Write(const std::filesystem::path& root) const {
  if (!problem_.empty()) return false;
  const auto file = text::ResolvePath(root, kWordsMetFile);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::vector<std::string> lines{std::string(kHeader)};
  lines.insert(lines.end(), words_.begin(), words_.end());
  // Entry 0 is the header, so only the words after it are sorted.
  std::sort(lines.begin() + 1, lines.end());
  return text::WriteFileAtomically(file, text::JoinLines(lines), text::Durability::Unsynced);
}

}  // namespace orlimond::review
