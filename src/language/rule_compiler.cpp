#include <array>

#include "language/compiled_rules.h"
#include "language/conditions.h"
#include "world/engine_codes.h"
#include "world/tagged_line.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

using text::EqualsIgnoringCase;
using text::StartsWithIgnoringCase;
using world::HasTag;
using world::HasTagText;
using world::TagNumber;
using world::TagValue;

Action MakeAction(ActionKind kind, int number = 0, bool flag = false, std::string text = {}) {
  Action action;
  action.kind = kind;
  action.number = number;
  action.flag = flag;
  action.text = std::move(text);
  return action;
}

CodeTest MakeCodeTest(CodeTestKind kind, char comparison = '=', size_t length = 0, std::string text = {}) {
  CodeTest test;
  test.kind = kind;
  test.comparison = comparison;
  test.length = length;
  test.text = std::move(text);
  return test;
}

int Number(std::string_view value) { return world::Clamp16(text::LeadingNumber(value)); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters [from, from + count) of the line when the key is longer than `needs`, else empty.
std::string LinePart(std::string_view line, size_t keyLength, size_t needs, size_t from, size_t count) {
  if (keyLength <= needs || from >= line.size()) return {};
  return std::string(line.substr(from, count));
}

long LineVerb(std::string_view line) {
  if (line.size() >= 3 && IsDigit(line[0]) && IsDigit(line[1]) && IsDigit(line[2])) {
    return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
  }
  return text::LeadingNumber(line.substr(0, 3));
}

void CompileKeys(std::string_view line, CompiledRule& rule) {
  for (size_t start = 0;;) {
    size_t end = start;
    while (end < line.size() && line[end] != ':' && line[end] != '/') ++end;
    const std::string_view key = line.substr(start, end - start);
    const bool wildcard = text::ContainsIgnoringCase(key, "any") || text::ContainsIgnoringCase(key, "hre") ||
                          text::ContainsIgnoringCase(key, "inv");
    rule.keys.push_back({std::string(key), wildcard, LinePart(line, key.size(), 5, 3, 3), LinePart(line, key.size(), 10, 8, 3)});
    if (end == line.size() || line[end] == '/') break;
    start = end + 1;
  }
  rule.lineVerb = LineVerb(line);
  const size_t slash = line.find('/');
  rule.canMatch = slash != std::string_view::npos && line.find(':', slash) != std::string_view::npos;
}

Condition ReadCondition(std::string_view piece) {
  const ListPiece c = piece == ":" ? ListPiece{} : ReadListPiece(piece);
  Condition condition{ConditionKind::Broken, c.op == '=', c.number, Number(c.value)};
  if (c.op == 0) return condition;
  if (c.number == 0) condition.kind = ConditionKind::CurrentRoom;
  else if (c.number == -1) condition.kind = ConditionKind::PreviousRoom;
  else if (c.number == -2) condition.kind = ConditionKind::Region;
  else if (c.number < -2) condition.kind = ConditionKind::NoTest;
  else if (EqualsIgnoringCase(c.value, "ri")) condition.kind = ConditionKind::ItemAtHand;
  else if (EqualsIgnoringCase(c.value, "rm")) condition.kind = ConditionKind::ItemHere;
  else if (EqualsIgnoringCase(c.value, "in")) condition.kind = ConditionKind::ItemCarried;
  else condition.kind = ConditionKind::ItemAt;
  return condition;
}

void CompileConditions(std::string_view line, CompiledRule& rule) {
  if (!HasTagText(line, "con:")) return;
  const std::string list = TagValue(line, "con:");
  if (list == "0") return;
  rule.conditionsAlwaysHold = false;
  // Each piece keeps its ":"; a trailing ":" ends the list.
  std::string_view rest = list;
  for (;;) {
    const size_t colon = rest.find(':');
    rule.conditions.push_back(ReadCondition(rest.substr(0, colon == std::string_view::npos ? rest.size() : colon + 1)));
    if (colon == std::string_view::npos || colon + 1 == rest.size()) return;
    rest.remove_prefix(colon + 1);
  }
}

CodeTest CompileCodeTest(std::string_view line) {
  if (!HasTagText(line, "cde:")) return {};
  const std::string test = TagValue(line, "cde:");
  if (EqualsIgnoringCase(test, "-chr-")) return MakeCodeTest(CodeTestKind::AnyText);
  if (EqualsIgnoringCase(test, "-num-")) return MakeCodeTest(CodeTestKind::Numeric);
  if (test.size() > 5) {
    for (std::string_view kind : {"-num", "-chr"}) {
      const char comparison = test[4];
      if (!StartsWithIgnoringCase(test, kind) || (comparison != '=' && comparison != '>' && comparison != '<')) continue;
      // The single digit of the length; another character counts as 0.
      const size_t length = IsDigit(test[5]) ? static_cast<size_t>(test[5] - '0') : 0;
      return MakeCodeTest(kind == "-num" ? CodeTestKind::NumericLength : CodeTestKind::TextLength, comparison, length);
    }
  }
  if (!test.empty() && test[0] == '-') return MakeCodeTest(CodeTestKind::Never);
  return MakeCodeTest(CodeTestKind::Equals, '=', 0, test);
}

void CompileVisitTests(std::string_view line, CompiledRule& rule) {
  rule.testVisited = HasTagText(line, "rbt:");
  if (rule.testVisited) rule.visitedRoom = TagNumber(line, "rbt:");
  rule.testNotVisited = HasTagText(line, "rbtx");
  if (rule.testNotVisited) rule.notVisitedRoom = TagNumber(line, "rbtx");
}

std::vector<Change> CompileChanges(std::string_view list) {
  std::vector<Change> changes;
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const std::string_view piece = list.substr(0, colon == std::string_view::npos ? list.size() : colon + 1);
    list.remove_prefix(piece.size());
    const ListPiece c = ReadListPiece(piece);
    if (c.op == 0) continue;
    if (c.number == 0) {
      changes.push_back({ChangeKind::PlayerTo, 0, Number(c.value)});
    } else if (c.number > 0) {
      const ChangeKind kind = EqualsIgnoringCase(c.value, "ri")   ? ChangeKind::ItemToHolder
                              : EqualsIgnoringCase(c.value, "rm") ? ChangeKind::ItemHere
                                                                  : ChangeKind::ItemTo;
      changes.push_back({kind, c.number, Number(c.value)});
    } else if (c.number == -1) {
      changes.push_back({ChangeKind::PreviousRoom, 0, Number(c.value)});
    }
  }
  return changes;
}

