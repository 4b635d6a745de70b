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
  auto add = [&](std::string_view word, bool verb) {
    std::string lower = text::ToLower(word);
    const auto [at, added] = entryOf_.try_emplace(lower, entries_.size());
    if (added) {
      const uint32_t letters = LettersOf(lower);
      entries_.push_back({std::move(lower), letters, verb});
    } else {
      entries_[at->second].verb = entries_[at->second].verb || verb;
    }
  };
  std::string_view section;
  for (const std::string& line : lexicon.words()) {
    if (!line.empty() && line[0] == '*') {
      section = line;
      continue;
    }
    ForEachWordOfLine(line, [&](std::string_view word) { add(word, section == "*vb"); });
  }
  // A verb phrase's first word is a verb; the words after it are its particles.
  for (const std::string& line : lexicon.verbs()) {
    if (line.empty() || line[0] == '*') continue;
    bool first = true;
    ForEachWordOfLine(line, [&](std::string_view word) {
      add(word, first);
      first = false;
    });
  }
  for (const std::string& word : others) add(word, false);
}

bool KnownWords::Knows(std::string_view word) const {
  return entryOf_.contains(text::ToLower(word)) || entryOf_.contains(text::ToLower(Singular(word)));
}

std::optional<std::string> KnownWords::Nearest(std::string_view typed, bool verbPlace,
                                               const std::vector<std::string>& inView) const {
  const int allowed = SlipsAllowed(typed.size());
  if (allowed == 0) return std::nullopt;
  const std::string word = text::ToLower(typed);
  const uint32_t letters = LettersOf(word);
  // Candidates compare by slips, then things in view first, then the nearer length ("lmap" is
  // "lamp" swapped rather than "map" with a letter more).
  struct Rank {
    int slips;
    bool notInView;
    size_t lengthGap;
    auto operator<=>(const Rank&) const = default;
  };
  std::optional<std::string> nearest;
  Rank best{allowed + 1, true, 0};
  auto consider = [&](const std::string& candidate, uint32_t candidateLetters, bool inViewList) {
    if (FewestSlips(letters, candidateLetters) > std::min(best.slips, allowed)) return;
    const int slips = SlipsOfLowerCase(word, candidate, allowed);
    if (slips > allowed || slips == 0) return;
    const bool seen = inViewList || std::find(inView.begin(), inView.end(), candidate) != inView.end();
    const Rank rank{slips, !seen, candidate.size() > word.size() ? candidate.size() - word.size() : word.size() - candidate.size()};
    if (rank < best) {
      nearest = candidate;
      best = rank;
    }
  };
  if (!verbPlace) {
    for (const std::string& candidate : inView) consider(candidate, LettersOf(candidate), true);
  }
  for (const Entry& entry : entries_) {
    if (!verbPlace || entry.verb) consider(entry.word, entry.letters, false);
  }
  return nearest;
}

}  // namespace orlimond::language
