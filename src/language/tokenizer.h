#pragma once
// From a typed sentence to classified tokens: quoted speech is cut out, the rest is split
// into at most thirty words, and every word gets its word class.

#include <string>
#include <string_view>

#include "language/lexicon.h"
#include "language/parser_state.h"

namespace orlimond::language {

// Cuts the first quoted passage out of the text: it goes to parser.quotedText, and the word
// "-direct-" takes its place. A quote never closed runs to the end of the text.
std::string NormaliseSentence(std::string_view text, ParserState& parser);

// Splits the text into parser.commandWords (commas become " and"; trailing blanks, ".", "?"
// and "!" are dropped) and classifies the tokens.
void TokenizeSentence(std::string_view text, const Lexicon& lexicon, ParserState& parser);

// Gives every token its class: the lexicon's, then the positional passes, then the
// expansion of abbreviations.
void ClassifyTokens(const Lexicon& lexicon, CommandWords& words);

}  // namespace orlimond::language
