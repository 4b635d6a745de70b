/*
 * Finds the story sentence around a looked-up word and enters the word for review with it. The
 * shown game text is made plain, its notes and hints are blanked out, and it is cut into sentences
 * at end marks and line breaks. The first sentence that holds the word, with no letter on either
 * side of it, is the one taken.
 */
#include "review/looked_up.h"

#include <algorithm>

#include "review/review_list.h"
#include "text/letter_case.h"
#include "text/trimmed.h"
#include "world/markup.h"

namespace orlimond::review {
namespace {

bool IsLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Bytes of 0x80 and above count as letters, as do the apostrophe and the hyphen, so "key" is not
  // a whole word inside "key-card".
  return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-';
}

bool HoldsWord(std::string_view sentence, std::string_view word) {
  // Each case-insensitive occurrence is tried in turn, and the next search starts one byte later.
  for (size_t at = text::FindIgnoringCase(sentence, word); at != std::string_view::npos;
       at = text::FindIgnoringCase(sentence, word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !IsLetter(sentence[at - 1])) && (end == sentence.size() || !IsLetter(sentence[end]))) return true;
  }
  return false;
}


// The game's own notes are no story text: what stands in parentheses ("(In English: ...)",
// "(To talk to somebody, type ...)") and a paragraph of a hint ("HINT. ...") become blank.
std::string WithoutNotes(std::string plain) {
  int depth = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    const bool newParagraph = i == 0 || plain[i - 1] == '\n';
    // A hint counts only at the start of a line; the whole line up to its break becomes spaces,
    // and the loop then steps past the break.
    if (newParagraph && plain.compare(i, 5, "HINT.") == 0) {
      const size_t end = std::min(plain.find('\n', i), plain.size());
      std::fill(plain.begin() + static_cast<long>(i), plain.begin() + static_cast<long>(end), ' ');
      i = end;
      continue;
    }
    if (plain[i] == '(') ++depth;
    // note is read after an opening parenthesis is counted and before a closing one is undone, so
    // both parentheses are blanked too; line breaks are kept so the text still splits there.
    const bool note = depth > 0;
    if (plain[i] == ')' && depth > 0) --depth;
    if (note && plain[i] != '\n') plain[i] = ' ';
  }
  return plain;
}

}  // namespace

std::string SentenceWith(std::string_view gameText, std::string_view word) {
  if (word.empty()) return {};
  const std::string plain = WithoutNotes(world::PlainText(gameText, true, "\n"));
  size_t start = 0;
  while (start < plain.size()) {
    size_t end = plain.find_first_of(".!?\n", start);
    // A sentence ends at its mark and the closing quotes after it.
    while (end != std::string::npos && end + 1 < plain.size() && plain.find_first_of(".!?\"')", end + 1) == end + 1) {
      ++end;
    }
    end = end == std::string::npos ? plain.size() : end + 1;
    // Blanked notes and hints leave only spaces, which the trim removes.
    const std::string sentence(text::Trimmed(std::string_view(plain).substr(start, end - start), " \n"));
    if (HoldsWord(sentence, word)) return sentence;
    start = end;
  }
  return {};
}

std::string RecordLookedUp(const std::filesystem::path& root, const dictionary::DictionaryEntry& entry, bool czech,
                           std::string_view typed, std::string_view shownText) {
  std::string sentence = SentenceWith(shownText, typed);
  // Falls back to the English side of the entry, which is its translation when the headword is
  // Czech.
  if (sentence.empty()) sentence = SentenceWith(shownText, czech ? entry.translation : entry.headword);
  return RecordLookup(root, MakeReviewWord(entry, czech, std::move(sentence), Today()));
}

}  // namespace orlimond::review
