/*
 * Table-driven tests of the sentence parser. Each case feeds a sentence to the fixture's Parse and
 * checks what it leaves in the parser state: the echoed part, the text held back after a joining
 * word, the verb phrase, the object phrases in the slots and the command key. Other tests build a
 * second lexicon with one more verb section, strip a flag from an item line so a phrase splits in
 * two, and read the parse trace.
 */
#include <gtest/gtest.h>

#include "language_fixture.h"

namespace orlimond::language::testing {
namespace {

class SentenceTest : public LanguageTest {};

TEST_F(SentenceTest, AnalysesSentencesIntoKeys) {
  // Phrases come out in slot order, not typing order: "give the guard the key" and "give the key
  // to the guard" both list the thing given first and end with the same key.
  struct Case {
    std::string text;
    std::string echo;
    std::string pending;
    std::string verbPhrase;
    std::vector<std::string> phrases;
    std::string key;
  };
  // A sentence with no verb, such as "the lamp", or one that starts with "and" ends with key "103"
  // and no filled slots. A leading "and" also leaves the echo empty and keeps the whole rest
  // pending.
  const std::vector<Case> cases{
      {"take the lamp and the key", "take the lamp", "the key", "take", {"the lamp"}, "101010"},
      {"take lamp and key and box", "take lamp", "key and box", "take", {"lamp"}, "101010"},
      {"use the red key to open the door", "use the red key to open the door", "", "open", {"the door", "the red key"},
       "30202203011"},
      {"use the key", "use the key", "", "use", {"the key"}, "399011"},
      {"give the guard the key", "give the guard the key", "", "give", {"the key", "the guard"}, "40201104014"},
      {"give guard the key", "give guard the key", "", "give", {"the key", "guard"}, "40201104014"},
      {"give the key to the guard", "give the key to the guard", "", "give", {"the key", "the guard"}, "40201104014"},
      {"pick up the lamp", "pick up the lamp", "", "pick up", {"the lamp"}, "102010"},
      {"look at the lamp", "look at the lamp", "", "look at", {"the lamp"}, "301010"},
      {"take off the coat", "take off the coat", "", "take off", {"the coat"}, "701019"},
      {"take the box of matches", "take the box of matches", "", "take", {"the box of matches"}, "101013"},
      {"put the coin on the lamp", "put the coin on the lamp", "", "put", {"the coin", "the lamp"}, "40102002010"},
      {"put lamp in box with key", "put lamp in box with key", "", "put", {"lamp", "box", "key"}, "401010013011"},
      {"the lamp", "the lamp", "", "", {}, "103"},
      {"and take lamp", "", "take lamp", "", {}, "103"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh ParserState so that slots, counts and pending text from the
    // previous sentence cannot leak into the next.
    parser = ParserState{};
    Parse(c.text);
    EXPECT_EQ(parser.echo, c.echo) << c.text;
    EXPECT_EQ(parser.pendingText, c.pending) << c.text;
    EXPECT_EQ(parser.verbPhrase, c.verbPhrase) << c.text;
    std::vector<std::string> phrases;
    // Slots are read from index 1 up to objectCount inclusive, so slot 0 never appears in the
    // phrase list.
    for (int n = 1; n <= parser.objectCount; ++n) phrases.push_back(parser.slots[static_cast<size_t>(n)].phrase);
    EXPECT_EQ(phrases, c.phrases) << c.text;
    EXPECT_EQ(parser.commandKey, c.key) << c.text;
  }
}

// A preposition typed alone has no verb, unless the lexicon lists it as a verb phrase ("up" for "go up").
TEST_F(SentenceTest, ALonePrepositionIsAVerbPhraseOnlyWhereTheLexiconListsIt) {
  // With the fixture's own lexicon, "up" alone gets no verb phrase and the same verb-less key as
  // "the lamp".
  Parse("up");
  EXPECT_EQ(parser.verbPhrase, "");
  EXPECT_EQ(parser.commandKey, "103");
  std::vector<std::string> verbs = FixtureLexicon().verbs().Strings();
  // The new section, holding "go up" and "+up", goes in before the final entry of the copied list,
  // not after it.
  verbs.insert(verbs.end() - 1, {"*verb5", "go up", "+up"});
  const Lexicon listed(FixtureLexicon().words(), std::move(verbs));
  // The context shares the fixture's state, parser and host, so ParseSentence writes into the same
  // parser the checks read.
  LanguageContext withUp{state, listed, parser, host};
  // With the section added, "up" alone becomes a verb phrase and "pick up" keeps its own entry.
  // "up" before a noun still has no verb, and neither does "in", which the section does not list.
  for (const auto& [text, phrase, key] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"up", "up", "501"}, {"pick up the lamp", "pick up", "102010"}, {"up lamp", "", "103"}, {"in", "", "103"}}) {
    parser = ParserState{};
    ParseSentence(withUp, text);
    EXPECT_EQ(parser.verbPhrase, phrase) << text;
    EXPECT_EQ(parser.commandKey, key) << text;
  }
}

TEST_F(SentenceTest, TwoNounsNeedAnItemThatNamesBoth) {
  std::string line(state.ItemLine(kMatches));
  // Taking "2nn:1/" out of the matches' line splits "box of matches" into two phrases joined by
  // "of". If that text were absent, find would return npos and erase would throw
  // std::out_of_range.
  line.erase(line.find("2nn:1/"), 6);
  state.EditWorld().itemLines.Replace(kMatches, line);
  Parse("take the box of matches");
  ASSERT_EQ(parser.objectCount, 2);
  EXPECT_EQ(parser.slots[1].phrase, "the box");
  EXPECT_EQ(parser.slots[2].phrase, "matches");
  EXPECT_EQ(parser.preposition, "of");
  EXPECT_EQ(parser.commandKey, "10101306013");
}

TEST_F(SentenceTest, TwoPrepositionsAfterTheVerbMakeOneParticle) {
  // The two prepositions join into one particle, and the resulting verb phrase matches no verb
  // code.
  Parse("pick up on");
  EXPECT_EQ(parser.particle, "upon");
  EXPECT_EQ(parser.verbPhrase, "pick upon");
  EXPECT_EQ(parser.verbCode, world::kNoVerbCode);
}

TEST_F(SentenceTest, ParseTraceListsWordsPhrasesAndResolution) {
  // The trace lists each token as index, text and class. Then come the phrases wrapped in !i and
  // i!, then the command key, and last the key split in brackets with each object's scope.
  Parse("take the lamp");
  EXPECT_EQ(parser.parseTrace,
            " 0-take *vb /  1-the *det /  2-lamp *n / !p/!itakei! / !ithe lampi!!p101010  >101 10(here)<!p");
  // The parser is not reset before this call, yet the expected trace holds only this sentence, so
  // each Parse starts the trace afresh.
  Parse("put the coin on the lamp");
  EXPECT_EQ(parser.parseTrace,
            " 0-put *vb /  1-the *det /  2-coin *n /  3-on *prep /  4-the *det /  5-lamp *n / "
            "!p/!iputi! / !ithe coini! / on / !ithe lampi!!p40102002010  >401 20(inv) 2 10(here)<!p");
}

}  // namespace
}  // namespace orlimond::language::testing
