/*
 * Turns the noun phrases of a parsed sentence into item numbers. ResolveObjects resets every
 * slot's result and runs a SlotResolver for each of up to three slots. The resolver gathers
 * candidate items whose lines carry the phrase's nouns, rules out those that fail its adjectives,
 * or puts a pronoun's referent in their place. It then accepts candidates pass by pass by where
 * they lie, and the first slot's passes depend on the verb code. The candidate list and pronoun
 * referents live in ParserState, so they carry over to the next sentence's pronouns. Items found
 * here, carried or worn become familiar.
 */
#include "language/noun_phrases.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "world/engine_codes.h"
#include "world/game_state.h"
#include "world/item_names.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

using world::GameState;
using text::ContainsIgnoringCase;
using text::EqualsIgnoringCase;

// Letter case is ignored, so "BOXES" ends with "es"; a word shorter than the ending never does.
bool EndsWith(std::string_view word, std::string_view ending) {
  return word.size() >= ending.size() && EqualsIgnoringCase(word.substr(word.size() - ending.size()), ending);
}

// Only these whole phrases count as pronouns, letter case ignored; a longer phrase such as "it
// all" does not.
bool IsPronounPhrase(std::string_view phrase) {
  for (std::string_view pronoun : {"them", "it", "him", "her", "there"}) {
    if (EqualsIgnoringCase(phrase, pronoun)) return true;
  }
  return false;
}

// The referent a pronoun stands for, 0 when neither referent fits.
int PronounReferent(const GameState& state, const ParserState& p, std::string_view pronoun) {
  // An item fits by the tags of its line: "him" and "her" need a singular item with "psn:m" or
  // "psn:f", "them" any item with "plu:1", and every other pronoun a singular item with neither
  // person tag; numbers that are not items never fit.
  auto fits = [&](int item) {
    if (!state.IsItem(item)) return false;
    std::string_view line = state.ItemLine(item);
    const bool plural = ContainsIgnoringCase(line, "plu:1");
    if (EqualsIgnoringCase(pronoun, "him")) return !plural && ContainsIgnoringCase(line, "psn:m");
    if (EqualsIgnoringCase(pronoun, "her")) return !plural && ContainsIgnoringCase(line, "psn:f");
    if (EqualsIgnoringCase(pronoun, "them")) return plural;
    return !plural && !ContainsIgnoringCase(line, "psn:m") && !ContainsIgnoringCase(line, "psn:f");
  };
  // Referent 1, the first object of the last sentence, is tried before referent 2, so "take it"
  // after "put the lamp in the box" gives the lamp when both fit.
  for (int n : {1, 2}) {
    if (fits(p.pronounReferents[static_cast<size_t>(n)])) return p.pronounReferents[static_cast<size_t>(n)];
  }
  // "give him the coffee" with nobody named yet: the only man (or woman) in the room.
  if (!EqualsIgnoringCase(pronoun, "him") && !EqualsIgnoringCase(pronoun, "her")) return 0;
  // A second fitting person in the room makes the pronoun unclear, so the scan returns 0 there
  // rather than pick either.
  int person = 0;
  for (int item = 1; item <= state.ItemCount(); ++item) {
    if (state.items[static_cast<size_t>(item)].location != state.currentRoom || !fits(item)) continue;
    if (person != 0) return 0;
    person = item;
  }
  return person;
}

// One place a candidate may be in: holds gets the verb code, the item's location, its seen state
// and the current room, and word becomes the slot's scope when it holds.
struct ScopeTest {
  bool (*holds)(int code, int location, int seen, int room);
  const char* word;
};

using world::FromVerbGroup;
using world::InVerbGroups;
using world::kDropGroup;
using world::kExamineGroup;
using world::kTakeGroup;
using world::kTakeOffGroup;
using world::kWearGroup;

using Pass = std::vector<ScopeTest>;

