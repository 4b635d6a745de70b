#pragma once
// Sentence structure: the first sentence of the tokens, its verb and particle, its noun
// phrases, the command key the rules match and the trace the player can ask for.

#include <string_view>

#include "language/language_context.h"

namespace orlimond::language {

// Reads parser.commandWords and fills the sentence values of parser: the words before the
// first conjunction (the rest goes to pendingText), the rewrites of "use … to …" and of
// double objects, verb, particle, noun list, object slots, verb code, preposition number,
// the resolved objects, the command key and the parse trace.
void AnalyseSentence(LanguageContext& context);

// NormaliseSentence, TokenizeSentence and AnalyseSentence on one sentence.
void ParseSentence(LanguageContext& context, std::string_view text);

// The verb code, then each object's item in three digits; with two objects the preposition
// number (two digits at least, none when 0) follows the first object.
std::string BuildCommandKey(const ParserState& parser);

}  // namespace orlimond::language
