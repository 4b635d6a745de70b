/*
 * Picks the command rule a parsed sentence selects and runs it, and evaluates automatic rules. A
 * rule is chosen when one of its keys matches the command key, exactly apart from letter case or
 * through a hre/inv/any wildcard, and its conditions, typed-code test and visited-room tests all
 * hold; the first such rule in file order wins. FindCommandRule walks only a CommandRuleIndex's
 * candidates when the index fits the compiled rules, and otherwise scans every rule. Compiled
 * rules come from the context or are compiled afresh, so ExecuteSentence passes them down. Two
 * probes move a copied state through each room to report alternative exits and the directions
 * whose firing rule does not move the player.
 */
#include "language/rules.h"

#include <algorithm>
#include <array>

#include "world/engine_codes.h"
#include "world/tagged_line.h"
#include "language/actions.h"
#include "language/conditions.h"
#include "language/rule_index.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

using world::GameState;
using text::EqualsIgnoringCase;
using text::StartsWithIgnoringCase;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool WildcardMatches(const LanguageContext& context, const CompiledRule& rule, const RuleKey& key) {
  const ParserState& p = context.parser;
  // Needs a wildcard-flagged key and a rule whose line verb is the sentence's verb code.
  if (rule.lineVerb != p.verbCode || !key.wildcard) return false;
  const KeyParts sentence = SplitKey(p.commandKey);
  // Example: sentence key "01012345678", key object 1 "hre", key text "010hre45678", first item in
  // the current room: object 1 becomes "hre" and the parts rebuild the text.
  const std::string_view object1 = ObjectPart(context.state, key.object1, sentence.object1, p.ObjectItem(1));
  const std::string_view object2 = ObjectPart(context.state, key.object2, sentence.object2, p.ObjectItem(2));
  // The key equals verb, object 1, preposition and object 2 put together.
  std::string_view rest = key.text;
  for (std::string_view part : {sentence.verb, object1, sentence.preposition, object2}) {
    if (!StartsWithIgnoringCase(rest, part)) return false;
    rest.remove_prefix(part.size());
  }
  // Text left after the four parts fails the match.
  return rest.empty();
}

// A command key is made of digits, and a digit has no other letter case: a key that differs
// from it in a digit is not compared further.
bool SameKey(std::string_view key, std::string_view commandKey) {
  if (key.size() != commandKey.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    // Example: "010hre" and "010HRE" reach the full comparison and match; "010" and "011" stop at
    // the last character.
    if (key[i] != commandKey[i] && (IsDigit(key[i]) || IsDigit(commandKey[i]))) return false;
  }
  return EqualsIgnoringCase(key, commandKey);
}

bool IsCodeCharacter(char c) { return c >= '0' && c <= ':'; }

bool LengthHolds(char comparison, size_t length, size_t wanted) {
  if (comparison == '=') return length == wanted;
  if (comparison == '>') return length > wanted;
  // Any comparison other than '=' or '>' tests for less than.
  return length < wanted;
}

bool Numeric(std::string_view code) {
  for (char c : code) {
    if (!IsCodeCharacter(c)) return false;
  }
  // An empty code counts as numeric.
  return true;
}

// Steps 2 to 4 of the search, for a rule whose key matches.
bool RuleFires(LanguageContext& context, const CompiledRule& rule) {
  // && stops at the first false, so the typed code is worked out only once the conditions hold.
  return ConditionsHold(context.state, rule, context.parser.carriedMark) && TypedCodeHolds(context.parser, rule.code) &&
         VisitTestsHold(context.state, rule, true);
}

// The context's compiled rules, or rules compiled into `local` when it has none.
const CompiledRules& RulesOf(const LanguageContext& context, std::optional<CompiledRules>& local) {
  if (context.rules != nullptr) return *context.rules;
  // The reference points into `local`, so it lives only as long as the caller's optional.
  local = CompileRules(context.state);
  return *local;
}

}  // namespace

bool KeyMatches(const LanguageContext& context, const CompiledRule& rule) {
  if (!rule.canMatch) return false;
  const std::string_view commandKey = context.parser.commandKey;
  for (const RuleKey& key : rule.keys) {
    if (SameKey(key.text, commandKey) || WildcardMatches(context, rule, key)) return true;
  }
  return false;
}

