#include "language/near_words.h"

#include <algorithm>
#include <cstdlib>

#include "language/noun_phrases.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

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
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (std::abs(n - m) > limit) return limit + 1;
  // Three rows of the table of slips between the beginnings of both words.
  std::vector<int> before(static_cast<size_t>(m + 1));
  std::vector<int> previous(static_cast<size_t>(m + 1));
  std::vector<int> current(static_cast<size_t>(m + 1));
  for (int j = 0; j <= m; ++j) previous[static_cast<size_t>(j)] = j;
  for (int i = 1; i <= n; ++i) {
    current[0] = i;
    int best = current[0];
    const char x = text::ToLower(a[static_cast<size_t>(i - 1)]);
    for (int j = 1; j <= m; ++j) {
      const auto at = static_cast<size_t>(j);
      const char y = text::ToLower(b[at - 1]);
      int slips = std::min({previous[at] + 1, current[at - 1] + 1, previous[at - 1] + (x == y ? 0 : 1)});
      if (i > 1 && j > 1 && x == text::ToLower(b[at - 2]) && text::ToLower(a[static_cast<size_t>(i - 2)]) == y) {
        slips = std::min(slips, before[at - 2] + 1);
      }
      current[at] = slips;
      best = std::min(best, slips);
    }
    if (best > limit) return limit + 1;
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return std::min(previous[static_cast<size_t>(m)], limit + 1);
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
      entries_.push_back({std::move(lower), verb});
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

std::optional<std::string> KnownWords::Nearest(std::string_view word, bool verbPlace,
                                               const std::vector<std::string>& inView) const {
  const int allowed = SlipsAllowed(word.size());
  if (allowed == 0) return std::nullopt;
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
  auto consider = [&](const std::string& candidate, bool seen) {
    const int slips = Slips(word, candidate, allowed);
    if (slips > allowed || slips == 0) return;
    const Rank rank{slips, !seen, candidate.size() > word.size() ? candidate.size() - word.size() : word.size() - candidate.size()};
    if (rank < best) {
      nearest = candidate;
      best = rank;
    }
  };
  if (!verbPlace) {
    for (const std::string& candidate : inView) consider(candidate, true);
  }
  for (const Entry& entry : entries_) {
    if (verbPlace && !entry.verb) continue;
    const bool seen = std::find(inView.begin(), inView.end(), entry.word) != inView.end();
    consider(entry.word, seen);
  }
  return nearest;
}

}  // namespace orlimond::language
