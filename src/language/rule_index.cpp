/*
 * Narrows the command rules a sentence could select by packing keys into 64-bit numbers and
 * keeping linked chains of rule numbers for each. The constructor walks the rules from last to
 * first, grouping every key by its packed first three characters, and sends keys that cannot pack
 * to otherKeys_; because Add prepends, each chain ends up in ascending rule order. CandidateChains
 * indexes a verb part's whole keys the first time a sentence needs them, then gathers the chains
 * for the sentence's own key and for each wildcard spelling its objects allow. All chains share
 * one posting numbering: postings read from a load image come first, then those appended here, and
 * each posting links only to an older one.
 */
#include "language/rule_index.h"

#include <bit>

#include "text/letter_case.h"

namespace orlimond::language {
namespace {

// ObjectPart returns these very views, so ObjectForms can tell a wildcard from the digits it
// passed in.
constexpr std::array<std::string_view, 3> kWildcards{"hre", "inv", "any"};
// Twelve five-bit characters fill bits 0 to 59, leaving bits 60 to 63 for a length of at most 12.
constexpr size_t kMaxPackedLength = 12;

// Characters [from, from + count) of the key when it is longer than `needs`, else empty.
std::string_view Part(std::string_view key, size_t needs, size_t from, size_t count) {
  // A key no longer than `needs` gives an empty part, and substr clips `count` at the key's end.
  if (key.size() <= needs || from >= key.size()) return {};
  return key.substr(from, count);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A digit as Packer codes it.
uint64_t DigitCode(char c) { return static_cast<uint64_t>(c - '0') + 1; }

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
    // Code 0 marks a character that cannot pack; once ok_ is false it is never set back.
    if (code == 0 || length_ == kMaxPackedLength) {
      ok_ = false;
    } else {
      // Character n takes bits 5n to 5n+4, so "010" packs as 1 | 2<<5 | 1<<10.
      key_ |= static_cast<uint64_t>(code) << (5 * length_++);
    }
  }
  bool ok() const { return ok_; }
  // With the length, "010" becomes 1 | 2<<5 | 1<<10 | 3<<60, the same number the constructor's
  // three-digit shortcut builds.
  uint64_t key() const { return key_ | static_cast<uint64_t>(length_) << 60; }

 private:
  static unsigned CodeOf(char c) {
    if (IsDigit(c)) return static_cast<unsigned>(DigitCode(c));
    static constexpr std::string_view kLetters = "hreinvay";
    // Only ASCII capitals are folded; h, r, e, i, n, v, a, y get codes 11 to 18, after the ten
    // digit codes.
    const size_t letter = kLetters.find(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return letter == std::string_view::npos ? 0 : static_cast<unsigned>(letter) + 11;
  }
  uint64_t key_ = 0;
  size_t length_ = 0;
  bool ok_ = true;
};

// The top bits of the product depend on every bit of the key.
size_t SlotNumber(uint64_t key, size_t mask) {
  // The size is a power of two and mask is the size minus one, so the shift keeps log2(size) top
  // bits: with 256 slots, the top 8.
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - std::bit_width(mask)));
}

// The forms an object's part of the key can take: its digits, and each wildcard it satisfies.
size_t ObjectForms(const world::GameState& state, std::string_view digits, int item,
                   std::array<std::string_view, 4>& forms) {
  size_t count = 0;
  forms[count++] = digits;
  for (std::string_view wildcard : kWildcards) {
    const std::string_view form = ObjectPart(state, wildcard, digits, item);
    // Compared by position, not text, because ObjectPart hands back the digits view itself when
    // the wildcard does not apply; at most four forms result.
    if (form.data() != digits.data() || form.size() != digits.size()) forms[count++] = form;
  }
  return count;
}

}  // namespace

KeyParts SplitKey(std::string_view key) {
  // Example: "01012345678" gives verb "010", object 1 "123", preposition "45", object 2 "678"; a
  // 5-character key has an empty object 1.
  return {Part(key, 0, 0, 3), Part(key, 5, 3, 3), Part(key, 7, 6, 2), Part(key, 10, 8, 3)};
}

std::string_view ObjectPart(const world::GameState& state, std::string_view linePart, std::string_view keyPart,
                            int item) {
  // An absent or non-item object satisfies no wildcard.
  if (item <= 0 || !state.IsItem(item)) return keyPart;
  const int location = state.items[static_cast<size_t>(item)].location;
  const bool here = location == state.currentRoom;
  const bool carried = location == world::kCarried;
  if (text::EqualsIgnoringCase(linePart, "hre") && here) return kWildcards[0];
  if (text::EqualsIgnoringCase(linePart, "inv") && carried) return kWildcards[1];
  if (text::EqualsIgnoringCase(linePart, "any") && (here || carried)) return kWildcards[2];
  return keyPart;
}

