#pragma once
// What a compiled rule does when it fires: its actions in their fixed order, each carried
// out by the handler of its kind.

#include "language/compiled_rules.h"
#include "language/language_context.h"

namespace orlimond::language {

// A command rule: reply ("txt:"), mass moves, "chg:", "sco:", "ret:", "prn:". Moving the
// player describes the new room at once.
void CommandRuleActions(LanguageContext& context, const CompiledRule& rule);

// An automatic rule: text added to the newest reply, alternative description, exits,
// darkness and picture, extra and added room text, mass moves, "chg:", "sco:", "ret:",
// "prn:", and a new description when an alternative description is chosen. Moving the
// player sets parser.repeatAfterTurn instead of describing the room.
void AutomaticRuleActions(LanguageContext& context, const CompiledRule& rule);

}  // namespace orlimond::language