std::string TypedCode(const ParserState& p) {
  static constexpr std::array<std::string_view, 7> kCodeWords{"code", "number", "numbers", "password", "combination", "word", "with"};
  const SentenceWords& s = p.sentence;
  auto word = [&s](int i) -> std::string { return i >= 0 && i <= s.last ? s.words[static_cast<size_t>(i)] : std::string(); };
  std::string code;
  // The word after the verb, or the one after that when it is classed "*particle" or "*adj";
  // word() gives "" past the last word.
  if (p.verbCode > world::kLastPlainVerb && p.verbPosition != s.last) {
    const int next = p.verbPosition + 1;
    const std::string_view nextClass = s.classes[static_cast<size_t>(next)];
    code = nextClass == "*particle" || nextClass == "*adj" ? word(next + 1) : word(next);
  }
  // A code word overrides that, the last one winning; i stays below s.last, so word(i + 1) exists.
  // Example: "type code 4916" gives "4916".
  for (int i = p.verbPosition + 1; i < s.last; ++i) {
    for (std::string_view codeWord : kCodeWords) {
      if (EqualsIgnoringCase(s.words[static_cast<size_t>(i)], codeWord)) code = word(i + 1);
    }
  }
  // "enter 4916", "press 1703": a number after any verb is the code.
  for (int i = p.verbPosition + 1; i <= s.last && code.empty(); ++i) {
    const std::string& w = s.words[static_cast<size_t>(i)];
    // The first all-digit word wins.
    if (!w.empty() && std::all_of(w.begin(), w.end(), IsDigit)) code = w;
  }
  // Quoted text overrides every other source.
  if (!p.quotedText.empty()) code = p.quotedText;
  return code;
}

bool TypedCodeHolds(const ParserState& parser, const CodeTest& test) {
  switch (test.kind) {
    case CodeTestKind::None:
    case CodeTestKind::AnyText: return true;
    case CodeTestKind::Never: return false;
    case CodeTestKind::Numeric: return Numeric(TypedCode(parser));
    case CodeTestKind::NumericLength: {
      const std::string code = TypedCode(parser);
      return Numeric(code) && LengthHolds(test.comparison, code.size(), test.length);
    }
    case CodeTestKind::TextLength: return LengthHolds(test.comparison, TypedCode(parser).size(), test.length);
    case CodeTestKind::Equals: return EqualsIgnoringCase(test.text, TypedCode(parser));
  }
  // A kind outside the listed values fails.
  return false;
}

bool VisitTestsHold(const GameState& state, const CompiledRule& rule, bool outcome) {
  // Takes the previous outcome so it can follow ConditionsHold; false passes straight through.
  if (!outcome) return false;
  auto visited = [&state](int room) {
    // A room outside 0 to RoomCount counts as unvisited: a visited test on it fails, a not-visited
    // test passes.
    if (room < 0 || room > state.RoomCount()) return false;
    const int mark = state.rooms[static_cast<size_t>(room)].visit;
    return mark == world::kEntered || mark == world::kLeft;
  };
  if (rule.testVisited && !visited(rule.visitedRoom)) return false;
  if (rule.testNotVisited && visited(rule.notVisitedRoom)) return false;
  return true;
}

std::optional<size_t> FindCommandRuleInFileOrder(LanguageContext& context) {
  std::optional<CompiledRules> local;
  const auto& rules = RulesOf(context, local).command;
  for (size_t i = 0; i < rules.size(); ++i) {
    if (KeyMatches(context, rules[i]) && RuleFires(context, rules[i])) return i;
  }
  return std::nullopt;
}

std::optional<size_t> FindCommandRule(LanguageContext& context) {
  const CommandRuleIndex* index = context.ruleIndex;
  std::optional<CompiledRules> local;
  const auto& rules = RulesOf(context, local).command;
  // The file-order scan answers when there is no index or its rule count differs.
  if (index == nullptr || index->ruleCount() != rules.size()) return FindCommandRuleInFileOrder(context);
  std::optional<size_t> found;
  // Candidates come in ascending order and include every key match, so stopping at the first that
  // fires gives the file-order scan's rule.
  index->ForEachCandidate(context, [&](size_t i) {
    if (KeyMatches(context, rules[i]) && RuleFires(context, rules[i])) found = i;
    return found.has_value();
  });
  return found;
}