// Twice the expected count plus two, rounded up to a power of two: 64 expected gives 256 slots, at
// least two in any case.
CommandRuleIndex::Table::Table(size_t expected) : slots_(std::bit_ceil(2 * expected + 2)) {}

uint32_t& CommandRuleIndex::Table::Insert(uint64_t key) {
  // Grows before the table could pass half full, even when the key exists, so every probe meets an
  // empty slot.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = SlotNumber(key, mask);; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (!slot.used) {
      slot = {key, kEnd, true};
      ++used_;
      // A new key's value is kEnd, which is how callers tell it is new; the reference dies at the
      // next growing Insert.
      return slot.value;
    }
    if (slot.key == key) return slot.value;
  }
}

const uint32_t* CommandRuleIndex::Table::Find(uint64_t key) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = SlotNumber(key, mask);; i = (i + 1) & mask) {
    // No slot is ever emptied, so an unused slot proves the key absent.
    if (!slots_[i].used) return nullptr;
    if (slots_[i].key == key) return &slots_[i].value;
  }
}

void CommandRuleIndex::Table::Grow() {
  // The old keys are distinct, so reinsertion only looks for a free slot and used_ stays the same.
  std::vector<Slot> old(2 * slots_.size());
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    size_t i = SlotNumber(slot.key, mask);
    while (slots_[i].used) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

CommandRuleIndex::CommandRuleIndex(std::shared_ptr<const world::World> world) : world_(std::move(world)) {
  const text::LineList& rules = world_->commandRules;
  // Built from the last rule back, so each chain runs in file order. Neighbouring keys mostly
  // share their verb part, and most verb parts are three digits.
  uint64_t lastVerb = UINT64_MAX;
  // No packed key equals UINT64_MAX, since its length field is at most 12, so the first key always
  // looks its verb part up.
  uint32_t lastNumber = kEnd;
  for (size_t rule = rules.size(); rule-- > 0;) {
    const std::string_view line = rules[rule];
    // The key list is the text before the first '/', keys split by ':'; without '/' the whole line
    // is keys.
    const std::string_view list = line.substr(0, line.find('/'));
    for (size_t start = 0;;) {
      const size_t end = std::min(list.find(':', start), list.size());
      uint64_t verb = 0;
      bool packs = true;
      // line and list share their start, so indexing line here reads the key list.
      if (end - start >= 3 && IsDigit(line[start]) && IsDigit(line[start + 1]) && IsDigit(line[start + 2])) {
        verb = DigitCode(line[start]) | DigitCode(line[start + 1]) << 5 | DigitCode(line[start + 2]) << 10 | uint64_t{3} << 60;
      } else {
        Packer part;
        // A key shorter than three packs with its own length, so "01" and "010" are different verb
        // parts.
        packs = part.Append(list.substr(start, std::min<size_t>(end - start, 3)));
        verb = part.key();
      }
      if (!packs) {
        Add(otherKeys_, static_cast<uint32_t>(rule));
      } else {
        // Neighbouring keys with the same verb part skip the table lookup.
        if (verb != lastVerb) {
          uint32_t& number = verbNumbers_.Insert(verb);
          if (number == kEnd) {
            number = static_cast<uint32_t>(verbs_.size());
            verbs_.emplace_back();
          }
          lastVerb = verb;
          lastNumber = number;
        }
        // Add drops a repeat of the rule just added, so a rule with several keys of one verb part
        // appears once.
        Add(verbs_[lastNumber].rules, static_cast<uint32_t>(rule));
      }
      if (end == list.size()) break;
      start = end + 1;
    }
  }
}

void CommandRuleIndex::IndexKeysOf(Verb& verb, uint64_t verbKey) const {
  std::vector<uint32_t> rules;
  // Collected in ascending order so the chain can be walked backwards.
  for (uint32_t at = verb.rules; at != kEnd; at = PostingAt(at).next) rules.push_back(PostingAt(at).rule);
  // From the last rule back, as the load; only the keys of this verb part.
  for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
    const std::string_view line = world_->commandRules[*rule];
    const std::string_view list = line.substr(0, line.find('/'));
    for (size_t start = 0;;) {
      const size_t end = std::min(list.find(':', start), list.size());
      const std::string_view key = list.substr(start, end - start);
      Packer part;
      part.Append(key.substr(0, 3));
      if (part.ok() && part.key() == verbKey) {
        Packer whole;
        // A key over 12 characters, or unpackable after its verb part, goes to oddKeys, which
        // every search of this verb part visits.
        if (whole.Append(key)) {
          Add(keys_.Insert(whole.key()), *rule);
        } else {
          Add(verb.oddKeys, *rule);
        }
      }
      if (end == list.size()) break;
      start = end + 1;
    }
  }
  verb.indexed = true;
}

uint32_t CommandRuleIndex::HeadOf(uint64_t key) const {
  const uint32_t* head = keys_.Find(key);
  return head == nullptr ? kEnd : *head;
}

