// A learner's word order and prepositions, and answers to "Which … do you mean?", on a small
// lexicon of their own.

#include <gtest/gtest.h>

#include "play/learner_forms.h"
#include "play/which_answer.h"
#include "support/game_folder.h"

namespace orlimond::play {
namespace {

using orlimond::testing::GameFolder;

// Each test gets a lexicon built from two small word files that are written into the folder before
// LoadLexicon reads them.
class LearnerFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Words are listed under starred headings up to *end. "key" and "old" appear both as nouns and
    // as adjectives, and the answer cases below depend on that.
    folder_.Write("Orlimond/data/WordID.dat",
                  {"*det", "the", "a", "one", "*vb", "give", "show", "say", "open", "cut", "type", "take", "enter", "*n", "pete", "old",
                   "coffee", "safe", "wire", "card", "code", "key", "*adj", "red", "blue", "birthday", "key", "old", "*prep",
                   "to", "with", "in", "*conj", "and", "*end"});
    // Each verb is placed under one numbered group heading: give and show share a group, as do
    // open and cut, and type and say.
    folder_.Write("Orlimond/data/verbs.dat", {"*verb1", "take", "*verb2", "give", "show", "*verb4", "open", "cut", "*verb5",
                                               "enter", "*verb9", "type", "say", "*end"});
    // A failed ASSERT in SetUp skips the test body, so lexicon_ is always set when a test runs.
    auto loaded = language::LoadLexicon(folder_.root());
    ASSERT_TRUE(loaded.lexicon) << loaded.error.Message();
    lexicon_.emplace(std::move(*loaded.lexicon));
  }

  GameFolder folder_;
  // Held in an optional because the lexicon exists only after loading; emplace moves the loaded
  // one in.
  std::optional<language::Lexicon> lexicon_;
};

TEST_F(LearnerFormsTest, PutsTheFirstSentenceIntoEnglishOrder) {
  struct Case {
    const char* typed;
    const char* wanted;  // "" when the sentence is left as it is
  };
  // EnglishOrder moves "to X" behind the thing given and puts "with" before a bare number that
  // follows an object. It leaves sentences after "and" as they are, and gives nothing when the
  // order is already right or there is nothing to move.
  const Case cases[] = {
      {"give to pete coffee", "give coffee to pete"},
      {"give to pete the coffee", "give the coffee to pete"},
      {"show to the old pete the card and open safe", "show the card to the old pete and open safe"},
      {"give coffee to pete", ""},
      {"give to pete", ""},  // nothing given: no second phrase to move
      {"say to the old pete code", "say code to the old pete"},
      {"open safe 1703", "open safe with 1703"},
      {"open safe 1703 and take card", "open safe with 1703 and take card"},
      {"open safe with 1703", ""},
      {"enter code 1703", ""},  // the code word names the number already
      {"type 1703", ""},
      {"enter 1703", ""},  // a number straight after the verb is its code
  };
  for (const Case& c : cases) {
    const auto better = EnglishOrder(*lexicon_, c.typed);
    // value_or("") turns "left as it is" into the empty wanted string.
    EXPECT_EQ(better.value_or(""), c.wanted) << c.typed;
  }
  // FirstSentenceForm keeps only the words before "and" and gives them in capitals.
  EXPECT_EQ(FirstSentenceForm(*lexicon_, "give coffee to pete and open safe"), "GIVE COFFEE TO PETE");
}

