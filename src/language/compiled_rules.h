#pragma once
// The scripted rules as the engine runs them: each rule line of commands.dat and
// beforecom.dat read once into a record of its keys, conditions, code test, visit tests and
// actions. Nothing that runs a rule looks at its line again. Automatic rules are read when
// the world is loaded; a command rule when a sentence first reaches it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/game_state.h"

namespace orlimond::language {

enum class RuleKind { Command, Automatic };

// One key of a command rule's key list, with the parts of the line that stand in for the
// sentence's objects when the key holds "hre", "inv" or "any".
struct RuleKey {
  std::string text;
  bool wildcard = false;  // holds "hre", "inv" or "any"
  std::string object1;    // characters 4-6 of the line, when the key is longer than 5
  std::string object2;    // characters 9-11 of the line, when the key is longer than 10
};

// One test of "con:"; `number` is the item (or 0, -1, -2 for the rooms and region).
enum class ConditionKind : uint8_t {
  Broken,        // no "=" or "x": fails
  CurrentRoom,   // 0=N
  PreviousRoom,  // -1=N
  Region,        // -2=N
  NoTest,        // below -2: keeps the outcome so far
  ItemAtHand,    // N=ri: carried or here
  ItemHere,      // N=rm
  ItemCarried,   // N=in
  ItemAt,        // N=location
  Count
};
struct Condition {
  ConditionKind kind = ConditionKind::Broken;
  bool equal = true;  // '=' rather than 'x'
  int number = 0;
  int value = 0;
};

// The "cde:" test on the typed code.
enum class CodeTestKind : uint8_t { None, AnyText, Numeric, NumericLength, TextLength, Never, Equals };
struct CodeTest {
  CodeTestKind kind = CodeTestKind::None;
  char comparison = '=';  // '=', '>' or '<' for the length tests
  size_t length = 0;
  std::string text;  // for Equals
};

// One entry of "chg:".
enum class ChangeKind : uint8_t { PlayerTo, ItemTo, ItemToHolder, ItemHere, PreviousRoom };
struct Change {
  ChangeKind kind = ChangeKind::ItemTo;
  int item = 0;
  int value = 0;
};

// What a rule does, in the order the engine does it.
enum class ActionKind : uint8_t {
  Reply,                // txt: of a command rule (empty without it)
  AppendReply,          // txt: of an automatic rule, added to the newest reply
  AltDescription,       // at:1 … at:4
  AltExits,             // ae:1 … ae:4
  Dark,                 // dk:1
  AltPicture,           // ap:N; number -1 when no picture number follows
  ExtraText,            // ext:
  AddedText,            // adt:
  MoveTakeableAway,     // mit:
  BringTakeable,        // bit:
  MoveCarried,          // mmi:
  MoveAllAway,          // mal:
  BringAll,             // bal:
  Changes,              // chg:
  Score,                // sco:
  ReturnCode,           // ret: ("1" without it)
  Pronouns,             // prn: (flag: "+", even with a further sentence pending)
  DescribeAlternative,  // an automatic rule describes the room when an alternative description is set
  Count
};
struct Action {
  ActionKind kind = ActionKind::Reply;
  int number = 0;
  bool flag = false;
  std::string text;
  std::vector<Change> changes;
};

struct CompiledRule {
  RuleKind kind = RuleKind::Command;
  // Command rules: the key list, the number the line begins with, and whether a ":" follows
  // the key list (without one the rule never matches).
  std::vector<RuleKey> keys;
  long lineVerb = 0;
  bool canMatch = false;
  bool conditionsAlwaysHold = true;  // no "con:", or "con:0"
  std::vector<Condition> conditions;
  CodeTest code;
  bool testVisited = false;  // rbt:N
  int visitedRoom = 0;
  bool testNotVisited = false;  // rbtxN
  int notVisitedRoom = 0;
  std::vector<Action> actions;
};

// The world's command rules, each compiled the first time it is asked for: a sentence only
// reaches the few rules whose keys the index offers it. Holds the world it reads.
class CommandRules {
 public:
  CommandRules() = default;
  explicit CommandRules(std::shared_ptr<const world::World> world);

  size_t size() const { return compiled_.size(); }
  const CompiledRule& operator[](size_t rule) const {
    const std::unique_ptr<CompiledRule>& compiled = compiled_[rule];
    return compiled ? *compiled : Compile(rule);
  }

 private:
  const CompiledRule& Compile(size_t rule) const;

  std::shared_ptr<const world::World> world_;
  mutable std::vector<std::unique_ptr<CompiledRule>> compiled_;
};

struct CompiledRules {
  CommandRules command;
  std::vector<CompiledRule> automatic;  // and the empty rule that ends every pass
};

// Reads one rule line. Every line compiles; a malformed one behaves as the engine has
// always read it.
CompiledRule CompileRule(std::string_view line, RuleKind kind);

// What the world check reports about a rule line; the engine never needs it.
std::vector<std::string> RuleLineProblems(std::string_view line, RuleKind kind);

// The world's command rules (compiled when first reached) and automatic rules, the automatic
// ones followed by the empty rule.
CompiledRules CompileRules(const world::GameState& state);

}  // namespace orlimond::language
