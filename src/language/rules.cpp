#include "language/rules.h"

#include <array>

#include "world/engine_codes.h"
#include "world/tagged_line.h"
#include "language/actions.h"
#include "language/conditions.h"
#include "language/rule_index.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

using world::GameState;
using text::EqualsIgnoringCase;
using text::StartsWithIgnoringCase;

// Characters [from, from + count) of the text when it is longer than `needs`, else empty.
std::string_view Part(std::string_view text, size_t length, size_t needs, size_t from, size_t count) {
  if (length <= needs || from >= text.size()) return {};
  return text.substr(from, count);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the number formed by the line's first three characters is the verb code.
bool LineVerbIs(std::string_view rule, int verbCode) {
  if (rule.size() >= 3 && IsDigit(rule[0]) && IsDigit(rule[1]) && IsDigit(rule[2])) {
    return (rule[0] - '0') * 100 + (rule[1] - '0') * 10 + (rule[2] - '0') == verbCode;
  }
  return text::LeadingNumber(rule.substr(0, 3)) == verbCode;
}

bool WildcardMatches(const LanguageContext& context, std::string_view rule, std::string_view key) {
  const ParserState& p = context.parser;
  if (!LineVerbIs(rule, p.verbCode)) return false;
  if (!text::ContainsIgnoringCase(key, "any") && !text::ContainsIgnoringCase(key, "hre") &&
      !text::ContainsIgnoringCase(key, "inv")) {
    return false;
  }
  const KeyParts sentence = SplitKey(p.commandKey);
  const std::string_view object1 = ObjectPart(context.state, Part(rule, key.size(), 5, 3, 3), sentence.object1, p.ObjectItem(1));
  const std::string_view object2 = ObjectPart(context.state, Part(rule, key.size(), 10, 8, 3), sentence.object2, p.ObjectItem(2));
  // The key equals verb, object 1, preposition and object 2 put together.
  std::string_view rest = key;
  for (std::string_view part : {sentence.verb, object1, sentence.preposition, object2}) {
    if (!StartsWithIgnoringCase(rest, part)) return false;
    rest.remove_prefix(part.size());
  }
  return rest.empty();
}

// A command key is made of digits, and a digit has no other letter case: a key that differs
// from it in a digit is not compared further.
bool SameKey(std::string_view key, std::string_view commandKey) {
  if (key.size() != commandKey.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    if (key[i] != commandKey[i] && (IsDigit(key[i]) || IsDigit(commandKey[i]))) return false;
  }
  return EqualsIgnoringCase(key, commandKey);
}

bool IsCodeCharacter(char c) { return c >= '0' && c <= ':'; }

// The single digit of a length test ("-num=4"); another character counts as 0.
size_t LengthDigit(std::string_view test) { return test[5] >= '0' && test[5] <= '9' ? static_cast<size_t>(test[5] - '0') : 0; }

bool LengthHolds(char comparison, size_t length, size_t digit) {
  if (comparison == '=') return length == digit;
  if (comparison == '>') return length > digit;
  return length < digit;
}

}  // namespace

bool KeyMatches(const LanguageContext& context, std::string_view rule) {
  // Every rule of commands.dat is tried for every sentence, so the key list is walked by
  // hand and the rest of the line is looked at only for a key that matches.
  const std::string_view commandKey = context.parser.commandKey;
  size_t start = 0;
  for (;;) {
    size_t end = start;
    while (end < rule.size() && rule[end] != ':' && rule[end] != '/') ++end;
    const std::string_view key = rule.substr(start, end - start);
    if (SameKey(key, commandKey) || WildcardMatches(context, rule, key)) {
      const size_t slash = rule.find('/', end);
      return slash != std::string_view::npos && rule.find(':', slash) != std::string_view::npos;
    }
    if (end == rule.size() || rule[end] == '/') return false;
    start = end + 1;
  }
}

std::string TypedCode(const ParserState& p) {
  static constexpr std::array<std::string_view, 7> kCodeWords{"code", "number", "numbers", "password", "combination", "word", "with"};
  const SentenceWords& s = p.sentence;
  auto word = [&s](int i) -> std::string { return i >= 0 && i <= s.last ? s.words[static_cast<size_t>(i)] : std::string(); };
  std::string code;
  if (p.verbCode > world::kLastPlainVerb && p.verbPosition != s.last) {
    const int next = p.verbPosition + 1;
    const std::string_view nextClass = s.classes[static_cast<size_t>(next)];
    code = nextClass == "*particle" || nextClass == "*adj" ? word(next + 1) : word(next);
  }
  for (int i = p.verbPosition + 1; i < s.last; ++i) {
    for (std::string_view codeWord : kCodeWords) {
      if (EqualsIgnoringCase(s.words[static_cast<size_t>(i)], codeWord)) code = word(i + 1);
    }
  }
  if (!p.quotedText.empty()) code = p.quotedText;
  return code;
}

