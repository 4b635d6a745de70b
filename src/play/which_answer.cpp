/*
 * Turns the player's answer to a question the parser asked into a whole sentence to run. AskedWhat
 * and AskedWhich read the parser's last reply and sentence and keep the sentence asked about as a
 * WhichQuestion. CompleteWithAnswer then merges the next typed line into that sentence, or gives
 * nothing when the line does not read as an answer. After "Which … do you mean" the answer
 * replaces the ambiguous phrase, or, when it starts with a verb, the noun asked about is put after
 * its bare adjectives. After a "what", "whom" or "where" question the typed words are added to the
 * end.
 */
#include "play/which_answer.h"

#include <algorithm>

#include "play/typed_words.h"
#include "text/letter_case.h"

namespace orlimond::play {
namespace {

using language::ClassOf;

// "one" and "ones" stand for the noun asked about.
bool IsOne(std::string_view word) { return text::EqualsIgnoringCase(word, "one") || text::EqualsIgnoringCase(word, "ones"); }

// The part is searched for inside the class text, so a class that holds more than one part matches
// each of them.
bool Has(const std::string& wordClass, std::string_view part) { return wordClass.find(part) != std::string::npos; }

// A phrase without a verb: the words that replace the ambiguous phrase, or none when a word
// is no determiner, adjective or noun.
std::optional<std::vector<std::string>> AnswerPhrase(const language::Lexicon& lexicon, std::vector<std::string> words,
                                                     const std::string& noun) {
  while (!words.empty() && IsOne(words.back())) words.pop_back();
  // Trailing "one"s are dropped first, so "the red one" becomes "the red"; a line of only "one" is
  // no answer.
  if (words.empty()) return std::nullopt;
  for (const std::string& word : words) {
    const std::string wordClass = ClassOf(lexicon, word);
    if (!Has(wordClass, "*det") && !Has(wordClass, "*adj") && !Has(wordClass, "*n")) return std::nullopt;
  }
  // "key" may be a noun of its own, but as an answer about a card it is the key card.
  const bool endsInNoun = ClassOf(lexicon, words.back()) == "*n" || text::EqualsIgnoringCase(words.back(), noun);
  if (!endsInNoun) words.push_back(noun);
  return words;
}

// A sentence with a verb: the noun put after adjectives that have none ("cut the red one").
std::optional<std::vector<std::string>> NounAfterAdjectives(const language::Lexicon& lexicon, std::vector<std::string> words,
                                                            const std::string& noun) {
  // The search starts at 1 so the verb at 0 is never taken for an adjective.
  for (size_t i = 1; i < words.size(); ++i) {
    if (ClassOf(lexicon, words[i]) != "*adj") continue;
    size_t end = i;
    while (end < words.size() && ClassOf(lexicon, words[end]) == "*adj") ++end;
    // Example: "cut the red one" with the noun "wire" becomes "cut the red wire".
    if (end < words.size() && IsOne(words[end])) {
      words[end] = noun;
      return words;
    }
    // Adjectives that end the line or stand before a preposition get the noun put after them: "put
    // red in box" becomes "put red wire in box".
    if (end == words.size() || ClassOf(lexicon, words[end]) == "*prep") {
      words.insert(words.begin() + static_cast<long>(end), noun);
      return words;
    }
    // A run of adjectives followed by another word already has its noun, so the search goes on
    // after that word.
    i = end;
  }
  return std::nullopt;
}

// A line that starts with no verb word (a word that is also a noun may start it): the words
// added to the sentence asked about. A word the lexicon lacks may be a code ("Type what?" "1703").
std::optional<std::string> AddedAnswer(const language::Lexicon& lexicon, const WhichQuestion& question,
                                       const std::vector<std::string>& words) {
  const std::string firstClass = ClassOf(lexicon, words[0]);
  // A word that can only be a verb starts a new command; a word that is also a noun, or unknown to
  // the lexicon, still counts as an answer.
  if (Has(firstClass, "*vb") && !Has(firstClass, "*n")) return std::nullopt;
  std::vector<std::string> sentence = question.words;
  // Example: after "To whom?" for "give coin", the answer "guard" gives "give coin to guard", and
  // "to guard" gives the same.
  if (question.kind == WhichQuestion::Kind::ToWhom && !text::EqualsIgnoringCase(words[0], "to")) sentence.push_back("to");
  sentence.insert(sentence.end(), words.begin(), words.end());
  return JoinWords(sentence);
}

}  // namespace

std::optional<WhichQuestion> AskedWhat(const language::ParserState& parser) {
  const std::string& reply = parser.reply;
  const size_t mark = reply.find('?');
  // The reply needs a "?" and the sentence at least one word; last is the index of its last word.
  if (mark == std::string::npos || parser.sentence.last < 0) return std::nullopt;
  const std::vector<std::string> asked = SplitWords(std::string_view(reply).substr(0, mark));
  // Only up to four words before the mark are accepted, ending in "what", "whom" or "where", as in
  // "Type what?" or "To whom?".
  if (asked.empty() || asked.size() > 4) return std::nullopt;
  const std::string last = text::ToLower(asked.back());
  if (last != "what" && last != "whom" && last != "where") return std::nullopt;
  WhichQuestion question;
  for (int i = 0; i <= parser.sentence.last; ++i) question.words.push_back(parser.sentence.words[static_cast<size_t>(i)]);
  if (question.words.empty() || question.words[0].empty()) return std::nullopt;
  // Only "to whom" makes a ToWhom question; a bare "whom" is treated like "what".
  const bool toWhom = asked.size() >= 2 && last == "whom" && text::EqualsIgnoringCase(asked[asked.size() - 2], "to");
  question.kind = toWhom ? WhichQuestion::Kind::ToWhom : WhichQuestion::Kind::What;
  return question;
}

std::optional<WhichQuestion> AskedWhich(const language::ParserState& parser) {
  if (!parser.reply.starts_with("Which ") || parser.reply.find(" do you mean") == std::string::npos) return std::nullopt;
  // Only the first two objects are looked at, numbered from 1 in slots, and the first ambiguous
  // one is asked about.
  for (int n = 1; n <= std::min(parser.objectCount, 2); ++n) {
    const language::ObjectSlot& slot = parser.slots[static_cast<size_t>(n)];
    if (!slot.ambiguous) continue;
    WhichQuestion question;
    for (int i = 0; i <= parser.sentence.last; ++i) question.words.push_back(parser.sentence.words[static_cast<size_t>(i)]);
    question.first = slot.firstPosition;
    question.head = slot.headPosition;
    // A head outside the sentence or a first word after the head would make the splice in
    // CompleteWithAnswer read out of range, so such a question is dropped.
    if (question.head >= static_cast<int>(question.words.size()) || question.first > question.head) return std::nullopt;
    return question;
  }
  return std::nullopt;
}

std::optional<std::string> CompleteWithAnswer(const language::Lexicon& lexicon, const WhichQuestion& question,
                                              std::string_view line) {
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty() || question.words.empty()) return std::nullopt;
  for (const std::string& word : words) {
    // A conjunction or a comma anywhere means the line is not taken as an answer.
    if (ClassOf(lexicon, word) == "*conj" || word.find(',') != std::string::npos) return std::nullopt;
  }
  if (question.kind != WhichQuestion::Kind::Which) return AddedAnswer(lexicon, question, words);
  const std::string& noun = question.words[static_cast<size_t>(question.head)];
  // A line starting with a word that can be a verb is read as a sentence of its own that may lack
  // the noun.
  if (Has(ClassOf(lexicon, words[0]), "*vb")) {
    const auto completed = NounAfterAdjectives(lexicon, words, noun);
    return completed ? std::optional<std::string>(JoinWords(*completed)) : std::nullopt;
  }
  const auto answer = AnswerPhrase(lexicon, words, noun);
  if (!answer) return std::nullopt;
  // Example: for "take key" with first and head both 1, the answer "brass" gives "take brass key".
  std::vector<std::string> sentence(question.words.begin(), question.words.begin() + question.first);
  sentence.insert(sentence.end(), answer->begin(), answer->end());
  sentence.insert(sentence.end(), question.words.begin() + question.head + 1, question.words.end());
  return JoinWords(sentence);
}

}  // namespace orlimond::play