// The first of "<prefix>1" … "<prefix>4" in the line, or 0.
int FirstNumberedFlag(std::string_view line, std::string_view prefix) {
  for (int k = 1; k <= 4; ++k) {
    if (HasTag(line, std::string(prefix) + std::to_string(k))) return k;
  }
  return 0;
}

// The picture of "ap:", or -1 when none follows; two-digit numbers are looked for first,
// so "ap:12" is not read as 1.
int PictureNumber(std::string_view line) {
  for (int n = 10; n <= 46; ++n) {
    if (HasTag(line, "ap:" + std::to_string(n))) return n;
  }
  for (int n = 1; n <= 9; ++n) {
    if (HasTag(line, "ap:" + std::to_string(n))) return n;
  }
  return HasTag(line, "ap:0") ? 0 : -1;
}

// Each action's compile step: it adds the action when the line asks for it.
using ActionCompiler = void (*)(std::string_view line, std::vector<Action>& actions);

void AddTagText(std::string_view line, std::string_view tag, ActionKind kind, std::vector<Action>& actions) {
  if (HasTagText(line, tag)) actions.push_back(MakeAction(kind, 0, false, TagValue(line, tag)));
}
void AddTagNumber(std::string_view line, std::string_view tag, ActionKind kind, std::vector<Action>& actions) {
  if (HasTagText(line, tag)) actions.push_back(MakeAction(kind, TagNumber(line, tag)));
}

struct ActionTag {
  ActionKind kind;
  bool command;    // compiled for command rules
  bool automatic;  // compiled for automatic rules
  ActionCompiler compile;
};