void CommandRuleIndex::Add(uint32_t& head, uint32_t rule) const {
  // Rules arrive in descending order, so a repeated rule can only be the current head.
  if (head != kEnd && PostingAt(head).rule == rule) return;
  postings_.push_back({rule, head});
  // Numbers count mapped postings first, matching PostingAt.
  head = static_cast<uint32_t>(mapped_.size() + postings_.size() - 1);
}

bool CommandRuleIndex::CandidateChains(const LanguageContext& context, Chains& chains, size_t& count) const {
  const ParserState& p = context.parser;
  Packer whole;
  // An unpackable command key makes ForEachCandidate visit every rule.
  if (!whole.Append(p.commandKey)) return false;
  count = 0;
  chains[count++] = otherKeys_;
  const KeyParts parts = SplitKey(p.commandKey);
  Packer verbPart;
  // A prefix of a key that packed, so it packs too.
  verbPart.Append(parts.verb);
  const uint32_t* number = verbNumbers_.Find(verbPart.key());
  if (number == nullptr) return true;  // no rule has a key of this verb part
  Verb& verb = verbs_[*number];
  // Changes only mutable members, though this method is const.
  if (!verb.indexed) IndexKeysOf(verb, verbPart.key());
  chains[count++] = verb.oddKeys;
  chains[count++] = HeadOf(whole.key());
  std::array<std::string_view, 4> forms1, forms2;
  const size_t count1 = ObjectForms(context.state, parts.object1, p.ObjectItem(1), forms1);
  const size_t count2 = ObjectForms(context.state, parts.object2, p.ObjectItem(2), forms2);
  for (size_t i = 0; i < count1; ++i) {
    for (size_t j = 0; j < count2; ++j) {
      Packer form;
      form.Append(parts.verb);
      form.Append(forms1[i]);
      form.Append(parts.preposition);
      // Pairs longer than 12 characters are skipped; 3 fixed chains plus 4 by 4 pairs make
      // kMaxChains. Repeated chains are harmless, as the merge visits each rule once.
      if (form.Append(forms2[j])) chains[count++] = HeadOf(form.key());
    }
  }
  return true;
}

void CommandRuleIndex::WriteImage(text::ByteImageWriter& out) const {
  std::vector<uint64_t> verbKeys;
  std::vector<uint32_t> verbNumbers;
  for (const Table::Slot& slot : verbNumbers_.slots_) {
    if (!slot.used) continue;
    verbKeys.push_back(slot.key);
    verbNumbers.push_back(slot.value);
  }
  // Only each verb part's rules chain is kept; ReadImage leaves every verb unindexed, so keys_ and
  // oddKeys are rebuilt on demand.
  std::vector<uint32_t> verbRules;
  for (const Verb& verb : verbs_) verbRules.push_back(verb.rules);
  out.Number(world_->commandRules.size());
  out.Values(verbKeys);
  out.Values(verbNumbers);
  out.Values(verbRules);
  out.Number(otherKeys_);
  // Mapped first, then those made here, so each posting keeps its number when read back.
  std::vector<Posting> postings(mapped_.begin(), mapped_.end());
  postings.insert(postings.end(), postings_.begin(), postings_.end());
  out.Values(postings);
}

std::optional<CommandRuleIndex> CommandRuleIndex::ReadImage(std::shared_ptr<const world::World> world,
                                                            text::ByteImageReader& in) {
  CommandRuleIndex index(std::move(world), FromImage{});
  const uint64_t rules = in.Number();
  const auto verbKeys = in.Values<uint64_t>();
  const auto verbNumbers = in.Values<uint32_t>();
  const auto verbRules = in.Values<uint32_t>();
  const uint64_t otherKeys = in.Number();
  index.mapped_ = in.Values<Posting>();
  const size_t postings = index.mapped_.size();
  // Every chain runs to older postings only, so none can loop.
  auto isHead = [postings](uint64_t at) { return at == kEnd || at < postings; };
  if (!in.ok() || rules != index.ruleCount() || verbKeys.size() != verbNumbers.size() || !isHead(otherKeys)) {
    return std::nullopt;
  }
  for (size_t at = 0; at < postings; ++at) {
    const Posting& posting = index.mapped_[at];
    // A link must point strictly lower, so following next always reaches kEnd.
    if (posting.rule >= rules || (posting.next != kEnd && posting.next >= at)) return std::nullopt;
  }
  for (uint32_t head : verbRules) {
    if (!isHead(head)) return std::nullopt;
    index.verbs_.push_back({head, kEnd, false});
  }
  for (size_t i = 0; i < verbKeys.size(); ++i) {
    uint32_t& number = index.verbNumbers_.Insert(verbKeys[i]);
    // A key met twice, or a verb number without a rules chain, rejects the image.
    if (number != kEnd || verbNumbers[i] >= verbRules.size()) return std::nullopt;
    number = verbNumbers[i];
  }
  index.otherKeys_ = static_cast<uint32_t>(otherKeys);
  return index;
}

}  // namespace orlimond::language
