#pragma once
// What a rule does when it fires: its action tags, carried out in a fixed order.

#include <string_view>

#include "language/language_context.h"

namespace orlimond::language {

// A command rule: reply ("txt:"), mass moves, "chg:", "sco:", "ret:", "prn:". Moving the
// player describes the new room at once.
void CommandRuleActions(LanguageContext& context, std::string_view rule);

// An automatic rule: text added to the newest reply, alternative description, exits,
// darkness and picture, extra and added room text, mass moves, "chg:", "sco:", "ret:",
// "prn:", and a new description when an alternative description is chosen. Moving the
// player sets parser.repeatAfterTurn instead of describing the room.
void AutomaticRuleActions(LanguageContext& context, std::string_view rule);

}  // namespace orlimond::language