bool ExecuteSentence(LanguageContext& context, BuiltInCommands& builtIns) {
  GameState& state = context.state;
  context.parser.reply.clear();
  std::optional<CompiledRules> local;
  const CompiledRules& rules = RulesOf(context, local);
  // The copy carries the compiled rules so FindCommandRule does not compile them again.
  LanguageContext withRules = context;
  withRules.rules = &rules;
  const std::optional<size_t> rule = FindCommandRule(withRules);
  if (state.IsItem(world::kCommandCounterItem)) {
    // The item's location serves as a counter of every sentence, matched or not, raised before any
    // action runs; the long sum cannot overflow int before Clamp16.
    int& counter = state.items[world::kCommandCounterItem].location;
    counter = world::Clamp16(static_cast<long>(counter) + 1);
  }
  if (rule) {
    CommandRuleActions(context, rules.command[*rule]);
  } else {
    builtIns.Dispatch(context);
  }
  return rule.has_value();
}

std::vector<int> AlternativeExitsOfRooms(const world::GameState& state, const CompiledRules& rules) {
  // Indexed by room number from 1; a negative room count still gives one slot.
  std::vector<int> alternatives(static_cast<size_t>(std::max(state.RoomCount(), 0)) + 1, 0);
  GameState probe = state;
  bool carriedMark = false;
  for (int room = 1; room <= state.RoomCount(); ++room) {
    probe.currentRoom = room;
    for (const CompiledRule& rule : rules.automatic) {
      // Only a rule's first AltExits action is read.
      const auto action = std::find_if(rule.actions.begin(), rule.actions.end(),
                                       [](const Action& a) { return a.kind == ActionKind::AltExits; });
      if (action == rule.actions.end()) continue;
      if (VisitTestsHold(probe, rule, ConditionsHold(probe, rule, carriedMark))) {
        // Later rules overwrite earlier ones; a room where none holds keeps 0.
        alternatives[static_cast<size_t>(room)] = action->number;
      }
    }
  }
  return alternatives;
}

std::vector<std::array<bool, 13>> RuledOutWaysOfRooms(const LanguageContext& context) {
  const world::GameState& state = context.state;
  std::vector<std::array<bool, 13>> ruledOut(static_cast<size_t>(std::max(state.RoomCount(), 0)) + 1, std::array<bool, 13>{});
  GameState probe = state;
  ParserState parser;
  // A fresh parser on a copied state, sharing the lexicon, host, index and compiled rules.
  LanguageContext probing{probe, context.lexicon, parser, context.host, context.ruleIndex, context.rules};
  std::optional<CompiledRules> local;
  const auto& rules = RulesOf(probing, local).command;
  for (int room = 1; room <= state.RoomCount(); ++room) {
    probe.currentRoom = room;
    for (int way = 1; way <= 12; ++way) {
      // Way 3 gives kGoNorthKey + 2; way 12 gives kGoInKey + 1.
      const int code = way <= 10 ? world::kGoNorthKey + way - 1 : world::kGoInKey + way - 11;
      parser.commandKey = std::to_string(code);
      parser.verbCode = code;
      const std::optional<size_t> rule = FindCommandRule(probing);
      // A way with no firing rule stays open.
      if (!rule) continue;
      const bool moves = std::any_of(rules[*rule].actions.begin(), rules[*rule].actions.end(), [](const Action& a) {
        return std::any_of(a.changes.begin(), a.changes.end(),
                           [](const Change& c) { return c.kind == ChangeKind::PlayerTo || c.kind == ChangeKind::PreviousRoom; });
      });
      // Ruled out when no action of the firing rule has a PlayerTo or PreviousRoom change.
      ruledOut[static_cast<size_t>(room)][static_cast<size_t>(way)] = !moves;
    }
  }
  return ruledOut;
}

void RunAutomaticRules(LanguageContext& context) {
  GameState& state = context.state;
  // Reset first, so these hold only what this pass's rules set.
  state.altPicture = 0;
  state.altDescription = 0;
  state.altExits = 0;
  state.dark = false;
  std::optional<CompiledRules> local;
  for (const CompiledRule& rule : RulesOf(context, local).automatic) {
    bool outcome = ConditionsHold(state, rule, context.parser.carriedMark);
    outcome = VisitTestsHold(state, rule, outcome);
    if (outcome) AutomaticRuleActions(context, rule);
    // Checked after each rule, so once the victory screen shows, the remaining rules do not run.
    if (context.host.VictoryScreenShown()) break;
  }
}

}  // namespace orlimond::language
