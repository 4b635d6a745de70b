/*
 * Rewrites typed lines into other word orders and spells out what a sentence was taken to mean,
 * for a learner of the commands. EnglishOrder reorders the first sentence: it tries GiveToFirst,
 * then NumberWithoutWith, and keeps the rest of the line after it. WithPlainVerb drops polite
 * starts, turns questions into "what" and turns "look out (of)" into "look through". ToThePerson
 * and RuleAsMeant work on an already parsed sentence. The first splits a phrase that ended in a
 * person; the second tries other prepositions and the reversed object order until a command rule's
 * key matches, and FormOf spells that match out upper-cased.
 */
#include "play/learner_forms.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "language/compiled_rules.h"
#include "language/rule_index.h"
#include "language/rules.h"
#include "language/sentence.h"
#include "play/typed_words.h"
#include "text/letter_case.h"
#include "world/tagged_line.h"

namespace orlimond::play {
namespace {

using language::ClassOf;
using text::EqualsIgnoringCase;

// The number of words of the first sentence: up to the first conjunction or comma.
size_t FirstSentenceLength(const language::Lexicon& lexicon, const std::vector<std::string>& words) {
  // "take key and go north" gives 2 when "and" is a conjunction, leaving it out. "open door, go
  // north" also gives 2, counting the word that carries the comma. A line with neither gives its
  // whole length.
  for (size_t i = 0; i < words.size(); ++i) {
    if (ClassOf(lexicon, words[i]) == "*conj") return i;
    if (words[i].find(',') != std::string::npos) return i + 1;
  }
  return words.size();
}

bool HasClass(const language::Lexicon& lexicon, std::string_view word, std::string_view wordClass) {
  // A substring match: the word matches when wordClass occurs anywhere in the text ClassOf returns
  // for it.
  return ClassOf(lexicon, word).find(wordClass) != std::string::npos;
}

bool AllDigits(std::string_view word) {
  // An empty word is not a number.
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "give to pete coffee", "say to the guard pelican": the person after TO ends at the second
// determiner, else at its first noun.
std::optional<std::vector<std::string>> GiveToFirst(const language::Lexicon& lexicon, const std::vector<std::string>& s) {
  static constexpr std::array<std::string_view, 7> kGiveVerbs{"give", "offer", "hand", "show", "throw", "say", "whisper"};
  if (s.size() < 4 || !EqualsIgnoringCase(s[1], "to")) return std::nullopt;
  if (std::none_of(kGiveVerbs.begin(), kGiveVerbs.end(), [&](std::string_view v) { return EqualsIgnoringCase(s[0], v); })) {
    return std::nullopt;
  }
  size_t end = 0;  // the first word of the thing given
  // A determiner from the fourth word on starts the thing given: "give to pete the coffee" has end
  // 3 and becomes "give the coffee to pete". A determiner straight after TO belongs to the person,
  // which is why the search starts at 3.
  for (size_t i = 3; i < s.size() && end == 0; ++i) {
    if (ClassOf(lexicon, s[i]) == "*det") end = i;
  }
  for (size_t i = 2; i + 1 < s.size() && end == 0; ++i) {
    const bool noun = HasClass(lexicon, s[i], "*n") || HasClass(lexicon, s[i], "???");
    const bool adjectiveBeforeNoun = HasClass(lexicon, s[i], "*adj") && i + 2 < s.size() && HasClass(lexicon, s[i + 1], "*n");
    if (noun && !adjectiveBeforeNoun) end = i + 1;
  }
  if (end == 0 || end >= s.size()) return std::nullopt;
  // Order built: the verb, the thing given, TO, then the person.
  std::vector<std::string> out{s[0]};
  out.insert(out.end(), s.begin() + static_cast<long>(end), s.end());
  out.push_back(s[1]);
  out.insert(out.end(), s.begin() + 2, s.begin() + static_cast<long>(end));
  return out;
}

// "open safe 1703": a number straight after the name of a thing is given WITH it.
std::optional<std::vector<std::string>> NumberWithoutWith(const language::Lexicon& lexicon, const std::vector<std::string>& s) {
  // Needs at least a verb, a thing and a last word made only of digits.
  if (s.size() < 3 || !AllDigits(s.back())) return std::nullopt;
  const std::string& before = s[s.size() - 2];
  if (!HasClass(lexicon, before, "*n") || ClassOf(lexicon, before) == "*prep") return std::nullopt;
  if (language::CanonicalForm(lexicon, before, "*n") == "code") return std::nullopt;  // "enter code 1703" names it already
  if (language::VerbCodeOf(lexicon, s[0]) > world::kLastPlainVerb) return std::nullopt;  // "type 1703" takes the number itself
  // The number moves behind an inserted WITH: "open safe 1703" becomes "open safe with 1703".
  std::vector<std::string> out(s.begin(), s.end() - 1);
  out.push_back("with");
  out.push_back(s.back());
  return out;
}

}  // namespace

std::optional<std::string> EnglishOrder(const language::Lexicon& lexicon, std::string_view line) {
  const std::vector<std::string> words = SplitWords(line);
  const size_t length = FirstSentenceLength(lexicon, words);
  const std::vector<std::string> first(words.begin(), words.begin() + static_cast<long>(length));
  // An empty first sentence (a line that starts with a conjunction) and one that ended at a comma
  // are left alone.
  if (first.empty() || first.back().find(',') != std::string::npos) return std::nullopt;
  std::optional<std::vector<std::string>> better = GiveToFirst(lexicon, first);
  if (!better) better = NumberWithoutWith(lexicon, first);
  if (!better) return std::nullopt;
  // rest starts at the conjunction, so "give to pete coffee and wait" becomes "give coffee to pete
  // and wait".
  const std::string rest = JoinWords(words, length);
  return JoinWords(*better) + (rest.empty() ? "" : " " + rest);
}

std::string WithPlainVerb(std::string_view line) {
  std::vector<std::string> words = SplitWords(line);
  // "can I have a coffee", "I want to go north": the polite start is no part of the command.
  static const std::vector<std::vector<std::string_view>> kPoliteStarts{
      {"can", "i"}, {"could", "i"}, {"may", "i"}, {"i", "want", "to"}, {"i", "would", "like", "to"},
      {"i'd", "like", "to"}, {"i", "will"}, {"let", "me"}};
  for (const auto& start : kPoliteStarts) {
    // A polite start with nothing after it is kept; it is dropped only when a command follows.
    if (words.size() <= start.size()) continue;
    bool same = true;
    for (size_t i = 0; i < start.size(); ++i) same = same && EqualsIgnoringCase(words[i], start[i]);
    if (same) {
      words.erase(words.begin(), words.begin() + static_cast<long>(start.size()));
      // The shortened line goes through again, so a further polite start, a question or "look out"
      // after it is also handled.
      return WithPlainVerb(JoinWords(words));
    }
  }
  // "where am I?", "who is Krall?": a question, which the story answers with the commands to use.
  static constexpr std::array<std::string_view, 5> kQuestionWords{"what", "where", "who", "how", "why"};
  // A question word alone stays as typed; followed by more words, the whole line becomes "what".
  if (words.size() > 1 && std::any_of(kQuestionWords.begin(), kQuestionWords.end(),
                                      [&](std::string_view q) { return EqualsIgnoringCase(words[0], q); })) {
    return "what";
  }
  if (words.size() < 3 || !text::EqualsIgnoringCase(words[0], "look") || !text::EqualsIgnoringCase(words[1], "out")) {
    // When nothing applies, the line comes back exactly as given, not rejoined.
    return std::string(line);
  }
  const bool of = text::EqualsIgnoringCase(words[2], "of");
  // OUT, and OF when it follows, are replaced by THROUGH: "look out of window" and "look out
  // window" both become "look through window".
  words.erase(words.begin() + 1, words.begin() + (of ? 3 : 2));
  words.insert(words.begin() + 1, "through");
  return JoinWords(words);
}

std::string FirstSentenceForm(const language::Lexicon& lexicon, std::string_view line) {
  const std::vector<std::string> words = SplitWords(line);
  // The word carrying a comma that ended the first sentence is included.
  return text::ToUpper(JoinWords(words, 0, FirstSentenceLength(lexicon, words)));
}

namespace {

// The prepositions tried, most often meant first.
constexpr std::array<std::string_view, 10> kTried{"in", "on", "to", "with", "about", "at", "for", "from", "under", "of"};

// Asks the lexicon for each tried word in turn; a number that no tried word has gives an empty
// view.
std::string_view PrepositionWord(const language::Lexicon& lexicon, int number) {
  for (std::string_view word : kTried) {
    if (language::PrepositionNumber(lexicon, word) == number) return word;
  }
  return {};
}

// The typed phrase that named the item in the sentence.
std::string PhraseOf(const language::ParserState& p, int item) {
  // Only the two object slots are searched; an item in neither gives an empty phrase.
  for (int n = 1; n <= 2; ++n) {
    if (p.ObjectItem(n) == item) return p.slots[static_cast<size_t>(n)].phrase;
  }
  return {};
}

// The English form of a rule for these objects: its first key when that has the typed verb and
// these two objects, else the key the sentence now has.
std::string FormOf(const language::LanguageContext& context, const language::CompiledRule& rule) {
  const language::ParserState& p = context.parser;
  std::string_view key = p.commandKey;
  // The rule's first key is used only when it has the typed verb, the same two objects in either
  // order and a preposition. The form then shows the rule's own preposition and object order;
  // otherwise the key RuleAsMeant built stands.
  if (!rule.keys.empty()) {
    const language::KeyParts first = language::SplitKey(rule.keys.front().text);
    const language::KeyParts typed = language::SplitKey(p.commandKey);
    const bool sameObjects = (first.object1 == typed.object1 && first.object2 == typed.object2) ||
                             (first.object1 == typed.object2 && first.object2 == typed.object1);
    if (first.verb == typed.verb && sameObjects && !first.preposition.empty()) key = rule.keys.front().text;
  }
  const language::KeyParts parts = language::SplitKey(key);
  // atoi gives 0 for an empty or non-numeric part.
  auto number = [](std::string_view digits) { return std::atoi(std::string(digits).c_str()); };
  const std::string_view preposition = PrepositionWord(context.lexicon, number(parts.preposition));
  // Verb phrase, first object's phrase, preposition, then second object's phrase, all upper-cased.
  // With phrases "the sausage" and "the dog" and preposition TO, the result is "GIVE THE SAUSAGE
  // TO THE DOG".
  return text::ToUpper(p.verbPhrase + " " + PhraseOf(p, number(parts.object1)) + " " + std::string(preposition) + " " +
                       PhraseOf(p, number(parts.object2)));
}

}  // namespace

std::optional<std::string> ToThePerson(const language::LanguageContext& context) {
  static constexpr std::array<std::string_view, 5> kGiveVerbs{"give", "offer", "hand", "show", "throw"};
  const language::ParserState& p = context.parser;
  // Only a sentence whose single object is an item with the "psn:" tag in its line is rewritten.
  if (p.objectCount != 1 || p.ObjectItem(1) <= 0 || !context.state.IsItem(p.ObjectItem(1))) return std::nullopt;
  if (!world::HasTagText(context.state.ItemLine(p.ObjectItem(1)), "psn:")) return std::nullopt;
  const language::ObjectSlot& slot = p.slots[1];
  const int head = slot.headPosition;
  // The phrase must run to the last word and have words before its head, which are then the thing
  // given. In "give coffee pete", read as one phrase naming pete, "coffee" comes before the head.
  if (head <= slot.firstPosition || head != p.sentence.last) return std::nullopt;
  const std::string& verb = p.sentence.words[0];
  if (std::none_of(kGiveVerbs.begin(), kGiveVerbs.end(), [&](std::string_view v) { return EqualsIgnoringCase(verb, v); })) {
    return std::nullopt;
  }
  // The word just before the person must be a noun; when it is only an adjective, the phrase is
  // left alone.
  if (!HasClass(context.lexicon, p.sentence.words[static_cast<size_t>(head - 1)], "*n")) return std::nullopt;
  std::vector<std::string> words;
  for (int i = 0; i < head; ++i) words.push_back(p.sentence.words[static_cast<size_t>(i)]);
  words.push_back("to");
  words.push_back(p.sentence.words[static_cast<size_t>(head)]);
  // A non-empty pendingText is joined on after AND, so "give coffee pete" becomes "give coffee to
  // pete" plus whatever followed.
  const std::string rest = p.pendingText.empty() ? "" : " and " + p.pendingText;
  return JoinWords(words) + rest;
}

std::optional<std::string> RuleAsMeant(language::LanguageContext& context) {
  language::ParserState& p = context.parser;
  // Both objects must be items, and no command rule may accept the sentence as typed; otherwise
  // nothing is tried.
  if (p.objectCount != 2 || p.ObjectItem(1) <= 0 || p.ObjectItem(2) <= 0) return std::nullopt;
  if (context.rules == nullptr || language::FindCommandRule(context)) return std::nullopt;
  // The parser state as typed, put back when no other reading matches.
  const language::ParserState typed = p;
  // The objects as typed with each other preposition, then the other way round ("give the
  // sausage the dog") with every preposition.
  for (bool swapped : {false, true}) {
    // The swap stays in place for the whole second pass, so every preposition is tried with the
    // objects reversed.
    if (swapped) std::swap(p.slots[1], p.slots[2]);
    for (std::string_view word : kTried) {
      const int number = language::PrepositionNumber(context.lexicon, word);
      // 0 means the lexicon has no such preposition. The typed preposition, unswapped, was already
      // tried by the FindCommandRule call above.
      if (number == 0 || (!swapped && number == typed.prepositionNumber)) continue;
      p.prepositionNumber = number;
      p.commandKey = language::BuildCommandKey(p);
      const std::optional<size_t> rule = language::FindCommandRule(context);
      if (!rule) continue;
      const auto& keys = context.rules->command[*rule].keys;
      // A rule found without a key equal to the built one is not taken as the meaning.
      if (std::any_of(keys.begin(), keys.end(), [&](const language::RuleKey& key) { return key.text == p.commandKey; })) {
        // FormOf reads the changed parser state, and on this path it is not put back, so the
        // parser keeps the preposition and object order that matched.
        return FormOf(context, context.rules->command[*rule]);
      }
    }
  }
  // No reading matched, so the parser state as typed comes back.
  p = typed;
  return std::nullopt;
}

// "GIVE COFFEE TO PETE" gives " (In English: GIVE COFFEE TO PETE.)", with a leading space for
// appending to a reply.
std::string EnglishFormNote(std::string_view form) { return " (In English: " + std::string(form) + ".)"; }

}  // namespace orlimond::play
