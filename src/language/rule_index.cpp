#include "language/rule_index.h"

#include <bit>

#include "text/letter_case.h"

namespace orlimond::language {
namespace {

constexpr std::array<std::string_view, 3> kWildcards{"hre", "inv", "any"};
constexpr size_t kMaxPackedLength = 12;

// Characters [from, from + count) of the key when it is longer than `needs`, else empty.
std::string_view Part(std::string_view key, size_t needs, size_t from, size_t count) {
  if (key.size() <= needs || from >= key.size()) return {};
  return key.substr(from, count);
}

// A key of digits and the letters of the wildcards, in either case, packed into a number:
// five bits a character and the length in the top four bits. Keys equal ignoring case pack
// alike; any other key does not pack.
class Packer {
 public:
  bool Append(std::string_view text) {
    for (char c : text) Append(c);
    return ok_;
  }
  void Append(char c) {
    const unsigned code = CodeOf(c);
    if (code == 0 || length_ == kMaxPackedLength) {
      ok_ = false;
    } else {
      key_ |= static_cast<uint64_t>(code) << (5 * length_++);
    }
  }
  bool ok() const { return ok_; }
  uint64_t key() const { return key_ | static_cast<uint64_t>(length_) << 60; }

 private:
  static unsigned CodeOf(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0') + 1;
    static constexpr std::string_view kLetters = "hreinvay";
    const size_t letter = kLetters.find(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return letter == std::string_view::npos ? 0 : static_cast<unsigned>(letter) + 11;
  }
  uint64_t key_ = 0;
  size_t length_ = 0;
  bool ok_ = true;
};

// The top bits of the product depend on every bit of the key.
size_t SlotNumber(uint64_t key, size_t mask) {
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - std::bit_width(mask)));
}

// The forms an object's part of the key can take: its digits, and each wildcard it satisfies.
size_t ObjectForms(const world::GameState& state, std::string_view digits, int item,
                   std::array<std::string_view, 4>& forms) {
  size_t count = 0;
  forms[count++] = digits;
  for (std::string_view wildcard : kWildcards) {
    const std::string_view form = ObjectPart(state, wildcard, digits, item);
    if (form.data() != digits.data() || form.size() != digits.size()) forms[count++] = form;
  }
  return count;
}

}  // namespace

KeyParts SplitKey(std::string_view key) {
  return {Part(key, 0, 0, 3), Part(key, 5, 3, 3), Part(key, 7, 6, 2), Part(key, 10, 8, 3)};
}

std::string_view ObjectPart(const world::GameState& state, std::string_view linePart, std::string_view keyPart,
                            int item) {
  if (item <= 0 || !state.IsItem(item)) return keyPart;
  const int location = state.items[static_cast<size_t>(item)].location;
  const bool here = location == state.currentRoom;
  const bool carried = location == world::kCarried;
  if (text::EqualsIgnoringCase(linePart, "hre") && here) return kWildcards[0];
  if (text::EqualsIgnoringCase(linePart, "inv") && carried) return kWildcards[1];
  if (text::EqualsIgnoringCase(linePart, "any") && (here || carried)) return kWildcards[2];
  return keyPart;
}

CommandRuleIndex::CommandRuleIndex(const std::vector<std::string>& rules) : ruleCount_(rules.size()) {
  slots_.resize(std::bit_ceil(2 * rules.size() + 16));
  // Built from the last rule back, so each chain runs in file order. Keys are mostly digits,
  // packed here in local variables; a key with another character goes to Packer.
  for (size_t rule = rules.size(); rule-- > 0;) {
    const std::string_view line = rules[rule];
    size_t start = 0;
    for (;;) {
      uint64_t key = 0;
      unsigned shift = 0;
      size_t end = start;
      bool digits = true;
      for (; end < line.size() && line[end] != ':' && line[end] != '/'; ++end, shift += 5) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(line[end])) - '0';
        digits = digits && digit <= 9;
        if (shift < 60) key |= static_cast<uint64_t>(digit + 1) << shift;
      }
      digits = digits && end - start <= kMaxPackedLength;
      Packer packer;
      if (!digits) packer.Append(line.substr(start, end - start));
      if (digits) {
        Add(SlotFor(key | static_cast<uint64_t>(end - start) << 60).head, static_cast<uint32_t>(rule));
      } else if (packer.ok()) {
        Add(SlotFor(packer.key()).head, static_cast<uint32_t>(rule));
      } else {
        Add(otherKeys_, static_cast<uint32_t>(rule));
      }
      if (end == line.size() || line[end] == '/') break;
      start = end + 1;
    }
  }
}

void CommandRuleIndex::Add(uint32_t& head, uint32_t rule) {
  if (head != kEnd && postings_[head].rule == rule) return;
  postings_.push_back({rule, head});
  head = static_cast<uint32_t>(postings_.size() - 1);
}

CommandRuleIndex::Slot& CommandRuleIndex::SlotFor(uint64_t key) {
  if (2 * (keys_ + 1) > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = SlotNumber(key, mask);; i = (i + 1) & mask) {
    if (slots_[i].head == kEnd) {
      ++keys_;
      slots_[i].key = key;
      return slots_[i];
    }
    if (slots_[i].key == key) return slots_[i];
  }
}

void CommandRuleIndex::Grow() {
  std::vector<Slot> old(2 * slots_.size());
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.head == kEnd) continue;
    size_t i = SlotNumber(slot.key, mask);
    while (slots_[i].head != kEnd) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

uint32_t CommandRuleIndex::HeadOf(uint64_t key) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = SlotNumber(key, mask);; i = (i + 1) & mask) {
    if (slots_[i].head == kEnd) return kEnd;
    if (slots_[i].key == key) return slots_[i].head;
  }
}

bool CommandRuleIndex::CandidateChains(const LanguageContext& context, Chains& chains, size_t& count) const {
  const ParserState& p = context.parser;
  Packer whole;
  if (!whole.Append(p.commandKey)) return false;
  count = 0;
  chains[count++] = otherKeys_;
  chains[count++] = HeadOf(whole.key());
  const KeyParts parts = SplitKey(p.commandKey);
  std::array<std::string_view, 4> forms1, forms2;
  const size_t count1 = ObjectForms(context.state, parts.object1, p.ObjectItem(1), forms1);
  const size_t count2 = ObjectForms(context.state, parts.object2, p.ObjectItem(2), forms2);
  for (size_t i = 0; i < count1; ++i) {
    for (size_t j = 0; j < count2; ++j) {
      Packer form;
      form.Append(parts.verb);
      form.Append(forms1[i]);
      form.Append(parts.preposition);
      if (form.Append(forms2[j])) chains[count++] = HeadOf(form.key());
    }
  }
  return true;
}

}  // namespace orlimond::language
