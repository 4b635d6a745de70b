/*
 * Turns a typed line into classified tokens. NormaliseSentence lifts the first quoted passage into
 * parser.quotedText and leaves "-direct-" in its place. TokenizeSentence rewrites commas and
 * spaces, splits the line into parser.commandWords and calls ClassifyTokens. That function takes
 * each class from the lexicon and tries unknown tokens by their beginning or an "ly" ending. It
 * settles ambiguous classes such as "?*vb*n" from their neighbours in two runs of the positional
 * passes, and only then expands abbreviations with the chosen class.
 */
#include "language/tokenizer.h"

#include <array>
#include <initializer_list>

#include "text/letter_case.h"

namespace orlimond::language {
namespace {

// The opening includes a space, so a mark inside a word, as in "don't", opens nothing.
struct QuoteKind {
  std::string_view opening;  // a space and the mark
  char closing;
};

// In order of preference: the first kind found anywhere in the text wins.
constexpr std::array<QuoteKind, 5> kQuoteKinds{{
    {" \"", '"'},
    {" '", '\''},
    {" \xB4", '\xB4'},  // the acute accent of the code page
    {" /", '/'},
    {" >", '<'},
}};

bool IsTrailingMark(char c) { return c == ' ' || c == '.' || c == '?' || c == '!'; }

bool IsOneOf(std::string_view wordClass, std::initializer_list<std::string_view> classes) {
  for (std::string_view c : classes) {
    if (wordClass == c) return true;
  }
  return false;
}

// The positional passes read neighbours through this view: the previous class exists from
// the second token on, the class two back from the third; the last token's next class is
// that of the empty slot after it.
class Neighbours {
 public:
  explicit Neighbours(CommandWords& words) : words_(words) {}
  std::string& Class(int i) { return words_.classes[static_cast<size_t>(i)]; }
  std::string_view Previous(int i) const { return i >= 1 ? std::string_view(words_.classes[static_cast<size_t>(i - 1)]) : kNone; }
  std::string_view TwoBack(int i) const { return i >= 2 ? std::string_view(words_.classes[static_cast<size_t>(i - 2)]) : kNone; }
  std::string_view Next(int i) const { return words_.classes[static_cast<size_t>(i + 1)]; }
  bool IsLast(int i) const { return i == words_.last; }
  // The first token, or the second after a first token that is an adverb.
  bool VerbPlace(int i) const { return i == 0 || (i == 1 && words_.classes[0] == "*adv"); }

