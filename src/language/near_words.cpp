#include "language/near_words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "language/noun_phrases.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

// Words this long or longer are only compared whole.
constexpr int kLongestWord = 40;

// Slips between two words in lower case.
int SlipsOfLowerCase(std::string_view a, std::string_view b, int limit) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (std::abs(n - m) > limit) return limit + 1;
  if (m >= kLongestWord) return a == b ? 0 : limit + 1;
  // Three rows of the table of slips between the beginnings of both words, on the stack: this
  // runs for many known words against every unknown one.
  std::array<int, kLongestWord> before{};
  std::array<int, kLongestWord> previous{};
  std::array<int, kLongestWord> current{};
  for (int j = 0; j <= m; ++j) previous[static_cast<size_t>(j)] = j;
  for (int i = 1; i <= n; ++i) {
    current[0] = i;
    int best = current[0];
    const char x = a[static_cast<size_t>(i - 1)];
    for (int j = 1; j <= m; ++j) {
      const auto at = static_cast<size_t>(j);
      const char y = b[at - 1];
      int slips = std::min({previous[at] + 1, current[at - 1] + 1, previous[at - 1] + (x == y ? 0 : 1)});
      if (i > 1 && j > 1 && x == b[at - 2] && a[static_cast<size_t>(i - 2)] == y) slips = std::min(slips, before[at - 2] + 1);
      current[at] = slips;
      best = std::min(best, slips);
    }
    if (best > limit) return limit + 1;
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return std::min(previous[static_cast<size_t>(m)], limit + 1);
}

// The letters a word holds, one bit each (other bytes share bits by their value). Each letter
// one word holds and the other lacks takes a slip, so the bits rule most words out at once.
uint32_t LettersOf(std::string_view lower) {
  uint32_t bits = 0;
  for (char c : lower) bits |= 1u << (static_cast<unsigned char>(c) % 32);
  return bits;
}

int FewestSlips(uint32_t a, uint32_t b) {
  return std::max(std::popcount(a & ~b), std::popcount(b & ~a));
}

// How likely a slip of the keys is to have made the typed word from the candidate: two letters
// swapped, then a letter left out, then a letter changed, then one put in.
int SlipKind(std::string_view typed, std::string_view candidate) {
  if (candidate.size() > typed.size()) return 1;
  if (candidate.size() < typed.size()) return 3;
  std::string a(typed);
  std::string b(candidate);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b ? 0 : 2;
}

// The lexicon's sections a word may be in, one bit each; a section not listed has none.
constexpr std::array<std::string_view, 8> kSections{"*det", "*pron", "*conj", "*adv", "*prep", "*vb", "*n", "*adj"};

uint8_t SectionBit(std::string_view section) {
  const auto at = std::find(kSections.begin(), kSections.end(), section);
  return at == kSections.end() ? 0 : static_cast<uint8_t>(1u << (at - kSections.begin()));
}

// The words of a lexicon line: "+pick up" gives "pick" and "up".
template <typename Add>
void ForEachWordOfLine(std::string_view line, Add&& add) {
  if (!line.empty() && line[0] == '+') line.remove_prefix(1);
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    if (end > start) add(line.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

int Slips(std::string_view a, std::string_view b, int limit) {
  return SlipsOfLowerCase(text::ToLower(a), text::ToLower(b), limit);
}

int SlipsAllowed(size_t letters) {
  if (letters < 3) return 0;
  return letters <= 4 ? 1 : 2;
}

KnownWords::KnownWords(const Lexicon& lexicon, const std::vector<std::string>& others) {
  auto add = [&](std::string_view word, bool verb, uint8_t sections) {
    std::string lower = text::ToLower(word);
    const auto [at, added] = entryOf_.try_emplace(lower, entries_.size());
    if (added) {
      const uint32_t letters = LettersOf(lower);
      entries_.push_back({std::move(lower), letters, sections, verb});
    } else {
      Entry& entry = entries_[at->second];
      entry.verb = entry.verb || verb;
      entry.sections |= sections;
    }
  };
  std::string_view section;
  for (std::string_view line : lexicon.words()) {
    if (!line.empty() && line[0] == '*') {
      section = line;
      continue;
    }
    ForEachWordOfLine(line, [&](std::string_view word) { add(word, section == "*vb", SectionBit(section)); });
  }
  // A verb phrase's first word is a verb; the words after it are its particles.
  for (std::string_view line : lexicon.verbs()) {
    if (line.empty() || line[0] == '*') continue;
    bool first = true;
    ForEachWordOfLine(line, [&](std::string_view word) {
      add(word, first, 0);
      first = false;
    });
  }
  for (const std::string& word : others) add(word, false, SectionBit("*n"));
}

bool KnownWords::Knows(std::string_view word) const {
  return entryOf_.contains(text::ToLower(word)) || entryOf_.contains(text::ToLower(Singular(word)));
}

std::optional<std::string> KnownWords::Nearest(std::string_view typed, bool verbPlace, std::string_view wordClass,
                                               const std::vector<std::string>& inView) const {
  const int allowed = SlipsAllowed(typed.size());
  if (allowed == 0) return std::nullopt;
  const std::string word = text::ToLower(typed);
  const uint32_t letters = LettersOf(word);
  // Candidates compare by slips, then things in view first, then words of the class the place
  // asks for ("the dor" is "the door", not "the for"), then by the kind of slip ("lmap" is
  // "lamp" swapped rather than "map" with a letter put in; "dor" is "door" with one left out
  // rather than "dog" with one changed).
  struct Rank {
    int slips;
    bool notInView;
    bool otherClass;
    int kind;
    auto operator<=>(const Rank&) const = default;
  };
  const uint8_t wanted = SectionBit(wordClass);
  std::optional<std::string> nearest;
  Rank best{allowed + 1, true, true, 0};
  auto consider = [&](const std::string& candidate, uint32_t candidateLetters, uint8_t sections, bool inViewList) {
    if (FewestSlips(letters, candidateLetters) > std::min(best.slips, allowed)) return;
    const int slips = SlipsOfLowerCase(word, candidate, allowed);
    if (slips > allowed || slips == 0) return;
    const bool seen = inViewList || std::find(inView.begin(), inView.end(), candidate) != inView.end();
    const Rank rank{slips, !seen, (sections & wanted) == 0, SlipKind(word, candidate)};
    if (rank < best) {
      nearest = candidate;
      best = rank;
    }
  };
  if (!verbPlace) {
    for (const std::string& candidate : inView) consider(candidate, LettersOf(candidate), 0, true);
  }
  for (const Entry& entry : entries_) {
    if (!verbPlace || entry.verb) consider(entry.word, entry.letters, entry.sections, false);
  }
  return nearest;
}

}  // namespace orlimond::language
