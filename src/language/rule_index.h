#pragma once
// An index of the command rules by key, built once when the world is loaded. It narrows the
// rules a sentence can select to the few that hold its command key, or a key that the
// sentence's objects turn into through "hre", "inv" or "any"; KeyMatches still decides.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/language_context.h"

namespace orlimond::language {

// A command key cut into verb (characters 1-3), object 1 (4-6, when longer than 5),
// preposition (7-8, when longer than 7) and object 2 (9-11, when longer than 10).
struct KeyParts {
  std::string_view verb, object1, preposition, object2;
};
KeyParts SplitKey(std::string_view key);

// What an object puts in place of its digits for a wildcard of the line: "hre", "inv" or
// "any" when the item satisfies it, else its digits.
std::string_view ObjectPart(const world::GameState& state, std::string_view linePart, std::string_view keyPart, int item);

class CommandRuleIndex {
 public:
  explicit CommandRuleIndex(const std::vector<std::string>& rules);

  // Calls visit(rule) for every rule, in file order and each once, whose key list holds a
  // key that the sentence may match; visit returns true to stop. Every rule that KeyMatches
  // accepts is among them.
  template <typename Visit>
  void ForEachCandidate(const LanguageContext& context, Visit&& visit) const;

  size_t ruleCount() const { return ruleCount_; }

 private:
  static constexpr uint32_t kEnd = UINT32_MAX;
  static constexpr size_t kMaxChains = 18;  // two, and four forms of each object
  using Chains = std::array<uint32_t, kMaxChains>;

  // One rule of a key's chain; the chains run in file order.
  struct Posting {
    uint32_t rule;
    uint32_t next;
  };
  struct Slot {
    uint64_t key = 0;
    uint32_t head = kEnd;
  };

  // The chains of the sentence's own key, of each wildcard form its objects allow, and of
  // the rules with a key the index cannot hold. Returns the number of chains, or no value
  // when the command key itself cannot be indexed (then every rule is a candidate).
  bool CandidateChains(const LanguageContext& context, Chains& chains, size_t& count) const;
  Slot& SlotFor(uint64_t key);  // inserts the key when new
  void Grow();
  uint32_t HeadOf(uint64_t key) const;
  void Add(uint32_t& head, uint32_t rule);

  std::vector<Slot> slots_;  // open addressing, at most half full; the size is a power of two
  size_t keys_ = 0;          // the slots in use
  std::vector<Posting> postings_;
  uint32_t otherKeys_ = kEnd;  // rules with a key of other characters, or longer than 12
  size_t ruleCount_ = 0;
};

template <typename Visit>
void CommandRuleIndex::ForEachCandidate(const LanguageContext& context, Visit&& visit) const {
  Chains chains;
  size_t count = 0;
  if (!CandidateChains(context, chains, count)) {
    for (size_t rule = 0; rule < ruleCount_; ++rule) {
      if (visit(rule)) return;
    }
    return;
  }
  // A merge of the chains, smallest rule number first, without repeats.
  for (;;) {
    uint32_t next = kEnd;
    for (size_t i = 0; i < count; ++i) {
      if (chains[i] != kEnd && postings_[chains[i]].rule < next) next = postings_[chains[i]].rule;
    }
    if (next == kEnd) return;
    for (size_t i = 0; i < count; ++i) {
      if (chains[i] != kEnd && postings_[chains[i]].rule == next) chains[i] = postings_[chains[i]].next;
    }
    if (visit(static_cast<size_t>(next))) return;
  }
}

}  // namespace orlimond::language
