#pragma once
// An index of the command rules by key. It narrows the rules a sentence can select to the few
// that hold its command key, or a key that the sentence's objects turn into through "hre",
// "inv" or "any"; KeyMatches still decides. The load sorts the rules by the verb part of their
// keys (characters 1-3) only; the keys of one verb part are indexed when a sentence first
// needs them.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/language_context.h"
#include "text/byte_image.h"
#include "world/world.h"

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
  // Indexes the world's command rules; the index keeps the world.
  explicit CommandRuleIndex(std::shared_ptr<const world::World> world);

  // Calls visit(rule) for every rule, in file order and each once, whose key list holds a
  // key that the sentence may match; visit returns true to stop. Every rule that KeyMatches
  // accepts is among them.
  template <typename Visit>
  void ForEachCandidate(const LanguageContext& context, Visit&& visit) const;

  size_t ruleCount() const { return world_->commandRules.size(); }

  // The index as the load makes it, for the load image; and an index read back from one,
  // none when the record does not fit the world.
  void WriteImage(text::ByteImageWriter& out) const;
  static std::optional<CommandRuleIndex> ReadImage(std::shared_ptr<const world::World> world, text::ByteImageReader& in);

 private:
  static constexpr uint32_t kEnd = UINT32_MAX;
  static constexpr size_t kMaxChains = 19;  // three, and four forms of each object
  using Chains = std::array<uint32_t, kMaxChains>;

  // One rule of a chain; the chains run in file order.
  struct Posting {
    uint32_t rule;
    uint32_t next;
  };
  // Keys packed into numbers (see Packer), each with a number of its own: open addressing,
  // at most half full, the size a power of two.
  class Table {
   public:
    explicit Table(size_t expected);
    uint32_t& Insert(uint64_t key);        // the key's number, kEnd when new
    const uint32_t* Find(uint64_t key) const;

   private:
    struct Slot {
      uint64_t key = 0;
      uint32_t value = kEnd;
      bool used = false;
    };
    void Grow();
    friend class CommandRuleIndex;
    std::vector<Slot> slots_;
    size_t used_ = 0;
  };
  // The rules with a key of one verb part, and once indexed, the chain of its keys that the
  // table cannot hold.
  struct Verb {
    uint32_t rules = kEnd;
    uint32_t oddKeys = kEnd;
    bool indexed = false;
  };

  struct FromImage {};
  CommandRuleIndex(std::shared_ptr<const world::World> world, FromImage) : world_(std::move(world)) {}

  // The chains of the sentence's own key, of each wildcard form its objects allow, and of
  // the rules with a key the index cannot hold. False when the command key itself cannot be
  // indexed (then every rule is a candidate).
  bool CandidateChains(const LanguageContext& context, Chains& chains, size_t& count) const;
  void IndexKeysOf(Verb& verb, uint64_t verbKey) const;
  uint32_t HeadOf(uint64_t key) const;  // the key's chain, kEnd for none
  void Add(uint32_t& head, uint32_t rule) const;

  std::shared_ptr<const world::World> world_;
  Table verbNumbers_{64};
  uint32_t otherKeys_ = kEnd;  // rules with a key whose verb part the index cannot hold
  // The keys are indexed as sentences first ask for their verb parts.
  mutable std::vector<Verb> verbs_;
  mutable Table keys_{64};
  // The postings: those read in place from a load image first, then those made here.
  const Posting& PostingAt(uint32_t at) const {
    return at < mapped_.size() ? mapped_[at] : postings_[at - mapped_.size()];
  }
  std::span<const Posting> mapped_;
  mutable std::vector<Posting> postings_;
};

template <typename Visit>
void CommandRuleIndex::ForEachCandidate(const LanguageContext& context, Visit&& visit) const {
  Chains chains;
  size_t count = 0;
  if (!CandidateChains(context, chains, count)) {
    for (size_t rule = 0; rule < ruleCount(); ++rule) {
      if (visit(rule)) return;
    }
    return;
  }
  // A merge of the chains, smallest rule number first, without repeats.
  for (;;) {
    uint32_t next = kEnd;
    for (size_t i = 0; i < count; ++i) {
      if (chains[i] != kEnd && PostingAt(chains[i]).rule < next) next = PostingAt(chains[i]).rule;
    }
    if (next == kEnd) return;
    for (size_t i = 0; i < count; ++i) {
      if (chains[i] != kEnd && PostingAt(chains[i]).rule == next) chains[i] = PostingAt(chains[i]).next;
    }
    if (visit(static_cast<size_t>(next))) return;
  }
}

}  // namespace orlimond::language