 private:
  // A value that no class equals, so tests on a neighbour before the first token fail.
  static constexpr std::string_view kNone{"\x01none"};
  CommandWords& words_;
};

const std::initializer_list<std::string_view> kBeforeNoun{"*det", "*adj", "*prep", "*vb"};
const std::initializer_list<std::string_view> kNounFollows{"*det", "*adj", "*pron", "*n"};

// Verb or noun.
void PassB(Neighbours& n, int i) {
  // In each pass the tests run in order and every one that holds overwrites c, so the last test
  // that holds decides; the verb place beats everything.
  std::string& c = n.Class(i);
  if (IsOneOf(n.Next(i), {"*conj", "*prep"}) || n.IsLast(i)) c = "*n";
  if (IsOneOf(n.Previous(i), kBeforeNoun)) c = "*n";
  if (n.Previous(i) == "*n") {
    c = "*n";
    // With two nouns in a row the earlier one is demoted to adjective here, even if a later test
    // makes this word a verb.
    n.Class(i - 1) = "*adj";
  }
  if (IsOneOf(n.Next(i), kNounFollows)) c = "*vb";
  // A word after a conjunction, with a noun or conjunction before that, and ending the list or
  // followed by another conjunction, is a listed noun, as "key" in "lamp and key".
  if (n.Previous(i) == "*conj" && IsOneOf(n.TwoBack(i), {"*n", "*conj"}) && (n.Next(i) == "*conj" || n.IsLast(i))) c = "*n";
  if (n.VerbPlace(i)) c = "*vb";
}

// Verb or adjective.
void PassC(Neighbours& n, int i) {
  std::string& c = n.Class(i);
  if (IsOneOf(n.Previous(i), kBeforeNoun)) c = "*adj";
  if (IsOneOf(n.Next(i), {"*det", "*adj", "*pron"})) c = "*vb";
  if (n.Previous(i) == "*conj" && IsOneOf(n.TwoBack(i), {"*n", "*conj"}) && (n.Next(i) == "*conj" || n.IsLast(i))) c = "*adj";
  if (n.VerbPlace(i)) c = "*vb";
}

// Noun or adjective.
void PassD(Neighbours& n, int i) {
  std::string& c = n.Class(i);
  if (IsOneOf(n.Next(i), {"*conj", "*prep"}) || n.IsLast(i)) c = "*n";
  // A word that meets neither test keeps "?*n*adj", which ClassifyTokens finally turns into "*n".
  if (IsOneOf(n.Next(i), {"*adj", "*n"})) c = "*adj";
}

// Unknown word.
void PassE(Neighbours& n, int i) {
  std::string& c = n.Class(i);
  if (IsOneOf(n.Next(i), kNounFollows)) c = "*vb";
  if (i != 0 && IsOneOf(n.Next(i), kNounFollows) && IsOneOf(n.Previous(i), {"*pron", "*n"})) c = "*prep";
  if (IsOneOf(n.Next(i), {"*conj", "*prep"}) || n.IsLast(i)) c = "*n";
  if (IsOneOf(n.Previous(i), kBeforeNoun)) c = "*n";
  if (IsOneOf(n.Previous(i), {"*det", "*vb", "*prep"}) && n.Next(i) == "*n") c = "*adj";
  if (IsOneOf(n.Previous(i), {"*det", "*vb", "*prep"}) && n.Next(i) == "*adj") c = "*adj";
  if (n.VerbPlace(i)) c = "*vb";
}

// Each kind of ambiguity is settled across the whole sentence, left to right, before the next
// kind. A word therefore sees its left neighbours settled, while its right ones may still be
// ambiguous. The last loop turns a noun before a noun into an adjective.
void PositionalPasses(CommandWords& words) {
  Neighbours n(words);
  for (int i = 0; i <= words.last; ++i) {
    if (n.Class(i) == "?*vb*n") PassB(n, i);
  }
  for (int i = 0; i <= words.last; ++i) {
    if (n.Class(i) == "?*vb*adj") PassC(n, i);
  }
  for (int i = 0; i <= words.last; ++i) {
    if (n.Class(i) == "?*n*adj") PassD(n, i);
  }
  for (int i = 0; i <= words.last; ++i) {
    if (n.Class(i).starts_with(kUnknownClass)) PassE(n, i);
  }
  for (int i = 0; i <= words.last; ++i) {
    if (n.Class(i) == "*n" && n.Next(i) == "*n") n.Class(i) = "*adj";
  }
}

}  // namespace

// For say "hello there" loudly the opening is at 3 and quotedText is "hello there". The result is
// "say  -direct- loudly", and TokenizeSentence collapses the double space.
std::string NormaliseSentence(std::string_view text, ParserState& parser) {
  for (const QuoteKind& kind : kQuoteKinds) {
    const size_t space = text.find(kind.opening);
    if (space == std::string_view::npos) continue;
    const size_t start = space + kind.opening.size();
    const size_t close = text.find(kind.closing, start);
    const size_t end = close == std::string_view::npos ? text.size() : close;
    parser.quotedText = std::string(text.substr(start, end - start));
    std::string result(text.substr(0, space + 1));
    result += " -direct-";
    if (close != std::string_view::npos) result += text.substr(close + 1);
    return result;
  }
  return std::string(text);
}

void TokenizeSentence(std::string_view text, const Lexicon& lexicon, ParserState& parser) {
  CommandWords& words = parser.commandWords;
  words = CommandWords{};

  // Commas become " and"; runs of spaces become one space.
  std::string line;
  line.reserve(text.size() + 16);
  for (char c : text) {
    // A comma is written as " and" followed by whatever came after it, so "lamp, key" becomes
    // "lamp and key".
    if (c == ',') {
      if (line.empty() || line.back() != ' ') line += ' ';
      line += "and";
    } else if (c != ' ' || line.empty() || line.back() != ' ') {
      line += c;
    }
  }
  while (!line.empty() && IsTrailingMark(line.back())) line.pop_back();

  size_t pos = 0;
  int index = 0;
  for (;; ++index) {
    if (index == kMaxTokens - 1) {
      // Text beyond the 29th token is dropped, leaving the 30th token empty.
      words.last = index;
      break;
    }
    const size_t space = line.find(' ', pos);
    words.tokens[static_cast<size_t>(index)] = line.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
    if (space == std::string::npos) {
      words.last = index;
      break;
    }
    pos = space + 1;
  }
  for (int i = 0; i <= words.last; ++i) {
    std::string& token = words.tokens[static_cast<size_t>(i)];
    // A period ending a token inside the line is dropped, so "lamp." is looked up as "lamp".
    if (!token.empty() && token.back() == '.') token.pop_back();
  }
  ClassifyTokens(lexicon, words);
}

void ClassifyTokens(const Lexicon& lexicon, CommandWords& words) {
  for (int i = 0; i <= words.last; ++i) {
    const auto at = static_cast<size_t>(i);
    words.classes[at] = ClassOf(lexicon, words.tokens[at]);
    // An unknown token longer than two characters is looked up by its beginning and marked, to be
    // expanded once the passes have settled its class.
    if (words.classes[at] == kUnknownClass && words.tokens[at].size() > 2) {
      words.classes[at] = ClassOfBeginning(lexicon, words.tokens[at]);
      words.abbreviated[at] = true;
    }
  }
  for (int i = 0; i <= words.last; ++i) {
    const auto at = static_cast<size_t>(i);
    const std::string& token = words.tokens[at];
    // Only tokens that are still unknown become adverbs by their "ly", so lexicon words keep their
    // class.
    if (words.classes[at] == kUnknownClass && token.size() >= 2 && text::EqualsIgnoringCase(token.substr(token.size() - 2), "ly")) {
      words.classes[at] = "*adv";
    }
  }
  // A second run decides the words the first run left ambiguous because their neighbours were, now
  // against neighbours that are settled.
  PositionalPasses(words);
  PositionalPasses(words);
  for (int i = 0; i <= words.last; ++i) {
    const auto at = static_cast<size_t>(i);
    if (!words.abbreviated[at]) continue;
    words.tokens[at] = ExpandAbbreviation(lexicon, words.tokens[at], words.classes[at]);
    words.abbreviated[at] = false;
  }
  for (int i = 0; i <= words.last; ++i) {
    if (words.classes[static_cast<size_t>(i)] == "?*n*adj") words.classes[static_cast<size_t>(i)] = "*n";
  }
}

}  // namespace orlimond::language
