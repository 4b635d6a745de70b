/*
 * Turns the classified tokens in ParserState into the values the rules match. AnalyseSentence
 * clears the sentence fields and keeps the words before the first conjunction. It rewrites the
 * "use … to …" and double-object orders, marks the verb and particles, and gathers nouns into
 * numbered object slots, joining two nouns that name one "2nn:1" item. It then finds the
 * preposition between two objects, looks up the codes, runs ResolveObjects and builds the key and
 * trace. Each step reads what earlier steps wrote into the same ParserState, so the order is
 * fixed.
 */
#include "language/sentence.h"

#include <algorithm>

#include "world/tagged_line.h"
#include "language/noun_phrases.h"
#include "language/tokenizer.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

using text::EqualsIgnoringCase;

// One word and its class: the unit a rewrite reorders before Rebuild writes the words back.
struct Word {
  std::string text;
  std::string wordClass;
};

std::string_view ClassAt(const SentenceWords& s, int i) { return s.classes[static_cast<size_t>(i)]; }
const std::string& WordAt(const SentenceWords& s, int i) { return s.words[static_cast<size_t>(i)]; }

// Replaces the whole sentence with the list and drops words beyond kWordSlots. last is the final
// index, and also 0 for an empty list, so five words give last 4.
void Rebuild(SentenceWords& sentence, const std::vector<Word>& words) {
  sentence = SentenceWords{};
  for (size_t i = 0; i < words.size() && i < kWordSlots; ++i) {
    sentence.words[i] = words[i].text;
    sentence.classes[i] = words[i].wordClass;
  }
  sentence.last = words.empty() ? 0 : static_cast<int>(std::min<size_t>(words.size(), kWordSlots)) - 1;
}

void AppendRange(std::vector<Word>& out, const SentenceWords& s, int from, int to) {
  for (int i = from; i <= to; ++i) out.push_back({WordAt(s, i), std::string(ClassAt(s, i))});
}

// Copies the tokens before the first "*conj" into the sentence and echo, and joins the tokens
// after it, with single spaces, into pendingText. For "take lamp and go north" the sentence is
// "take lamp" with last 1, and pendingText is "go north"; last only grows when another word of
// this sentence follows.
void SplitAtConjunction(ParserState& p) {
  const CommandWords& cw = p.commandWords;
  p.echo.clear();
  p.pendingText.clear();
  p.sentence = SentenceWords{};
  for (int i = 0; i <= cw.last; ++i) {
    const auto at = static_cast<size_t>(i);
    if (cw.classes[at] == "*conj") {
      for (int j = i + 1; j <= cw.last; ++j) {
        if (j > i + 1) p.pendingText += ' ';
        p.pendingText += cw.tokens[static_cast<size_t>(j)];
      }
      return;
    }
    p.sentence.words[at] = cw.tokens[at];
    p.sentence.classes[at] = cw.classes[at];
    p.echo += cw.tokens[at];
    if (cw.classes[at + 1] != "*conj" && i != cw.last) {
      p.echo += ' ';
      ++p.sentence.last;
    }
  }
}

// "use the key to open the door" is run as "open the door with the key".
void RewriteUse(SentenceWords& s) {
  // Only the first "to" counts. "use the key to open the door" has it at 3, which gives words
  // 4…last, then "with" as "*prep", then words 1…2.
  if (!EqualsIgnoringCase(WordAt(s, 0), "use")) return;
  for (int t = 1; t <= s.last; ++t) {
    if (!EqualsIgnoringCase(WordAt(s, t), "to")) continue;
    std::vector<Word> words;
    AppendRange(words, s, t + 1, s.last);
    words.push_back({"with", "*prep"});
    AppendRange(words, s, 1, t - 1);
    Rebuild(s, words);
    return;
  }
}

// "give the guard the key" is run as "give the key to the guard".
void RewriteDoubleObject(SentenceWords& s) {
  const std::string& first = WordAt(s, 0);
  if (!EqualsIgnoringCase(first, "offer") && !EqualsIgnoringCase(first, "show") && !EqualsIgnoringCase(first, "give")) return;
  // Needs at least four words and no "to" from the third word on, so "give key to guard" is left
  // alone.
  if (s.last < 3) return;
  for (int i = 2; i <= s.last; ++i) {
    if (EqualsIgnoringCase(WordAt(s, i), "to")) return;
  }
  // The search starts at the third word so that the first object's determiner is skipped. In "give
  // the guard the key" d is 3, which gives "give the key to the guard". Without a later determiner
  // nothing changes.
  for (int d = 2; d <= s.last; ++d) {
    if (ClassAt(s, d) != "*det") continue;
    std::vector<Word> words;
    AppendRange(words, s, 0, 0);
    AppendRange(words, s, d, s.last);
    words.push_back({"to", "*prep"});
    AppendRange(words, s, 1, d - 1);
    Rebuild(s, words);
    return;
  }
}