bool TypedCodeHolds(const ParserState& parser, std::string_view rule) {
  if (!world::HasTagText(rule, "cde:")) return true;
  const std::string test = world::TagValue(rule, "cde:");
  const std::string code = TypedCode(parser);
  bool numeric = true;
  for (char c : code) numeric = numeric && IsCodeCharacter(c);
  if (EqualsIgnoringCase(test, "-chr-")) return true;
  if (EqualsIgnoringCase(test, "-num-")) return numeric;
  if (test.size() > 5) {
    for (std::string_view kind : {"-num", "-chr"}) {
      if (!StartsWithIgnoringCase(test, kind)) continue;
      const char comparison = test[4];
      if (comparison != '=' && comparison != '>' && comparison != '<') continue;
      if (kind == "-num" && !numeric) return false;
      return LengthHolds(comparison, code.size(), LengthDigit(test));
    }
  }
  if (!test.empty() && test[0] == '-') return false;
  return EqualsIgnoringCase(test, code);
}

bool VisitTestsHold(const GameState& state, std::string_view rule, bool outcome) {
  if (!outcome) return false;
  auto visited = [&state](int room) {
    if (room < 0 || room > state.RoomCount()) return false;
    const int mark = state.rooms[static_cast<size_t>(room)].visit;
    return mark == world::kEntered || mark == world::kLeft;
  };
  if (world::HasTagText(rule, "rbt:") && !visited(world::TagNumber(rule, "rbt:"))) return false;
  if (world::HasTagText(rule, "rbtx") && visited(world::TagNumber(rule, "rbtx"))) return false;
  return true;
}

namespace {

// Steps 2 to 4 of the search, for a rule whose key matches.
bool RuleFires(LanguageContext& context, const std::string& rule) {
  return ConditionsHold(context.state, rule, context.parser.carriedMark) && TypedCodeHolds(context.parser, rule) &&
         VisitTestsHold(context.state, rule, true);
}

}  // namespace

std::optional<size_t> FindCommandRuleInFileOrder(LanguageContext& context) {
  const auto& rules = context.state.commandRules;
  for (size_t i = 0; i < rules.size(); ++i) {
    if (KeyMatches(context, rules[i]) && RuleFires(context, rules[i])) return i;
  }
  return std::nullopt;
}

std::optional<size_t> FindCommandRule(LanguageContext& context) {
  const CommandRuleIndex* index = context.ruleIndex;
  const auto& rules = context.state.commandRules;
  if (index == nullptr || index->ruleCount() != rules.size()) return FindCommandRuleInFileOrder(context);
  std::optional<size_t> found;
  index->ForEachCandidate(context, [&](size_t i) {
    if (KeyMatches(context, rules[i]) && RuleFires(context, rules[i])) found = i;
    return found.has_value();
  });
  return found;
}

bool ExecuteSentence(LanguageContext& context, BuiltInCommands& builtIns) {
  GameState& state = context.state;
  context.parser.reply.clear();
  const std::optional<size_t> rule = FindCommandRule(context);
  if (state.IsItem(world::kCommandCounterItem)) {
    int& counter = state.items[world::kCommandCounterItem].location;
    counter = world::Clamp16(static_cast<long>(counter) + 1);
  }
  if (rule) {
    CommandRuleActions(context, state.commandRules[*rule]);
  } else {
    builtIns.Dispatch(context);
  }
  return rule.has_value();
}

void RunAutomaticRules(LanguageContext& context) {
  GameState& state = context.state;
  state.altPicture = 0;
  state.altDescription = 0;
  state.altExits = 0;
  state.dark = false;
  static const std::string kEmptyRule;
  const size_t count = state.automaticRules.size();
  for (size_t i = 0; i <= count; ++i) {
    const std::string& rule = i < count ? state.automaticRules[i] : kEmptyRule;
    bool outcome = AutomaticConditionsHold(state, rule, context.parser.carriedMark);
    outcome = VisitTestsHold(state, rule, outcome);
    if (outcome) AutomaticRuleActions(context, rule);
    if (context.host.VictoryScreenShown()) break;
  }
}

}  // namespace orlimond::language