// WithPlainVerb needs no lexicon, so this test uses no fixture.
TEST(PlainVerb, PhrasalVerbsAndQuestionsBecomeWhatTheStoryAnswers) {
  struct Case {
    const char* typed;
    const char* wanted;
  };
  const Case cases[] = {
      {"look out of the window", "look through the window"},
      {"LOOK OUT window", "LOOK through window"},
      {"where am I", "what"},
      {"who is Krall?", "what"},
      {"where", "where"},  // one word may answer "Go where?"
      {"look at the window", "look at the window"},
      {"look out", "look out"},
      {"can I have a coffee", "have a coffee"},
      {"I want to look out of the window", "look through the window"},
      {"I want coffee", "I want coffee"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithPlainVerb(c.typed), c.wanted) << c.typed;
}

TEST_F(LearnerFormsTest, AnAnswerCompletesTheSentenceAskedAbout) {
  // The two numbers are word positions in the asked sentence: in takeCard, 1 is "the" and 2 is
  // "card"; in cutWire both are 1, "wire".
  const WhichQuestion takeCard{{"take", "the", "card"}, 1, 2};
  const WhichQuestion cutWire{{"cut", "wire", "with", "pliers"}, 1, 1};
  struct Case {
    const WhichQuestion* question;
    const char* typed;
    const char* wanted;  // "" when the line is no answer
  };
  // An answer replaces the phrase that starts at the first position, and "one" becomes the head
  // noun. An answer that starts with the verb stands as the new sentence, with the head noun added
  // after its adjectives, so "with pliers" survives only when it is typed again.
  const Case cases[] = {
      {&takeCard, "key card", "take key card"},
      {&takeCard, "the birthday one", "take the birthday card"},
      {&takeCard, "birthday", "take birthday card"},
      {&takeCard, "key", "take key card"},  // a word that is also a noun of its own, as an adjective here
      {&cutWire, "red", "cut red wire with pliers"},
      {&cutWire, "the blue one", "cut the blue wire with pliers"},
      {&cutWire, "cut the red one", "cut the red wire"},
      {&cutWire, "cut red", "cut red wire"},
      {&cutWire, "cut red with pliers", "cut red wire with pliers"},
      {&cutWire, "cut the red wire", ""},  // complete already
      {&cutWire, "open safe", ""},         // another command
      {&cutWire, "pelican", ""},           // no word of a noun phrase
      {&cutWire, "red and blue", ""},      // two sentences are not one answer
  };
  for (const Case& c : cases) {
    const auto completed = CompleteWithAnswer(*lexicon_, *c.question, c.typed);
    EXPECT_EQ(completed.value_or(""), c.wanted) << c.typed;
  }
}

TEST_F(LearnerFormsTest, AnAnswerToWhatOrToWhomIsAddedToTheSentence) {
  // These questions have no phrase to replace (positions 0, 0). The answer is added after the
  // words; for ToWhom, "to" is put in front unless the player typed it.
  WhichQuestion take{{"take"}, 0, 0, WhichQuestion::Kind::What};
  WhichQuestion give{{"give", "coffee"}, 0, 0, WhichQuestion::Kind::ToWhom};
  WhichQuestion type{{"type"}, 0, 0, WhichQuestion::Kind::What};
  struct Case {
    const WhichQuestion* question;
    const char* typed;
    const char* wanted;  // "" when the line is no answer
  };
  const Case cases[] = {
      {&take, "the red card", "take the red card"},
      {&take, "key", "take key"},          // a noun that is also an adjective
      {&give, "pete", "give coffee to pete"},
      {&give, "to old pete", "give coffee to old pete"},
      {&type, "1703", "type 1703"},        // a code the lexicon does not know
      {&take, "open safe", ""},            // a command of its own
      {&give, "give card to pete", ""},
  };
  for (const Case& c : cases) {
    const auto completed = CompleteWithAnswer(*lexicon_, *c.question, c.typed);
    EXPECT_EQ(completed.value_or(""), c.wanted) << c.typed;
  }
}

TEST_F(LearnerFormsTest, AShortQuestionEndingInWhatOrWhomLeavesAQuestion) {
  // A parser state built by hand. last is the index of the last word, so the sentence is "give
  // coffee".
  language::ParserState parser;
  parser.sentence.words[0] = "give";
  parser.sentence.words[1] = "coffee";
  parser.sentence.last = 1;
  struct Case {
    const char* reply;
    bool asks;
    WhichQuestion::Kind kind;
  };
  // A reply asks when its first question ends in "what?" or "whom?", and that last word gives the
  // kind. A quoted "'What?", and a first question ending in "how?", ask nothing.
  const Case cases[] = {
      {"Give it to whom? For example, GIVE IT TO PETE.", true, WhichQuestion::Kind::ToWhom},
      {"Give what? For example, GIVE THE COFFEE TO PETE.", true, WhichQuestion::Kind::What},
      {"Ask whom about what?", true, WhichQuestion::Kind::What},
      {"'What? If you've got something to say, say it.'", false, {}},
      {"Where do I go? Type a direction.", false, {}},
      {"Use the torch how? To do what?", false, {}},
      {"Okay, I give the coffee to Pete.", false, {}},
  };
  for (const Case& c : cases) {
    parser.reply = c.reply;
    const auto question = AskedWhat(parser);
    EXPECT_EQ(question.has_value(), c.asks) << c.reply;
    // The kind and the words are checked only when a question was both wanted and found, so a
    // wrong has_value is reported once, above.
    if (question && c.asks) {
      EXPECT_EQ(question->kind, c.kind) << c.reply;
      EXPECT_EQ(question->words, (std::vector<std::string>{"give", "coffee"}));
    }
  }
}

TEST_F(LearnerFormsTest, OnlyAReplyThatAsksWhichLeavesAQuestion) {
  language::ParserState parser;
  parser.sentence.words[0] = "take";
  parser.sentence.words[1] = "card";
  parser.sentence.last = 1;
  // One object slot, at index 1 and marked ambiguous, whose phrase starts and is headed at
  // position 1.
  parser.objectCount = 1;
  parser.slots[1].phrase = "card";
  parser.slots[1].firstPosition = 1;
  parser.slots[1].headPosition = 1;
  parser.slots[1].ambiguous = true;
  parser.reply = "Which card do you mean, the birthday card or the key card?";
  const auto question = AskedWhich(parser);
  ASSERT_TRUE(question);
  EXPECT_EQ(question->words, (std::vector<std::string>{"take", "card"}));
  // first comes from the ambiguous slot's firstPosition.
  EXPECT_EQ(question->first, 1);

  // A reply that does not ask "Which" gives no question even with the slot ambiguous. A "Which …
  // do you mean?" reply gives none either once the slot is no longer ambiguous.
  parser.reply = "Okay, I take the birthday card.";
  EXPECT_FALSE(AskedWhich(parser));
  parser.reply = "Which card do you mean? Be more specific.";
  parser.slots[1].ambiguous = false;
  EXPECT_FALSE(AskedWhich(parser));
}

}  // namespace
}  // namespace orlimond::play