// Where slot 1 looks, pass by pass; each runs only while nothing has been accepted.
const std::vector<Pass>& FirstSlotPasses() {
  // Each row is a pass, and the verb code decides which of its tests can hold; a take-group verb
  // looks in the room, then the inventory, then the worn clothes, and a take-off verb looks in the
  // worn clothes, the inventory, then the room. Built once and shared by every resolver.
  static const std::vector<Pass> passes{
      {{[](int c, int l, int, int r) { return InVerbGroups(c, kTakeGroup, kTakeGroup) && l == r; }, "here"},
       {[](int c, int l, int, int) { return InVerbGroups(c, kDropGroup, kWearGroup) && l == world::kCarried; }, "inv"},
       {[](int c, int l, int, int) { return InVerbGroups(c, kTakeOffGroup, kTakeOffGroup) && l == world::kWorn; }, "worn"}},
      {{[](int c, int l, int, int) { return InVerbGroups(c, kTakeGroup, kTakeGroup) && l == world::kCarried; }, "inv"},
       {[](int c, int l, int, int r) { return FromVerbGroup(c, kDropGroup) && l == r; }, "here"},
       {[](int c, int l, int, int) { return InVerbGroups(c, kTakeOffGroup, kTakeOffGroup) && l == world::kCarried; }, "inv"}},
      {{[](int c, int l, int, int) { return InVerbGroups(c, kTakeGroup, kTakeGroup) && l == world::kWorn; }, "worn"},
       {[](int c, int l, int, int) { return FromVerbGroup(c, kDropGroup) && l == world::kWorn; }, "worn"},
       {[](int c, int l, int, int r) { return InVerbGroups(c, kTakeOffGroup, kTakeOffGroup) && l == r; }, "here"}},
  };
  return passes;
}

// Slots 2 and 3 look in the inventory, the room and the worn clothes, whatever the verb.
const std::vector<Pass>& LaterSlotPasses() {
  // The order matters: later passes run only while nothing is accepted, so a carried item shadows
  // a same-named one in the room.
  static const std::vector<Pass> passes{
      {{[](int, int l, int, int) { return l == world::kCarried; }, "inv"}},
      {{[](int, int l, int, int r) { return l == r; }, "here"}},
      {{[](int, int l, int, int) { return l == world::kWorn; }, "worn"}},
  };
  return passes;
}

// Met but not here, carried or worn; and never met.
const std::vector<Pass>& ClosingPasses() {
  // These run after every other pass, so an item met elsewhere is reported only when nothing here,
  // carried or worn matched, and an unmet one only when no met one did.
  static const std::vector<Pass> passes{
      {{[](int, int l, int s, int r) { return l != r && l != world::kCarried && l != world::kWorn && s != world::kNeverNoticed; },
        "elsewhere"}},
      {{[](int, int, int s, int) { return s == world::kNeverNoticed; }, "notfound"}},
  };
  return passes;
}

// Resolves one object slot in the shared ParserState candidate list; each Run starts by emptying
// that list, so slots are resolved one after another.
class SlotResolver {
 public:
  SlotResolver(LanguageContext& context, ObjectSlot& slot) : context_(context), p_(context.parser), slot_(slot) {}

  void Run(bool firstSlot) {
    // Only the count is reset: entry 0 keeps the last phrase's first candidate, which
    // ResolvePronoun needs.
    p_.candidateCount = 0;
    if (!CollectCandidates()) {
      slot_.scope = "nonexistent noun";
      return;
    }
    RuleOutByAdjectives();
    // A pronoun phrase has no nouns, so it arrives with no candidates and its referent becomes the
    // only one.
    if (IsPronounPhrase(slot_.phrase) && !ResolvePronoun()) {
      slot_.scope = "UnclearPronounReference";
      return;
    }
    std::vector<int> accepted;
    if (firstSlot) {
      const auto& passes = FirstSlotPasses();
      RunPass(passes[0], accepted);
      // This extra pass runs only after the first pass accepted something, and it adds to that
      // result. Room items pass for verb codes that InVerbGroups accepts for kExamineGroup and
      // kWearGroup, which can make the slot ambiguous.
      if (!accepted.empty()) RunPass({{[](int c, int l, int, int r) { return InVerbGroups(c, kExamineGroup, kWearGroup) && l == r; }, "here"}}, accepted);
      for (size_t i = 1; i < passes.size(); ++i) RunPassWhileEmpty(passes[i], accepted);
    } else {
      for (const Pass& pass : LaterSlotPasses()) RunPassWhileEmpty(pass, accepted);
    }
    for (const Pass& pass : ClosingPasses()) RunPassWhileEmpty(pass, accepted);

    slot_.found = !accepted.empty();
    // An item may be accepted more than once (a phrase with two matching nouns adds it twice, and
    // the extra pass can take it again), so ambiguity is judged by the first two accepted entries
    // only; accepted 5, 5 gives item 5.
    slot_.ambiguous = accepted.size() > 1 && accepted[0] != accepted[1];
    slot_.choices.clear();
    if (slot_.ambiguous) {
      for (int item : accepted) {
        if (std::find(slot_.choices.begin(), slot_.choices.end(), item) == slot_.choices.end()) slot_.choices.push_back(item);
      }
    }
    // An ambiguous slot keeps item 0, except for kGoToVerb, which takes the first accepted item.
    if (!slot_.ambiguous || p_.verbCode == world::kGoToVerb) slot_.item = accepted.empty() ? 0 : accepted[0];
  }

