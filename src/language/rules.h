#pragma once
// Scripted rules: the command rules of commands.dat, tied to command keys, and the automatic
// rules of beforecom.dat, tried after every sentence.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "language/compiled_rules.h"
#include "language/language_context.h"

namespace orlimond::language {

// Runs the analysed sentence: empties the reply, looks for the first command rule that
// fires, raises the command counter (item 8), then carries out the rule's actions or hands
// the sentence to the built-in commands. Returns whether a command rule fired.
bool ExecuteSentence(LanguageContext& context, BuiltInCommands& builtIns);

// The index of the first command rule whose key, conditions, typed code and visit tests
// hold; parser.carriedMark is left as that rule's conditions set it. Uses context.ruleIndex
// when it was built for these rules, else walks every rule. Works on context.rules, or on
// rules compiled for this call when the context has none.
std::optional<size_t> FindCommandRule(LanguageContext& context);

// The same search walking every rule in file order, without the index.
std::optional<size_t> FindCommandRuleInFileOrder(LanguageContext& context);

// Whether one key of the rule's key list (the text before the first "/", keys separated by
// ":") is the command key, or matches it through "hre", "inv" or "any" in place of an
// object's digits. A line without ":" after its key list matches nothing.
bool KeyMatches(const LanguageContext& context, const CompiledRule& rule);

// The code, number or password the sentence gives: the word after a verb above 900, the
// word after "code", "with" and the like, or the quoted text.
std::string TypedCode(const ParserState& parser);

// The rule's "cde:" test on the typed code; a rule without "cde:" holds.
bool TypedCodeHolds(const ParserState& parser, const CodeTest& test);

// "rbt:" (that room has been visited) and "rbtx" (that room has not), applied to a "yes".
bool VisitTestsHold(const world::GameState& state, const CompiledRule& rule, bool outcome);

// The alternative exits (the ae: number, 0 for none) that the automatic rules would choose for
// each room 0 … R if the player stood in it now. Changes nothing.
std::vector<int> AlternativeExitsOfRooms(const world::GameState& state, const CompiledRules& rules);

// For the ways 1 … 12 of each room 0 … R: true when a command rule answers that move without
// taking the player anywhere (a locked door, laser beams) if the player stood in the room now.
// Changes nothing; context.state and context.parser are only read.
std::vector<std::array<bool, 13>> RuledOutWaysOfRooms(const LanguageContext& context);

// The after-turn pass: clears the alternative picture, description, exits and darkness,
// then carries out every automatic rule that holds, in file order, and one empty rule,
// which leaves the return code "1". Stops after a rule once the victory screen is shown.
void RunAutomaticRules(LanguageContext& context);

}  // namespace orlimond::language