constexpr std::array<ActionTag, static_cast<size_t>(ActionKind::Count)> kActionTags{{
    {ActionKind::Reply, true, false, [](std::string_view line, std::vector<Action>& actions) {
       actions.push_back(MakeAction(ActionKind::Reply, 0, false, HasTagText(line, "txt:") ? TagValue(line, "txt:") : std::string()));
     }},
    {ActionKind::AppendReply, false, true, [](std::string_view line, std::vector<Action>& actions) {
       if (!HasTagText(line, "txt:")) return;
       std::string text = TagValue(line, "txt:");
       if (!text.empty()) actions.push_back(MakeAction(ActionKind::AppendReply, 0, false, std::move(text)));
     }},
    {ActionKind::AltDescription, false, true, [](std::string_view line, std::vector<Action>& actions) {
       if (const int k = FirstNumberedFlag(line, "at:"); k > 0) actions.push_back(MakeAction(ActionKind::AltDescription, k));
     }},
    {ActionKind::AltExits, false, true, [](std::string_view line, std::vector<Action>& actions) {
       if (const int k = FirstNumberedFlag(line, "ae:"); k > 0) actions.push_back(MakeAction(ActionKind::AltExits, k));
     }},
    {ActionKind::Dark, false, true, [](std::string_view line, std::vector<Action>& actions) {
       if (HasTag(line, "dk:1")) actions.push_back(MakeAction(ActionKind::Dark));
     }},
    {ActionKind::AltPicture, false, true, [](std::string_view line, std::vector<Action>& actions) {
       if (HasTagText(line, "ap:")) actions.push_back(MakeAction(ActionKind::AltPicture, PictureNumber(line)));
     }},
    {ActionKind::ExtraText, false, true, [](std::string_view line, std::vector<Action>& actions) {
       AddTagText(line, "ext:", ActionKind::ExtraText, actions);
     }},
    {ActionKind::AddedText, false, true, [](std::string_view line, std::vector<Action>& actions) {
       AddTagText(line, "adt:", ActionKind::AddedText, actions);
     }},
    {ActionKind::MoveTakeableAway, true, true, [](std::string_view line, std::vector<Action>& actions) {
       AddTagNumber(line, "mit:", ActionKind::MoveTakeableAway, actions);
     }},
    {ActionKind::BringTakeable, true, true, [](std::string_view line, std::vector<Action>& actions) {
       AddTagNumber(line, "bit:", ActionKind::BringTakeable, actions);
     }},
    {ActionKind::MoveCarried, true, true, [](std::string_view line, std::vector<Action>& actions) {
       AddTagNumber(line, "mmi:", ActionKind::MoveCarried, actions);
     }},
    {ActionKind::MoveAllAway, true, true, [](std::string_view line, std::vector<Action>& actions) {
       AddTagNumber(line, "mal:", ActionKind::MoveAllAway, actions);
     }},
    {ActionKind::BringAll, true, true, [](std::string_view line, std::vector<Action>& actions) {
       AddTagNumber(line, "bal:", ActionKind::BringAll, actions);
     }},
    {ActionKind::Changes, true, true, [](std::string_view line, std::vector<Action>& actions) {
       if (!HasTagText(line, "chg:")) return;
       Action action = MakeAction(ActionKind::Changes);
       action.changes = CompileChanges(TagValue(line, "chg:"));
       if (!action.changes.empty()) actions.push_back(std::move(action));
     }},
    {ActionKind::Score, true, true, [](std::string_view line, std::vector<Action>& actions) {
       AddTagNumber(line, "sco:", ActionKind::Score, actions);
     }},
    {ActionKind::ReturnCode, true, true, [](std::string_view line, std::vector<Action>& actions) {
       const bool given = HasTagText(line, "ret:");
       actions.push_back(MakeAction(ActionKind::ReturnCode, 0, false, given ? TagValue(line, "ret:") : std::string(world::kReturnPlain)));
     }},
    {ActionKind::Pronouns, true, true, [](std::string_view line, std::vector<Action>& actions) {
       if (!HasTagText(line, "prn:")) return;
       const std::string value = TagValue(line, "prn:");
       const bool always = !value.empty() && value[0] == '+';
       actions.push_back(MakeAction(ActionKind::Pronouns, Number(std::string_view(value).substr(always ? 1 : 0)), always));
     }},
    {ActionKind::DescribeAlternative, false, true, [](std::string_view, std::vector<Action>& actions) {
       actions.push_back(MakeAction(ActionKind::DescribeAlternative));
     }},
}};

// A value of an action or test tag that the "/" never closes runs to the end of the line.
std::vector<std::string> LineProblems(std::string_view line, RuleKind kind, bool canMatch) {
  std::vector<std::string> problems;
  std::string_view tags = line;
  if (kind == RuleKind::Command) {
    const size_t keysEnd = line.find('/');
    tags = keysEnd == std::string_view::npos ? std::string_view() : line.substr(keysEnd);
    if (!canMatch) problems.push_back("no \":\" after the key list: the rule can never fire");
  }
  for (std::string_view tag : {"con:", "cde:", "rbt:", "txt:", "mit:", "bit:", "mmi:", "mal:", "bal:", "chg:", "sco:",
                               "ret:", "prn:", "ap:", "ext:", "adt:"}) {
    if (HasTagText(tags, tag) && !world::TagValueClosed(tags, tag)) {
      problems.push_back("the value of \"" + std::string(tag) + "\" is not closed by \"/\"");
    }
  }
  return problems;
}

}  // namespace

CompiledRule CompileRule(std::string_view line, RuleKind kind) {
  CompiledRule rule;
  rule.kind = kind;
  if (kind == RuleKind::Command) CompileKeys(line, rule);
  CompileConditions(line, rule);
  rule.code = CompileCodeTest(line);
  CompileVisitTests(line, rule);
  for (const ActionTag& tag : kActionTags) {
    if (kind == RuleKind::Command ? tag.command : tag.automatic) tag.compile(line, rule.actions);
  }
  rule.problems = LineProblems(line, kind, rule.canMatch);
  return rule;
}

CompiledRules CompileRules(const world::GameState& state) {
  CompiledRules rules;
  const world::World& world = *state.world;
  rules.command.reserve(world.commandRules.size());
  for (const std::string& line : world.commandRules) rules.command.push_back(CompileRule(line, RuleKind::Command));
  rules.automatic.reserve(world.automaticRules.size() + 1);
  for (const std::string& line : world.automaticRules) rules.automatic.push_back(CompileRule(line, RuleKind::Automatic));
  rules.automatic.push_back(CompileRule("", RuleKind::Automatic));
  return rules;
}

}  // namespace orlimond::language
