/*
 * Reorders page 0 of a lookup's history for a word read in the story. LookUpInStory runs
 * LookUpEnglish, then looks for the glossary's sense. If that sense's record is among the shown
 * entries, it is rotated to position 1, the story's Czech and gloss go first, and the note gets
 * kStoryLabel. Otherwise the words before it in its sentence suggest a part of speech, and the
 * first later record of that part moves to position 1. SentenceWith supplies that sentence.
 */
#include "dictionary/story_lookup.h"

#include <algorithm>
#include <array>
#include <vector>

#include "dictionary/story_glossary.h"
#include "text/letter_case.h"

namespace orlimond::dictionary {
namespace {

bool IsWordCharacter(char c) {
  // Bytes from 0x80 count as letters, so accented code-page words stay whole. The apostrophe keeps
  // contractions such as "don't" as one word.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || static_cast<unsigned char>(c) >= 0x80;
}

std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (size_t i = 0; i < text.size();) {
    if (!IsWordCharacter(text[i]) || text[i] == '\'') {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < text.size() && IsWordCharacter(text[i])) ++i;
    std::string word = text::ToLower(text.substr(start, i - start));
    while (!word.empty() && word.back() == '\'') word.pop_back();
    words.push_back(std::move(word));
  }
  return words;
}

template <size_t N>
bool OneOf(std::string_view word, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

constexpr std::array<std::string_view, 14> kBeOrHave{"am", "is", "are", "was", "were", "be", "been",
                                                     "being", "has", "have", "had", "i'm", "you're", "we're"};
constexpr std::array<std::string_view, 20> kVerbBefore{
    "to", "can", "could", "will", "would", "shall", "should", "may", "might", "must", "do",
    "does", "did", "don't", "doesn't", "didn't", "can't", "won't", "let's", "i'll"};
constexpr std::array<std::string_view, 16> kDeterminers{"a", "an", "the", "my", "your", "his", "her", "its",
                                                        "our", "their", "this", "that", "these", "those", "every", "no"};
constexpr std::array<std::string_view, 7> kSkipped{"not", "never", "still", "already", "just", "also", "always"};

bool EndsWith(std::string_view word, std::string_view ending) {
  // The word must be at least two characters longer than the ending: "seed" ends in "ed" here and
  // "red" does not, while "it's" ends in "'s".
  return word.size() > ending.size() + 1 && word.substr(word.size() - ending.size()) == ending;
}

// The part of speech the words before `word` in `sentence` ask for: "v." after "am", "to" or
// "can", "n." after "the"; empty when they ask for none or the word is not in the sentence.
std::string PartFromNeighbours(std::string_view sentence, std::string_view word) {
  const std::vector<std::string> words = WordsOf(sentence);
  const std::string wanted = text::ToLower(word);
  // Only the word's first occurrence is looked at. As the sentence's first word it has no
  // neighbour and gets no part.
  const auto at = std::find(words.begin(), words.end(), wanted);
  if (at == words.end() || at == words.begin()) return {};
  auto before = at - 1;
  while (before != words.begin() && OneOf(*before, kSkipped)) --before;
  const bool form = EndsWith(wanted, "ing") || EndsWith(wanted, "ed");
  const bool contractedBe = EndsWith(*before, "'s") || EndsWith(*before, "'re");
  if (OneOf(*before, kVerbBefore) || (form && (OneOf(*before, kBeOrHave) || contractedBe))) return "v.";
  if (OneOf(*(at - 1), kDeterminers)) return "n.";
  return {};
}

// "v." of "v. *irr:stood*" or "v. form of stand".
std::string_view PartOf(const DictionaryEntry& entry) {
  const std::string_view note = entry.grammarNote;
  return note.substr(0, note.find(' '));
}

// The headword a form's record leads to ("accept" for "v. form of accept"), else its own.
std::string BaseOf(const DictionaryEntry& entry) {
  constexpr std::string_view kFormOf = " form of ";
  const size_t form = entry.grammarNote.find(kFormOf);
  return form == std::string::npos ? entry.headword : entry.grammarNote.substr(form + kFormOf.size());
}

// Moves `item` to the front of a list separated by `separator`, adding it when the list lacks it.
std::string PutFirst(const std::string& list, std::string_view item, std::string_view separator) {
  if (item.empty()) return list;
  std::string rest;
  size_t start = 0;
  while (start <= list.size()) {
    // Pieces are cut at the separator's first character and trimmed of spaces. Empty pieces and
    // those equal to `item` ignoring case are dropped, and the rest are joined back with the full
    // separator: "row; rope" with item "rope" and "; " gives "rope; row".
    size_t end = list.find(separator.front(), start);
    if (end == std::string::npos) end = list.size();
    std::string_view piece = std::string_view(list).substr(start, end - start);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    if (!piece.empty() && !text::EqualsIgnoringCase(piece, item)) {
      rest += std::string(separator) + std::string(piece);
    }
    start = end + 1;
  }
  return std::string(item) + rest;
}

// Moves the entry at `slot` of page 0 to position 1, keeping the order of the others.
void MoveToFront(LookupHistory& history, int slot) {
  const auto first = history.entries.begin() + 1;
  // Rotating indices 1 to `slot` brings that entry to 1 and moves each one before it one place
  // later: slot 3 turns A, B, C into C, A, B, and slot 1 changes nothing.
  std::rotate(first, first + (slot - 1), first + slot);
}

int ShownCount(const LookupHistory& history) {
  return std::min(history.matchCount, LookupHistory::kPositionsPerPage);
}

}  // namespace

int StorySenseSlot(const LookupHistory& history, const StorySense& sense) {
  const int shown = ShownCount(history);
  int fallback = 0;
  // Only records of the sense's part qualify. An exact headword returns at once; otherwise the
  // first record whose "form of" base is the headword is kept, so "stand v." beats an earlier "v.
  // form of stand".
  for (int slot = 1; slot <= shown; ++slot) {
    const DictionaryEntry& entry = history.entries[static_cast<size_t>(slot)];
    if (PartOf(entry) != sense.part) continue;
    if (text::EqualsIgnoringCase(entry.headword, sense.headword)) return slot;
    if (!fallback && text::EqualsIgnoringCase(BaseOf(entry), sense.headword)) fallback = slot;
  }
  return fallback;
}

const StorySense* StorySenseOf(const StoryGlossary& glossary, const LookupHistory& history, std::string_view word,
                               std::string_view sentence) {
  if (const StorySense* sense = FindStorySense(glossary, word, sentence)) return sense;
  // The word's own sense comes first; only then are the shown records tried in page order, each by
  // its headword and then by its base.
  for (int slot = 1; slot <= ShownCount(history); ++slot) {
    const DictionaryEntry& entry = history.entries[static_cast<size_t>(slot)];
    for (const std::string& name : {entry.headword, BaseOf(entry)}) {
      if (const StorySense* sense = FindStorySense(glossary, name, sentence)) return sense;
    }
  }
  return nullptr;
}

bool IsStorySense(const DictionaryEntry& entry) {
  const std::string_view note = entry.grammarNote;
  return note.size() >= kStoryLabel.size() && note.substr(note.size() - kStoryLabel.size()) == kStoryLabel;
}

DictionaryEntry WithoutStoryLabel(DictionaryEntry entry) {
  if (IsStorySense(entry)) entry.grammarNote.resize(entry.grammarNote.size() - kStoryLabel.size());
  return entry;
}

int LookUpInStory(DictionaryLookup& lookup, std::string_view word, std::string_view sentence) {
  const std::string text = NormaliseEnglishText(word);
  const int found = lookup.LookUpEnglish(text);
  if (found == 0) return 0;
  LookupHistory& history = lookup.history();
  const int shown = std::min(found, LookupHistory::kPositionsPerPage);
  // The glossary is read from disk on every call; a missing file gives no sense, so only the
  // part-of-speech guess applies.
  const StoryGlossary glossary = LoadStoryGlossary(lookup.root());
  if (const StorySense* sense = StorySenseOf(glossary, history, text, sentence)) {
    // A sense whose record is not among the shown entries gives slot 0 and falls through to the
    // part-of-speech guess.
    if (const int slot = StorySenseSlot(history, *sense); slot > 0) {
      MoveToFront(history, slot);
      DictionaryEntry& entry = history.entries[1];
      entry.translation = PutFirst(entry.translation, sense->czech, ", ");
      entry.definition = PutFirst(entry.definition, sense->gloss, "; ");
      // IsStorySense and WithoutStoryLabel recognise the entry by this ending of its grammar note.
      entry.grammarNote += kStoryLabel;
      return found;
    }
  }
  const std::string part = PartFromNeighbours(sentence, text);
  const std::string_view first = PartOf(history.entries[1]);
  // After "the" a noun or an adjective may stand: only a verb first gives way.
  if (part.empty() || first == part || (part == "n." && first != "v.")) return found;
  // Only the first record of the wanted part moves; when no shown record has it, the order stays
  // as LookUpEnglish left it.
  for (int slot = 2; slot <= shown; ++slot) {
    if (PartOf(history.entries[static_cast<size_t>(slot)]) == part) {
      MoveToFront(history, slot);
      break;
    }
  }
  return found;
}

std::string SentenceWith(std::string_view text, std::string_view word) {
  const std::string wanted = text::ToLower(word);
  size_t start = 0;
  while (start < text.size()) {
    // Sentences end at ".", "!", "?" or a line break. The first one holding the word as a whole
    // word is returned without its terminator and with its leading blanks dropped.
    size_t end = text.find_first_of(".!?\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view sentence = text.substr(start, end - start);
    const std::vector<std::string> words = WordsOf(sentence);
    if (std::find(words.begin(), words.end(), wanted) != words.end()) {
      const size_t first = sentence.find_first_not_of(" \t");
      return std::string(first == std::string_view::npos ? "" : sentence.substr(first));
    }
    start = end + 1;
  }
  return {};
}

}  // namespace orlimond::dictionary