// Every "*vb" is visited, so the last verb of the sentence wins. A preposition made a particle
// gets the class "*particle", which later stops noun phrases and keeps it out of the preposition
// search.
void FindVerbAndParticle(ParserState& p) {
  SentenceWords& s = p.sentence;
  auto makeParticle = [&](int k) {
    p.particle = WordAt(s, k);
    p.particlePosition = k;
    s.classes[static_cast<size_t>(k)] = "*particle";
  };
  for (int i = 0; i <= s.last; ++i) {
    if (ClassAt(s, i) != "*vb") continue;
    p.verb = WordAt(s, i);
    p.verbPosition = i;
    if (ClassAt(s, i + 1) == "*prep") makeParticle(i + 1);
    // A second preposition after that particle is joined to it without a space, at the first one's
    // position: "get out of" gives the particle "outof".
    if (ClassAt(s, i + 2) == "*prep" && ClassAt(s, i + 1) == "*particle") {
      makeParticle(i + 2);
      p.particle = WordAt(s, i + 1) + WordAt(s, i + 2);
      p.particlePosition = i + 1;
    }
    // A preposition ending the sentence, as in "pick the lamp up", is a particle; so is any later
    // preposition not followed by a determiner, noun, adjective or pronoun.
    if (ClassAt(s, s.last) == "*prep") makeParticle(s.last);
    for (int k = i; k <= s.last; ++k) {
      const std::string_view next = ClassAt(s, k + 1);
      if (ClassAt(s, k) == "*prep" && next != "*det" && next != "*n" && next != "*adj" && next != "*pron") makeParticle(k);
    }
  }
}

// Whether an item whose name is a phrase of two nouns ("2nn:1") carries both words.
bool TwoNounItem(const world::GameState& state, const std::vector<int>& twoNounItems, std::string_view a, std::string_view b) {
  for (int item : twoNounItems) {
    std::string_view line = state.ItemLine(item);
    if (text::ContainsIgnoringCase(line, a) && text::ContainsIgnoringCase(line, b)) return true;
  }
  return false;
}

// Walks back at most five words, prepending adjectives and determiners and stepping over other
// nouns or pronouns, until it meets a verb, adverb, preposition or particle. "take the small red
// lamp" gives "the small red lamp", with firstPosition 1 and headPosition 4.
ObjectSlot SingleNounPhrase(const SentenceWords& s, int position) {
  ObjectSlot slot;
  slot.phrase = WordAt(s, position);
  slot.firstPosition = position;
  slot.headPosition = position;
  for (int q = position - 1; q >= 0 && q >= position - 5; --q) {
    const std::string_view c = ClassAt(s, q);
    if (c == "*vb" || c == "*adv" || c == "*prep" || c == "*particle") break;
    if (c == "*adj" || c == "*det") {
      slot.phrase = WordAt(s, q) + " " + slot.phrase;
      slot.firstPosition = q;
    }
  }
  return slot;
}

// position is the second noun, which stays the head. Every earlier word is prepended, up to ten,
// until a verb, adverb, particle or second preposition: "open the box of matches" yields "the box
// of matches".
ObjectSlot TwoNounPhrase(const SentenceWords& s, int position) {
  ObjectSlot slot;
  slot.phrase = WordAt(s, position);
  slot.firstPosition = position;
  slot.headPosition = position;
  bool sawPreposition = false;
  for (int q = position - 1; q >= 0 && q >= position - 10; --q) {
    const std::string_view c = ClassAt(s, q);
    if (c == "*vb" || c == "*adv" || c == "*particle") break;
    if (c == "*prep") {
      if (sawPreposition) break;
      sawPreposition = true;
    }
    slot.phrase = WordAt(s, q) + " " + slot.phrase;
    slot.firstPosition = q;
  }
  return slot;
}

void BuildObjects(LanguageContext& context) {
  ParserState& p = context.parser;
  const SentenceWords& s = p.sentence;
  for (int i = 0; i <= s.last && static_cast<int>(p.nouns.size()) < kMaxNouns; ++i) {
    if (ClassAt(s, i) == "*n" || ClassAt(s, i) == "*pron") p.nouns.push_back({i, WordAt(s, i)});
  }
  if (p.verb.empty()) return;

  // The items named by two nouns, gathered only when a sentence has two nouns to test.
  std::vector<int> twoNounItems;
  if (p.nouns.size() >= 2) {
    for (int item = 1; item <= context.state.ItemCount(); ++item) {
      if (world::HasTag(context.state.ItemLine(item), "2nn:1")) twoNounItems.push_back(item);
    }
  }
  size_t k = 0;
  // Slots are numbered from 1, because objectCount is raised before the slot is written. Two
  // adjacent non-pronoun nouns that both appear in one "2nn:1" item's line fill a single slot and
  // use up both entries.
  while (k < p.nouns.size() && p.objectCount < kObjectSlots) {
    const NounEntry& noun = p.nouns[k];
    bool twoNouns = false;
    if (k + 1 < p.nouns.size()) {
      const NounEntry& second = p.nouns[k + 1];
      twoNouns = ClassAt(s, noun.position) != "*pron" && ClassAt(s, second.position) != "*pron" &&
                 TwoNounItem(context.state, twoNounItems, noun.text, second.text);
    }
    ++p.objectCount;
    if (twoNouns) {
      p.slots[static_cast<size_t>(p.objectCount)] = TwoNounPhrase(s, p.nouns[k + 1].position);
      k += 2;
    } else {
      p.slots[static_cast<size_t>(p.objectCount)] = SingleNounPhrase(s, noun.position);
      k += 1;
    }
  }
}

