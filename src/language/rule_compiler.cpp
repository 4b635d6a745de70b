/*
 * Turns the text of a rule line into a CompiledRule: key list, conditions, code test, visit tests
 * and actions. TagScan finds the first place of each tag in one pass, and each compile step reads
 * values from it. Actions come from the kActionTags table, whose order, not the line's, sets the
 * order of compiled actions, and whose marks say which kind of rule each applies to. CommandRules
 * compiles command rules when they are asked for, while CompileRules compiles the automatic ones
 * at once and adds one from an empty line; RuleLineProblems serves the rule check.
 */
#include <algorithm>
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

// Three leading digits give the verb, e.g. "103:any/…" gives 103; otherwise LeadingNumber reads
// what it can from the first three characters.
long LineVerb(std::string_view line) {
  if (line.size() >= 3 && IsDigit(line[0]) && IsDigit(line[1]) && IsDigit(line[2])) {
    return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
  }
  return text::LeadingNumber(line.substr(0, 3));
}

// The first place of every tag the compiler reads, found in one pass over the line's colons
// rather than one search a tag. Tags are letters and ":" (or "rbtx"); no letter of the code
// page folds to a letter of the English alphabet but its capital, so they fold as ASCII.
enum class Tag : uint8_t { Con, Cde, Rbt, Txt, Mit, Bit, Mmi, Mal, Bal, Chg, Sco, Ret, Prn, Ext, Adt, Ap, At, Ae, Dk, Rbtx, Count };
// Entry t is the name of Tag value t, so this list and the enum must stay in the same order.
constexpr std::array<std::string_view, static_cast<size_t>(Tag::Count)> kTagNames{
    "con:", "cde:", "rbt:", "txt:", "mit:", "bit:", "mmi:", "mal:", "bal:", "chg:",
    "sco:", "ret:", "prn:", "ext:", "adt:", "ap:",  "at:",  "ae:",  "dk:",  "rbtx"};

// A tag as its letters packed into a number, folded, and its last character.
struct TagCode {
  // The characters before the last one, lower-cased and packed one byte each: "con:" packs 'c',
  // 'o', 'n' and "ap:" packs 'a', 'p'.
  uint32_t letters;
  size_t length;
  char last;
};
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool IsLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }
// Three characters fit in 24 bits, so no tag's letters are shifted out.
constexpr uint32_t Pack(uint32_t packed, char c) { return packed << 8 | static_cast<unsigned char>(Lower(c)); }
// Built at compile time from kTagNames; "rbtx" gets 'x' as its last character, so the colon scan
// never matches it.
constexpr std::array<TagCode, kTagNames.size()> kTagCodes = [] {
  std::array<TagCode, kTagNames.size()> codes{};
  for (size_t t = 0; t < kTagNames.size(); ++t) {
    const std::string_view name = kTagNames[t];
    uint32_t letters = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) letters = Pack(letters, name[i]);
    codes[t] = {letters, name.size(), name.back()};
  }
  return codes;
}();

class TagScan {
 public:
  explicit TagScan(std::string_view line) : line_(line) {
    first_.fill(std::string_view::npos);
    first_[static_cast<size_t>(Tag::Rbtx)] = text::FindIgnoringCase(line, kTagNames[static_cast<size_t>(Tag::Rbtx)]);
    // The scan starts at 2 so that line[end - 2] exists; a colon at 0 or 1 cannot end a tag.
    for (size_t end = line.find(':', 2); end != std::string_view::npos; end = line.find(':', end + 1)) {
      // Every tag's last letter before ":" is a letter: the colons of a key list fail here.
      if (!IsLetter(line[end - 1])) continue;
      // Only the characters right before each colon are compared, so, as with a substring search,
      // "at:" is also found at the end of "mat:".
      const uint32_t two = Pack(Pack(0, line[end - 2]), line[end - 1]);
      // With the colon at 2 only two characters stand before it, so three is 0, which matches no
      // code.
      const uint32_t three = end >= 3 ? two | static_cast<uint32_t>(static_cast<unsigned char>(Lower(line[end - 3]))) << 16 : 0;
      for (size_t t = 0; t < kTagCodes.size(); ++t) {
        const TagCode& code = kTagCodes[t];
        // Two-letter tags ("ap:", length 3) compare with two and three-letter tags with three; in
        // "x/con:5" the colon at 5 gives 'c', 'o', 'n' and first_[Con] = 5 + 1 - 4 = 2.
        if (code.last != ':' || (code.length == 3 ? two : three) != code.letters) continue;
        // Colons are met left to right, so a tag keeps its first place, as a search from the start
        // would find.
        if (first_[t] == std::string_view::npos) first_[t] = end + 1 - code.length;
      }
    }
  }