 private:
  const SentenceWords& Words() const { return p_.sentence; }

  // Returns false when the phrase has nouns and the lexicon knows none of them.
  bool CollectCandidates() {
    std::vector<std::string> forms;
    bool hasNoun = false;
    // Only words classed as nouns, from the phrase's first word to its head, count; a word ending
    // in "s" is tried as typed, then through Singular, e.g. "boxes" then "box".
    for (int i = slot_.firstPosition; i <= slot_.headPosition; ++i) {
      if (Words().classes[static_cast<size_t>(i)] != "*n") continue;
      hasNoun = true;
      const std::string& word = Words().words[static_cast<size_t>(i)];
      auto form = CanonicalForm(context_.lexicon, word, "*n");
      if (!form && EndsWith(word, "s")) form = CanonicalForm(context_.lexicon, Singular(word), "*n");
      if (form) forms.push_back(std::move(*form));
    }
    // A phrase without any noun, such as a pronoun, returns true with no candidates.
    if (hasNoun && forms.empty()) return false;
    const GameState& state = context_.state;
    for (int item = 1; item <= state.ItemCount(); ++item) {
      for (const std::string& form : forms) {
        // The list holds the first forty matches in item order; later items are not added.
        if (p_.candidateCount == kMaxCandidates) return true;
        // An item is added once for each of the phrase's forms it carries, so it may appear twice.
        if (ItemHasNoun(state.ItemLine(item), form)) p_.candidates[static_cast<size_t>(p_.candidateCount++)] = {item, true};
      }
    }
    return true;
  }

  // Each adjective of the phrase must be borne out by the item's "adj=" tag or its indefinite
  // name; one failing adjective marks the candidate invalid, and every pass then skips it.
  void RuleOutByAdjectives() {
    struct Adjective {
      std::string typed;
      std::optional<std::string> form;
    };
    std::vector<Adjective> adjectives;
    for (int i = slot_.firstPosition; i <= slot_.headPosition; ++i) {
      if (Words().classes[static_cast<size_t>(i)] != "*adj") continue;
      const std::string& word = Words().words[static_cast<size_t>(i)];
      adjectives.push_back({word, CanonicalForm(context_.lexicon, word, "*adj")});
    }
    if (adjectives.empty()) return;
    for (int c = 0; c < p_.candidateCount; ++c) {
      Candidate& candidate = p_.candidates[static_cast<size_t>(c)];
      std::string_view line = context_.state.ItemLine(candidate.item);
      const std::string name = world::IndefiniteName(context_.state, candidate.item);
      std::string remembered;
      for (const Adjective& adjective : adjectives) {
        // An adjective the lexicon gives no form for is tested with the form of an earlier
        // adjective, if any, besides its own typed text.
        if (adjective.form) remembered = *adjective.form;
        const bool passes = ContainsIgnoringCase(line, "adj=" + remembered) || ContainsIgnoringCase(name, remembered) ||
                            ContainsIgnoringCase(name, adjective.typed);
        if (!passes) candidate.valid = false;
      }
    }
  }

  // The referent becomes the only candidate; false when none fits.
  bool ResolvePronoun() {
    // Entry 0 is left over from an earlier phrase; when it holds no item, the pronoun cannot be
    // resolved. ResolveObjects empties it before a sentence whose first slot is not a pronoun.
    if (p_.candidates[0].item == 0) return false;
    // "there" is resolved as "it", and the slot's phrase is changed to match.
    if (EqualsIgnoringCase(slot_.phrase, "there")) slot_.phrase = "it";
    const int referent = PronounReferent(context_.state, p_, slot_.phrase);
    if (referent == 0) return false;
    p_.candidates[0] = {referent, true};
    p_.candidateCount = 1;
    return true;
  }

  void RunPassWhileEmpty(const Pass& pass, std::vector<int>& accepted) {
    if (accepted.empty()) RunPass(pass, accepted);
  }

