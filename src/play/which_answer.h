#pragma once
// "Which card do you mean, the birthday card or the key card?", "Take what?", "Give it to whom?":
// the answer the player types next ("key card", "the red one", "cut red", "pete") completes the
// sentence that was asked about.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/lexicon.h"
#include "language/parser_state.h"

namespace orlimond::play {

struct WhichQuestion {
  enum class Kind { Which, What, ToWhom };
  std::vector<std::string> words;  // the sentence asked about
  int first = 0;                   // the words of its ambiguous phrase, first to head noun
  int head = 0;
  Kind kind = Kind::Which;         // What: the answer follows the words; ToWhom: after "to"
};

// The question an analysed sentence left when its reply asks which thing was meant.
std::optional<WhichQuestion> AskedWhich(const language::ParserState& parser);

// The question a reply such as "Take what?" or "Give it to whom?" leaves: a short first sentence
// that ends in "what?", "whom?" or "where?".
std::optional<WhichQuestion> AskedWhat(const language::ParserState& parser);

// The sentence the typed line means as an answer: a phrase without a verb takes the place of
// the ambiguous phrase ("key card" -> "take key card"); adjectives without a noun, with or
// without a verb, get the question's noun ("the red one" -> "cut the red wire", "cut red" ->
// "cut red wire"). After a what-question a line without a verb is added to the sentence ("take"
// + "lamp", "give coffee" + "to pete"). No value when the line is no such answer.
std::optional<std::string> CompleteWithAnswer(const language::Lexicon& lexicon, const WhichQuestion& question,
                                              std::string_view line);

}  // namespace orlimond::play
