/*
 * Tests for the first stages of the parser. NormaliseSentence lifts one quoted passage out of the
 * text, and TokenizeSentence splits the text into tokens and classes each one against a lexicon.
 * The two helpers copy the used part of the token and class arrays out of the parser state, so
 * each case can compare whole lists.
 */
#include <gtest/gtest.h>

#include "language/tokenizer.h"
#include "language_fixture.h"

namespace orlimond::language::testing {
namespace {

std::vector<std::string> Tokens(const ParserState& parser) {
  const CommandWords& words = parser.commandWords;
  // CommandWords::last is the index of the final token, not a count, hence the +1: text yielding
  // one empty token gives a one-element list.
  return {words.tokens.begin(), words.tokens.begin() + words.last + 1};
}

std::vector<std::string> Classes(const ParserState& parser) {
  const CommandWords& words = parser.commandWords;
  return {words.classes.begin(), words.classes.begin() + words.last + 1};
}

TEST(NormaliseSentence, CutsOutTheFirstQuotedPassage) {
  struct Case {
    std::string text;
    std::string normalised;
    std::string quoted;
  };
  // The passage is replaced by " -direct-" with its own leading space, so two spaces follow the
  // word before it. Marks include double and single quotes, a \xB4 byte, slashes, and > closed by
  // <. A mark opens a passage only after a space. An unclosed mark runs to the end of the text,
  // and an empty passage still leaves the placeholder.
  const std::vector<Case> cases{
      {"say \"hello there\" to the guard", "say  -direct- to the guard", "hello there"},
      {"say \"hello", "say  -direct-", "hello"},
      {"say 'hi' and \"bye\" now", "say 'hi' and  -direct- now", "bye"},  // the double quote wins wherever it stands
      {"say 'hi' then 'bye'", "say  -direct- then 'bye'", "hi"},
      {"say \xB4" "ahoj\xB4", "say  -direct-", "ahoj"},
      {"type /secret/ on keypad", "type  -direct- on keypad", "secret"},
      {"say >boo< loudly", "say  -direct- loudly", "boo"},
      {"don't take it", "don't take it", ""},
      {"\"hello\" said", "\"hello\" said", ""},  // no space before the mark
      {"say \"", "say  -direct-", ""},
  };
  for (const Case& c : cases) {
    ParserState parser;
    EXPECT_EQ(NormaliseSentence(c.text, parser), c.normalised) << c.text;
    EXPECT_EQ(parser.quotedText, c.quoted) << c.text;
  }
}

TEST(TokenizeSentence, SplitsCommasSpacesAndTrailingMarks) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  };
  // A comma becomes the token "and", glued to the next word when no space follows it. Runs of
  // spaces collapse into one break. A leading space gives an empty first token, and text of only
  // marks, or no text at all, gives a single empty token. "what?!" stays whole while "is." and
  // "this!?" lose their marks.
  const std::vector<Case> cases{
      {"take the lamp, the key", {"take", "the", "lamp", "and", "the", "key"}},
      {"take lamp,key", {"take", "lamp", "andkey"}},
      {"take   the  lamp.  ", {"take", "the", "lamp"}},
      {"what?! is. this!?", {"what?!", "is", "this"}},
      {" take lamp", {"", "take", "lamp"}},
      {"...!?  ", {""}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    ParserState parser;
    TokenizeSentence(c.text, FixtureLexicon(), parser);
    EXPECT_EQ(Tokens(parser), c.tokens) << c.text;
  }
}

TEST(TokenizeSentence, KeepsTwentyNineWordsAndAnEmptyThirtieth) {
  auto words = [](int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "w" + std::to_string(i) + " ";
    return text;
  };
  // The token array holds thirty entries. Twenty-nine words fill it exactly; any longer sentence
  // keeps its first twenty-nine words and an empty thirtieth, never a thirtieth word. Each
  // generated text ends with a space.
  for (int count : {29, 30, 35}) {
    ParserState parser;
    TokenizeSentence(words(count), FixtureLexicon(), parser);
    const auto tokens = Tokens(parser);
    EXPECT_EQ(tokens[28], "w29") << count;
    if (count == 29) {
      EXPECT_EQ(tokens.size(), 29u);
    } else {
      ASSERT_EQ(tokens.size(), 30u) << count;
      EXPECT_EQ(tokens[29], "") << count;
    }
  }
}

TEST(ClassifyTokens, ResolvesWordsByPosition) {
  struct Case {
    std::string text;
    std::vector<std::string> classes;
  };
  // The class of an ambiguous or unknown word depends on its neighbours. "light" is a verb when
  // first or before a noun and a noun after "the". An unknown word is a verb when first, an
  // adjective between a determiner and a noun, and a noun after a determiner at the end; after
  // another noun, as with xyzzy, it is a preposition.
  const std::vector<Case> cases{
      // verb or noun
      {"light lamp", {"*vb", "*n"}},
      {"take the light", {"*vb", "*det", "*n"}},
      {"take lamp light", {"*vb", "*adj", "*n"}},  // a noun before a noun modifies it
      {"take light lamp", {"*vb", "*vb", "*n"}},   // before a noun the verb reading wins
      {"quickly light lamp", {"*adv", "*vb", "*n"}},
      // verb or adjective, noun or adjective
      {"open the box", {"*vb", "*det", "*n"}},
      {"take the open box", {"*vb", "*det", "*adj", "*n"}},
      {"take gold coin", {"*vb", "*adj", "*n"}},
      {"take the gold", {"*vb", "*det", "*n"}},
      // unknown words
      {"frobnicate the lamp", {"*vb", "*det", "*n"}},
      {"take the shiny lamp", {"*vb", "*det", "*adj", "*n"}},
      {"take the zorkmid", {"*vb", "*det", "*n"}},
      {"zorkmid", {"*vb"}},
      {"give guard xyzzy the key", {"*vb", "*n", "*prep", "*det", "*n"}},
      {"take lamp slowly", {"*vb", "*n", "*adv"}},
      // plain nouns in a row
      {"take glass box", {"*vb", "*adj", "*n"}},
  };
  for (const Case& c : cases) {
    ParserState parser;
    TokenizeSentence(c.text, FixtureLexicon(), parser);
    EXPECT_EQ(Classes(parser), c.classes) << c.text;
  }
}

TEST(ClassifyTokens, ExpandsAbbreviationsOfOneEntry) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  };
  // A typed word of three or more letters that begins exactly one entry is replaced by that entry,
  // so "keyb" becomes keyboard even though key and keypad share its start.
  const std::vector<Case> cases{
      {"exa lam", {"examine", "lamp"}},
      {"exa keyb", {"examine", "keyboard"}},
      {"exa ke", {"examine", "ke"}},     // two letters are never abbreviations
      {"exa qqq", {"examine", "qqq"}},   // begins no entry: the text stays
      {"take bo", {"take", "bo"}},
  };
  for (const Case& c : cases) {
    ParserState parser;
    TokenizeSentence(c.text, FixtureLexicon(), parser);
    EXPECT_EQ(Tokens(parser), c.tokens) << c.text;
  }
  // "ke" begins key and keypad and keyboard in one section: never resolved.
  const Lexicon lexicon = MakeLexicon({"*vb", "take", "*n", "keypad", "keyboard"});
  ParserState parser;
  // Here "key" begins both keypad and keyboard in the noun section. Its class starts with "?", and
  // the token keeps the typed text.
  TokenizeSentence("take key", lexicon, parser);
  EXPECT_EQ(parser.commandWords.classes[1], "?*n*n");
  EXPECT_EQ(parser.commandWords.tokens[1], "key");
}

}  // namespace
}  // namespace orlimond::language::testing
