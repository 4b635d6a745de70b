/*
 * Runs malformed, empty, oversized and non-ASCII lines through parsing, sentence execution and the
 * automatic rules. For each line it checks that the token count, object count and command key stay
 * in bounds after every pass. Each line starts from a fresh ParserState, and the fixture world is
 * restored after it, so no line's effects leak into the next.
 */
#include <gtest/gtest.h>

#include "language/rules.h"
#include "language/tokenizer.h"
#include "language_fixture.h"

namespace orlimond::language::testing {
namespace {

// Lines no player should type; each must run through the whole pipeline without harm.
std::vector<std::string> HostileLines() {
  // Short lines cover lone punctuation, unclosed quotes, control bytes, an embedded NUL kept by
  // the length-9 constructor, high bytes, and function words with nothing to act on.
  std::vector<std::string> lines{
      "", " ", "          ", ".", "...?!!?", ",,,,,,", ", , ,", "\"", "'", "\xB4", "/", ">", "<",
      " \"", " '", " \xB4", " /", " >", "say \"", "say '", "say \xB4", "say /", "say >", "say \"a\" \"b\" 'c' /d/ >e<",
      "\x01\x02\x03\t\n\r\x7f", std::string("take\0lamp", 9), "\xff\xfe\x80\xa0 \xe8\xed", "take \x8a\x9a\xc8",
      "it", "them them them", "and", "and and and", "take and", "use to", "use", "give", "give the the the",
      "give a b c d e f to", "pick up on in at of off", "the the the the the the", "xyzzy plugh",
      "type", "type the", "type with", "open with code number", "take it and drop them and give him her",
      "light light light light", "take lamp,key,box,,coin", "*", "*end", "+", "-direct-",
  };
  // Runs of 10000 letters, commas, spaces and quotes lie far beyond any token limit.
  lines.push_back(std::string(10000, 'a'));
  lines.push_back(std::string(10000, ','));
  lines.push_back(std::string(10000, ' '));
  lines.push_back(std::string(10000, '"'));
  std::string forty;
  // Every third piece is "the key ", so forty pieces give fourteen of those and twenty-six "lamp
  // ", with no verb at all.
  for (int i = 0; i < 40; ++i) forty += i % 3 == 0 ? "the key " : "lamp ";
  lines.push_back(forty);
  std::string words;
  // Gives 6000 words and 2000 conjunctions, far more sentences than the pass loop below allows.
  for (int i = 0; i < 2000; ++i) words += "take it and ";
  lines.push_back(words);
  return lines;
}

class HostileInputTest : public LanguageTest {};

TEST_F(HostileInputTest, EveryLineRunsToAReply) {
  RecordingBuiltIns builtIns;
  for (const std::string& line : HostileLines()) {
    // Reset so that pronoun referents and pending text from the previous line cannot steer this
    // one.
    parser = ParserState{};
    std::string text = line;
    // The turn driver's loop: each pending sentence is run next. Every pass consumes a
    // conjunction, so a line of at most thirty tokens ends within thirty passes.
    int pass = 0;
    for (; pass < kMaxTokens; ++pass) {
      Parse(text);
      ExecuteSentence(context, builtIns);
      RunAutomaticRules(context);
      // Checked after every pass, not only the last, so a bad state in any chained sentence is
      // caught; the first 40 characters label the failure.
      EXPECT_LE(parser.commandWords.last, kMaxTokens - 1) << line.substr(0, 40);
      EXPECT_LE(parser.objectCount, kResolvedObjects) << line.substr(0, 40);
      EXPECT_FALSE(parser.commandKey.empty()) << line.substr(0, 40);
      if (parser.pendingText.empty()) break;
      text = parser.pendingText;
    }
    // Reaching kMaxTokens means the break never fired, because pending text never emptied.
    EXPECT_LT(pass, kMaxTokens) << line.substr(0, 40);
    // Executed sentences and automatic rules may have moved items or the player, so the loaded
    // world is copied back.
    state = FixtureWorld();
  }
}

}  // namespace
}  // namespace orlimond::language::testing