  void RunPass(const Pass& pass, std::vector<int>& accepted) {
    const GameState& state = context_.state;
    for (int c = 0; c < p_.candidateCount; ++c) {
      const Candidate& candidate = p_.candidates[static_cast<size_t>(c)];
      // Candidates ruled out by adjectives, and numbers that are not items, are skipped.
      if (!candidate.valid || !state.IsItem(candidate.item)) continue;
      const world::ItemState& record = state.items[static_cast<size_t>(candidate.item)];
      // Each candidate takes the first test of the pass that holds, and the slot's scope word is
      // that of the last candidate accepted.
      for (const ScopeTest& test : pass) {
        if (test.holds(p_.verbCode, record.location, record.seen, state.currentRoom)) {
          accepted.push_back(candidate.item);
          slot_.scope = test.word;
          break;
        }
      }
    }
  }

  LanguageContext& context_;
  ParserState& p_;
  ObjectSlot& slot_;
};

}  // namespace

// "berries" gives "berry"; "boxes", "classes" and "torches" lose "es"; any other final "s" goes,
// so "keys" gives "key".
std::string Singular(std::string_view word) {
  std::string singular(word);
  if (EndsWith(word, "ies")) {
    singular.resize(singular.size() - 3);
    return singular + "y";
  }
  for (std::string_view ending : {"sses", "xes", "oes", "ches", "shes"}) {
    if (EndsWith(word, ending)) {
      singular.resize(singular.size() - 2);
      return singular;
    }
  }
  if (EndsWith(word, "s")) singular.pop_back();
  return singular;
}

bool ItemHasNoun(std::string_view line, std::string_view noun) {
  // Every item is tried for every noun of a phrase: look for the "=" of "nou=" and check
  // the three letters and the separator in front of it.
  for (size_t equals = line.find('='); equals != std::string_view::npos; equals = line.find('=', equals + 1)) {
    // Four characters must stand before "=" so that line[equals - 4] exists; in "x/nou=lamp/" the
    // "=" at 5 has "/" at 1 and "nou" at 2.
    if (equals < 4 || (line[equals - 4] != '/' && line[equals - 4] != ':')) continue;
    if (!EqualsIgnoringCase(line.substr(equals - 3, 3), "nou")) continue;
    const std::string_view rest = line.substr(equals + 1);
    // The noun need only begin the value, so noun "lamp" also matches "nou=lamps".
    if (rest.size() >= noun.size() && text::StartsWithIgnoringCase(rest, noun)) return true;
  }
  return false;
}

void ResolveObjects(LanguageContext& context) {
  ParserState& p = context.parser;
  GameState& state = context.state;
  // The reset below covers every slot, so slots past the cut report nothing found.
  if (p.objectCount > kResolvedObjects) p.objectCount = kResolvedObjects;
  for (ObjectSlot& slot : p.slots) {
    slot.item = 0;
    slot.scope.clear();
    slot.found = false;
    slot.ambiguous = false;
    slot.choices.clear();
  }
  // Entry 0 of the candidate list carries a pronoun over from the last sentence. Any other first
  // phrase empties it, so a later pronoun can reach only an item matched by this sentence's
  // phrases.
  if (!IsPronounPhrase(p.slots[1].phrase)) p.candidates[0] = {};
  for (int n = 1; n <= p.objectCount; ++n) SlotResolver(context, p.slots[static_cast<size_t>(n)]).Run(n == 1);

  // Referent 1 is always replaced, by 0 when nothing was resolved. Referent 2 becomes 0 after one
  // object, and is kept only by a sentence with no objects.
  p.pronounReferents[1] = p.ObjectItem(1);
  if (p.objectCount == 1) p.pronounReferents[2] = 0;
  if (p.objectCount >= 2) p.pronounReferents[2] = p.ObjectItem(2);
  for (int n = 1; n <= p.objectCount; ++n) {
    const ObjectSlot& slot = p.slots[static_cast<size_t>(n)];
    // Only items resolved within reach become familiar; "elsewhere" and "notfound" leave the seen
    // state as it was.
    if (slot.item > 0 && state.IsItem(slot.item) && (slot.scope == "here" || slot.scope == "inv" || slot.scope == "worn")) {
      state.items[static_cast<size_t>(slot.item)].seen = world::kFamiliar;
    }
  }
}

}  // namespace orlimond::language