  std::string_view line() const { return line_; }
  bool Has(Tag tag) const { return first_[static_cast<size_t>(tag)] != std::string_view::npos; }
  // As world::TagValue and world::TagNumber.
  std::string Value(Tag tag) const {
    const size_t at = first_[static_cast<size_t>(tag)];
    if (at == std::string_view::npos) return {};
    const size_t start = at + kTagNames[static_cast<size_t>(tag)].size();
    // The value ends at the next "/", or at the end of the line when unclosed; "con:5=in:/txt:Hi"
    // gives "5=in:" for Con.
    const size_t end = line_.find('/', start);
    return std::string(line_.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
  }
  int Number(Tag tag) const { return world::Clamp16(text::LeadingNumber(Value(tag))); }

 private:
  std::string_view line_;
  std::array<size_t, static_cast<size_t>(Tag::Count)> first_;
};

// A command rule without a ":" after its key list never matches.
bool CanMatch(std::string_view line) {
  const size_t slash = line.find('/');
  return slash != std::string_view::npos && line.find(':', slash) != std::string_view::npos;
}

void CompileKeys(std::string_view line, CompiledRule& rule) {
  // list only sizes the reservation; the loop below walks the line itself and stops at the first
  // "/".
  const std::string_view list = line.substr(0, line.find('/'));
  rule.keys.reserve(static_cast<size_t>(std::count(list.begin(), list.end(), ':')) + 1);
  for (size_t start = 0;;) {
    size_t end = start;
    while (end < line.size() && line[end] != ':' && line[end] != '/') ++end;
    const std::string_view key = line.substr(start, end - start);
    // Most keys are digits only.
    const bool wildcard = !std::all_of(key.begin(), key.end(), IsDigit) &&
                          (text::ContainsIgnoringCase(key, "any") || text::ContainsIgnoringCase(key, "hre") ||
                           text::ContainsIgnoringCase(key, "inv"));
    // Both extra parts come from the line, not the key: characters 3 to 5 when the key is longer
    // than 5, and 8 to 10 when it is longer than 10; key "103045" gives "045" and no second part.
    rule.keys.push_back({std::string(key), wildcard, LinePart(line, key.size(), 5, 3, 3), LinePart(line, key.size(), 10, 8, 3)});
    // "103:any/…" gives keys "103" and "any"; a line without "/" ends its key list at its end.
    if (end == line.size() || line[end] == '/') break;
    start = end + 1;
  }
  rule.lineVerb = LineVerb(line);
  rule.canMatch = CanMatch(line);
}

// A lone ":" or a piece without an operator is Broken. Otherwise the number picks the kind: 0, -1,
// -2 and anything lower are room tests, and a positive number is an item test chosen by the value
// "ri", "rm", "in" or another. The flag records whether the operator was "=".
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

void CompileConditions(const TagScan& line, CompiledRule& rule) {
  if (!line.Has(Tag::Con)) return;
  const std::string list = line.Value(Tag::Con);
  // A list of "0" leaves conditionsAlwaysHold as it was; any other list clears it, even when all
  // its pieces are Broken.
  if (list == "0") return;
  rule.conditionsAlwaysHold = false;
  // Each piece keeps its ":"; a trailing ":" ends the list.
  std::string_view rest = list;
  // "5=in:0=12:" gives pieces "5=in:" and "0=12:" and stops at the trailing colon instead of
  // adding an empty piece.
  for (;;) {
    const size_t colon = rest.find(':');
    rule.conditions.push_back(ReadCondition(rest.substr(0, colon == std::string_view::npos ? rest.size() : colon + 1)));
    if (colon == std::string_view::npos || colon + 1 == rest.size()) return;
    rest.remove_prefix(colon + 1);
  }
}

CodeTest CompileCodeTest(const TagScan& line) {
  if (!line.Has(Tag::Cde)) return {};
  const std::string test = line.Value(Tag::Cde);
  if (EqualsIgnoringCase(test, "-chr-")) return MakeCodeTest(CodeTestKind::AnyText);
  if (EqualsIgnoringCase(test, "-num-")) return MakeCodeTest(CodeTestKind::Numeric);
  // Values such as "-num>3" or "-chr=2" carry the comparison at character 4 and the length at 5;
  // "-chrx5" has no comparison and falls through to Never.
  if (test.size() > 5) {
    for (std::string_view kind : {"-num", "-chr"}) {
      const char comparison = test[4];
      if (!StartsWithIgnoringCase(test, kind) || (comparison != '=' && comparison != '>' && comparison != '<')) continue;
      // The single digit of the length; another character counts as 0.
      const size_t length = IsDigit(test[5]) ? static_cast<size_t>(test[5] - '0') : 0;
      return MakeCodeTest(kind == "-num" ? CodeTestKind::NumericLength : CodeTestKind::TextLength, comparison, length);
    }
  }
  // Any other value beginning with "-" is Never; everything else is an Equals test on the whole
  // value.
  if (!test.empty() && test[0] == '-') return MakeCodeTest(CodeTestKind::Never);
  return MakeCodeTest(CodeTestKind::Equals, '=', 0, test);
}

void CompileVisitTests(const TagScan& line, CompiledRule& rule) {
  // "rbt:" and "rbtx" are separate tests, since the colon scan never takes "rbtx" for "rbt:".
  rule.testVisited = line.Has(Tag::Rbt);
  if (rule.testVisited) rule.visitedRoom = line.Number(Tag::Rbt);
  rule.testNotVisited = line.Has(Tag::Rbtx);
  if (rule.testNotVisited) rule.notVisitedRoom = line.Number(Tag::Rbtx);
}

// Each piece keeps its colon, as with conditions. Pieces without an operator and negative numbers
// other than -1 are dropped. "0=12:7=rm:" moves the player to room 12 and makes item 7 ItemHere.
std::vector<Change> CompileChanges(std::string_view list) {
  std::vector<Change> changes;
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const std::string_view piece = list.substr(0, colon == std::string_view::npos ? list.size() : colon + 1);
    // A piece is at least one character long, so the loop always moves on.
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

// Calls visit(text after the tag) for every place of the tag in the line, letter case ignored.
template <typename Visit>
void ForEachPlaceOf(std::string_view line, std::string_view tag, Visit&& visit) {
  // Each next search starts one past the last place, so every place is visited, each with the rest
  // of the line after it.
  for (size_t at = text::FindIgnoringCase(line, tag); at != std::string_view::npos;
       at = text::FindIgnoringCase(line, tag, at + 1)) {
    visit(line.substr(at + tag.size()));
  }
}

// The digit that begins the text, or -1.
int LeadingDigit(std::string_view text) { return !text.empty() && IsDigit(text[0]) ? text[0] - '0' : -1; }

// The smallest k of "<prefix>1" … "<prefix>4" in the line, or 0.
int FirstNumberedFlag(const TagScan& scan, Tag tag) {
  if (!scan.Has(tag)) return 0;
  int first = 0;
  ForEachPlaceOf(scan.line(), kTagNames[static_cast<size_t>(tag)], [&first](std::string_view after) {
    const int k = LeadingDigit(after);
    // "at:3/at:2/at:7" gives 2, and the 7 is out of range.
    if (k >= 1 && k <= 4 && (first == 0 || k < first)) first = k;
  });
  return first;
}

// The picture of "ap:", or -1 when none follows: the smallest "ap:10" … "ap:46" in the line,
// else the smallest "ap:1" … "ap:9", else 0 for "ap:0". So "ap:12" is not read as 1.
int PictureNumber(std::string_view line) {
  int twoDigits = 0;
  int oneDigit = 0;
  bool zero = false;
  ForEachPlaceOf(line, "ap:", [&](std::string_view after) {
    const int high = LeadingDigit(after);
    const int low = after.size() >= 2 ? LeadingDigit(after.substr(1)) : -1;
    // "ap:50" is above 46, so it counts as 5 through the one-digit rule below; "ap:12/ap:3" gives
    // 12.
    if (high >= 0 && low >= 0 && high * 10 + low >= 10 && high * 10 + low <= 46 && (twoDigits == 0 || high * 10 + low < twoDigits)) {
      twoDigits = high * 10 + low;
    }
    if (high >= 1 && (oneDigit == 0 || high < oneDigit)) oneDigit = high;
    zero = zero || high == 0;
  });
  if (twoDigits > 0) return twoDigits;
  if (oneDigit > 0) return oneDigit;
  return zero ? 0 : -1;
}

// Each action's compile step: it adds the action when the line asks for it.
using ActionCompiler = void (*)(const TagScan& line, std::vector<Action>& actions);

void AddTagText(const TagScan& line, Tag tag, ActionKind kind, std::vector<Action>& actions) {
  if (line.Has(tag)) actions.push_back(MakeAction(kind, 0, false, line.Value(tag)));
}
void AddTagNumber(const TagScan& line, Tag tag, ActionKind kind, std::vector<Action>& actions) {
  if (line.Has(tag)) actions.push_back(MakeAction(kind, line.Number(tag)));
}

struct ActionTag {
  ActionKind kind;
  bool command;    // compiled for command rules
  bool automatic;  // compiled for automatic rules
  ActionCompiler compile;
};

constexpr std::array<ActionTag, static_cast<size_t>(ActionKind::Count)> kActionTags{{
    {ActionKind::Reply, true, false, [](const TagScan& line, std::vector<Action>& actions) {
       // Added even when the line has no "txt:", with empty text.
       actions.push_back(MakeAction(ActionKind::Reply, 0, false, line.Value(Tag::Txt)));
     }},
    {ActionKind::AppendReply, false, true, [](const TagScan& line, std::vector<Action>& actions) {
       std::string text = line.Value(Tag::Txt);
       if (!text.empty()) actions.push_back(MakeAction(ActionKind::AppendReply, 0, false, std::move(text)));
     }},
    {ActionKind::AltDescription, false, true, [](const TagScan& line, std::vector<Action>& actions) {
       if (const int k = FirstNumberedFlag(line, Tag::At); k > 0) actions.push_back(MakeAction(ActionKind::AltDescription, k));
     }},
    {ActionKind::AltExits, false, true, [](const TagScan& line, std::vector<Action>& actions) {
       if (const int k = FirstNumberedFlag(line, Tag::Ae); k > 0) actions.push_back(MakeAction(ActionKind::AltExits, k));
     }},
    {ActionKind::Dark, false, true, [](const TagScan& line, std::vector<Action>& actions) {
       // Only the value "dk:1" makes the room dark; "dk:0" adds nothing.
       if (line.Has(Tag::Dk) && HasTag(line.line(), "dk:1")) actions.push_back(MakeAction(ActionKind::Dark));
     }},
    {ActionKind::AltPicture, false, true, [](const TagScan& line, std::vector<Action>& actions) {
       // Added whenever "ap:" appears, with -1 when no digit follows it.
       if (line.Has(Tag::Ap)) actions.push_back(MakeAction(ActionKind::AltPicture, PictureNumber(line.line())));
     }},
    {ActionKind::ExtraText, false, true, [](const TagScan& line, std::vector<Action>& actions) {
       AddTagText(line, Tag::Ext, ActionKind::ExtraText, actions);
     }},
    {ActionKind::AddedText, false, true, [](const TagScan& line, std::vector<Action>& actions) {
       AddTagText(line, Tag::Adt, ActionKind::AddedText, actions);
     }},
    {ActionKind::MoveTakeableAway, true, true, [](const TagScan& line, std::vector<Action>& actions) {
       AddTagNumber(line, Tag::Mit, ActionKind::MoveTakeableAway, actions);
     }},
    {ActionKind::BringTakeable, true, true, [](const TagScan& line, std::vector<Action>& actions) {
       AddTagNumber(line, Tag::Bit, ActionKind::BringTakeable, actions);
     }},
    {ActionKind::MoveCarried, true, true, [](const TagScan& line, std::vector<Action>& actions) {
       AddTagNumber(line, Tag::Mmi, ActionKind::MoveCarried, actions);
     }},
    {ActionKind::MoveAllAway, true, true, [](const TagScan& line, std::vector<Action>& actions) {
       AddTagNumber(line, Tag::Mal, ActionKind::MoveAllAway, actions);
     }},
    {ActionKind::BringAll, true, true, [](const TagScan& line, std::vector<Action>& actions) {
       AddTagNumber(line, Tag::Bal, ActionKind::BringAll, actions);
     }},
    {ActionKind::Changes, true, true, [](const TagScan& line, std::vector<Action>& actions) {
       if (!line.Has(Tag::Chg)) return;
       Action action = MakeAction(ActionKind::Changes);
       action.changes = CompileChanges(line.Value(Tag::Chg));
       // A "chg:" list none of whose pieces compiles adds no action.
       if (!action.changes.empty()) actions.push_back(std::move(action));
     }},
    {ActionKind::Score, true, true, [](const TagScan& line, std::vector<Action>& actions) {
       AddTagNumber(line, Tag::Sco, ActionKind::Score, actions);
     }},
    {ActionKind::ReturnCode, true, true, [](const TagScan& line, std::vector<Action>& actions) {
       const bool given = line.Has(Tag::Ret);
       // Every rule gets a return code: the "ret:" value, or world::kReturnPlain without one.
       actions.push_back(MakeAction(ActionKind::ReturnCode, 0, false, given ? line.Value(Tag::Ret) : std::string(world::kReturnPlain)));
     }},
    {ActionKind::Pronouns, true, true, [](const TagScan& line, std::vector<Action>& actions) {
       if (!line.Has(Tag::Prn)) return;
       const std::string value = line.Value(Tag::Prn);
       // A leading "+" sets the flag and is skipped before the number is read, so "+2" gives 2
       // with the flag.
       const bool always = !value.empty() && value[0] == '+';
       actions.push_back(MakeAction(ActionKind::Pronouns, Number(std::string_view(value).substr(always ? 1 : 0)), always));
     }},
    {ActionKind::DescribeAlternative, false, true, [](const TagScan&, std::vector<Action>& actions) {
       // Added to every automatic rule, whatever its line holds.
       actions.push_back(MakeAction(ActionKind::DescribeAlternative));
     }},
}};

}  // namespace

// A value of an action or test tag that the "/" never closes runs to the end of the line.
std::vector<std::string> RuleLineProblems(std::string_view line, RuleKind kind) {
  std::vector<std::string> problems;
  // For command rules, tags are looked for only from the first "/" on, so key text is not taken
  // for a tag; a command line without "/" has no tags to check.
  std::string_view tags = line;
  if (kind == RuleKind::Command) {
    const size_t keysEnd = line.find('/');
    tags = keysEnd == std::string_view::npos ? std::string_view() : line.substr(keysEnd);
    if (!CanMatch(line)) problems.push_back("no \":\" after the key list: the rule can never fire");
  }
  // Only these value tags are checked; "at:", "ae:", "dk:" and "rbtx" are not in the list.
  for (std::string_view tag : {"con:", "cde:", "rbt:", "txt:", "mit:", "bit:", "mmi:", "mal:", "bal:", "chg:", "sco:",
                               "ret:", "prn:", "ap:", "ext:", "adt:"}) {
    if (HasTagText(tags, tag) && !world::TagValueClosed(tags, tag)) {
      problems.push_back("the value of \"" + std::string(tag) + "\" is not closed by \"/\"");
    }
  }
  return problems;
}

CompiledRule CompileRule(std::string_view line, RuleKind kind) {
  CompiledRule rule;
  rule.kind = kind;
  if (kind == RuleKind::Command) CompileKeys(line, rule);
  const TagScan tags(line);
  rule.actions.reserve(4);
  CompileConditions(tags, rule);
  rule.code = CompileCodeTest(tags);
  CompileVisitTests(tags, rule);
  for (const ActionTag& tag : kActionTags) {
    if (kind == RuleKind::Command ? tag.command : tag.automatic) tag.compile(tags, rule.actions);
  }
  return rule;
}

// compiled_ starts with one empty slot per command rule line of the shared world; nothing is
// compiled until asked for.
CommandRules::CommandRules(std::shared_ptr<const world::World> world)
    : world_(std::move(world)), compiled_(world_->commandRules.size()) {}

// `rule` must be below the number of command rules; the rule is compiled from the world's line and
// stored in its slot before the reference is returned.
const CompiledRule& CommandRules::Compile(size_t rule) const {
  compiled_[rule] = std::make_unique<CompiledRule>(CompileRule(world_->commandRules[rule], RuleKind::Command));
  return *compiled_[rule];
}

CompiledRules CompileRules(const world::GameState& state) {
  CompiledRules rules;
  const world::World& world = *state.world;
  // Command rules are left to CommandRules to compile when they are needed.
  rules.command = CommandRules(state.world);
  rules.automatic.reserve(world.automaticRules.size() + 1);
  for (std::string_view line : world.automaticRules) rules.automatic.push_back(CompileRule(line, RuleKind::Automatic));
  // A rule from an empty line closes the list. It has no conditions, so its only actions are a
  // plain return code and DescribeAlternative.
  rules.automatic.push_back(CompileRule("", RuleKind::Automatic));
  return rules;
}

}  // namespace orlimond::language
