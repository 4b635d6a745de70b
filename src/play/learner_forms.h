#pragma once
// Sentences a learner puts together in the order or with the prepositions of another language:
// what was clearly meant, and the English form to teach with the reply.

#include <optional>
#include <string>
#include <string_view>

#include "language/language_context.h"
#include "language/lexicon.h"

namespace orlimond::play {

// The first sentence of the line (up to its first conjunction) put into English order, with the
// rest of the line after it, when it needs it: "give to pete coffee" -> "give coffee to pete",
// "open safe 1703" -> "open safe with 1703". No value when the sentence is fine as it is.
std::optional<std::string> EnglishOrder(const language::Lexicon& lexicon, std::string_view line);

// English phrasal verbs the lexicon cannot hold, as the verb phrase that means the same at the
// start of the line: "look out of the window" -> "look through the window"; a question ("where
// am I?") becomes the question word alone, which the story answers. The line as it is otherwise.
std::string WithPlainVerb(std::string_view line);

// The words of the first sentence of the line, upper case: "GIVE COFFEE TO PETE".
std::string FirstSentenceForm(const language::Lexicon& lexicon, std::string_view line);

// For an analysed sentence of two objects that no command rule takes as typed: changes the
// command key to another preposition, or the objects' order, for which a rule is written for
// exactly these objects and fires now ("put batteries to torch" -> in, "give the sausage the
// dog" -> the dog last), and returns the English form of that rule ("PUT BATTERIES IN TORCH").
// No value, and nothing changed, otherwise.
std::optional<std::string> RuleAsMeant(language::LanguageContext& context);

// "give coffee pete": a single object whose phrase ends in a person, after a verb of giving, with
// a noun before the person's name, is the thing and the person it goes to. The line with "to"
// put before the name; no value otherwise.
std::optional<std::string> ToThePerson(const language::LanguageContext& context);

// The note added to a reply: " (In English: PUT BATTERIES IN TORCH.)".
std::string EnglishFormNote(std::string_view form);

}  // namespace orlimond::play