// Scans from the first object's head to the second object's first word; when several prepositions
// lie there, the last one is kept.
void FindPrepositionBetweenObjects(ParserState& p) {
  const ObjectSlot& first = p.slots[1];
  const ObjectSlot& second = p.slots[2];
  if (first.phrase.empty() || second.phrase.empty()) return;
  for (int i = std::max(first.headPosition, 0); i <= second.firstPosition && i < kWordSlots; ++i) {
    if (ClassAt(p.sentence, i) == "*prep") {
      p.prepositionPosition = i;
      p.preposition = WordAt(p.sentence, i);
      p.hasPreposition = true;
    }
  }
}

std::string ThreeDigits(int item) {
  std::string digits = std::to_string(item);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

std::string PrepositionDigits(int number) {
  if (number == 0) return {};
  return number >= 1 && number <= 9 ? "0" + std::to_string(number) : std::to_string(number);
}

// Lists every word with its position and class, then the verb phrase and objects, then the command
// key beside a summary of the verb code, each object's item and scope, and the preposition number.
std::string BuildParseTrace(const ParserState& p) {
  std::string trace;
  for (int i = 0; i <= p.sentence.last; ++i) {
    trace += " " + std::to_string(i) + "-" + WordAt(p.sentence, i) + " " + std::string(ClassAt(p.sentence, i)) + " / ";
  }
  trace += "!p/!i" + p.verbPhrase + "i! / !i" + p.slots[1].phrase + "i!";
  if (!p.slots[2].phrase.empty()) trace += " / " + p.preposition + " / !i" + p.slots[2].phrase + "i!";
  std::string summary = std::to_string(p.verbCode);
  for (int n = 1; n <= p.objectCount; ++n) {
    const ObjectSlot& slot = p.slots[static_cast<size_t>(n)];
    summary += " " + std::to_string(slot.item) + "(" + slot.scope + ")";
    if (n == 1 && p.objectCount == 2 && p.prepositionNumber >= 1) summary += " " + std::to_string(p.prepositionNumber);
  }
  trace += "!p" + p.commandKey + "  >" + summary + "<!p";
  return trace;
}

}  // namespace

// With verb code 12, items 5 and 40 and preposition 3 the parts are "12", "005", "03" and "040",
// giving "1200503040". With one object, item 5, the key is "12005".
std::string BuildCommandKey(const ParserState& parser) {
  std::string key = std::to_string(parser.verbCode);
  for (int n = 1; n <= parser.objectCount; ++n) {
    key += ThreeDigits(parser.slots[static_cast<size_t>(n)].item);
    if (n == 1 && parser.objectCount == 2) key += PrepositionDigits(parser.prepositionNumber);
  }
  return key;
}

void AnalyseSentence(LanguageContext& context) {
  ParserState& p = context.parser;
  p.verbPosition = 0;
  p.verb.clear();
  p.particlePosition = 0;
  p.particle.clear();
  p.nouns.clear();
  p.slots = {};
  p.objectCount = 0;
  p.prepositionPosition = 0;
  p.preposition.clear();
  p.hasPreposition = false;

  SplitAtConjunction(p);
  RewriteUse(p.sentence);
  RewriteDoubleObject(p.sentence);
  FindVerbAndParticle(p);
  p.verbPhrase = p.particle.empty() ? p.verb : p.verb + " " + p.particle;
  // "up", "down" or "in" typed alone: the lexicon may list the lone preposition as a verb phrase.
  if (p.verb.empty() && p.sentence.last == 0 && ClassAt(p.sentence, 0) == "*prep" &&
      VerbCodeOf(context.lexicon, WordAt(p.sentence, 0)) != world::kNoVerbCode) {
    p.verbPhrase = WordAt(p.sentence, 0);
  }
  BuildObjects(context);
  FindPrepositionBetweenObjects(p);
  p.verbCode = VerbCodeOf(context.lexicon, p.verbPhrase);
  p.prepositionNumber = p.hasPreposition ? PrepositionNumber(context.lexicon, p.preposition) : 0;
  ResolveObjects(context);
  // Key and trace come last, reading the slots as ResolveObjects leaves them.
  p.commandKey = BuildCommandKey(p);
  p.parseTrace = BuildParseTrace(p);
}

void ParseSentence(LanguageContext& context, std::string_view text) {
  const std::string normalised = NormaliseSentence(text, context.parser);
  TokenizeSentence(normalised, context.lexicon, context.parser);
  AnalyseSentence(context);
}

}  // namespace orlimond::language
