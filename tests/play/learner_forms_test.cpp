// A learner's word order and prepositions, and answers to "Which … do you mean?", on a small
// lexicon of their own.

#include <gtest/gtest.h>

#include "play/learner_forms.h"
#include "play/which_answer.h"
#include "support/game_folder.h"

namespace orlimond::play {
namespace {

using orlimond::testing::GameFolder;

class LearnerFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("Orlimond/data/WordID.dat",
                  {"*det", "the", "a", "one", "*vb", "give", "show", "say", "open", "cut", "type", "take", "enter", "*n", "pete", "old",
                   "coffee", "safe", "wire", "card", "code", "key", "*adj", "red", "blue", "birthday", "key", "old", "*prep",
                   "to", "with", "in", "*conj", "and", "*end"});
    folder_.Write("Orlimond/data/verbs.dat", {"*verb1", "take", "*verb2", "give", "show", "*verb4", "open", "cut", "*verb5",
                                               "enter", "*verb9", "type", "say", "*end"});
    auto loaded = language::LoadLexicon(folder_.root());
    ASSERT_TRUE(loaded.lexicon) << loaded.error.Message();
    lexicon_.emplace(std::move(*loaded.lexicon));
  }

  GameFolder folder_;
  std::optional<language::Lexicon> lexicon_;
};

TEST_F(LearnerFormsTest, PutsTheFirstSentenceIntoEnglishOrder) {
  struct Case {
    const char* typed;
    const char* wanted;  // "" when the sentence is left as it is
  };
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
    EXPECT_EQ(better.value_or(""), c.wanted) << c.typed;
  }
  EXPECT_EQ(FirstSentenceForm(*lexicon_, "give coffee to pete and open safe"), "GIVE COFFEE TO PETE");
}

TEST_F(LearnerFormsTest, AnAnswerCompletesTheSentenceAskedAbout) {
  const WhichQuestion takeCard{{"take", "the", "card"}, 1, 2};
  const WhichQuestion cutWire{{"cut", "wire", "with", "pliers"}, 1, 1};
  struct Case {
    const WhichQuestion* question;
    const char* typed;
    const char* wanted;  // "" when the line is no answer
  };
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

TEST_F(LearnerFormsTest, OnlyAReplyThatAsksWhichLeavesAQuestion) {
  language::ParserState parser;
  parser.sentence.words[0] = "take";
  parser.sentence.words[1] = "card";
  parser.sentence.last = 1;
  parser.objectCount = 1;
  parser.slots[1].phrase = "card";
  parser.slots[1].firstPosition = 1;
  parser.slots[1].headPosition = 1;
  parser.slots[1].ambiguous = true;
  parser.reply = "Which card do you mean, the birthday card or the key card?";
  const auto question = AskedWhich(parser);
  ASSERT_TRUE(question);
  EXPECT_EQ(question->words, (std::vector<std::string>{"take", "card"}));
  EXPECT_EQ(question->first, 1);

  parser.reply = "Okay, I take the birthday card.";
  EXPECT_FALSE(AskedWhich(parser));
  parser.reply = "Which card do you mean? Be more specific.";
  parser.slots[1].ambiguous = false;
  EXPECT_FALSE(AskedWhich(parser));
}

}  // namespace
}  // namespace orlimond::play
