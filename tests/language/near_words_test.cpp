// Words a typing slip or two away from the words the game knows.

#include <gtest/gtest.h>

#include "language/near_words.h"

namespace orlimond::language {
namespace {

TEST(SlipsTest, CountsLettersLeftOutPutInChangedOrSwapped) {
  struct Case {
    const char* a;
    const char* b;
    int limit;
    int slips;
  };
  const Case cases[] = {
      {"take", "take", 2, 0},     {"TAKE", "take", 2, 0},        {"tkae", "take", 2, 1},   // swapped
      {"tak", "take", 2, 1},      {"takke", "take", 2, 1},       {"tske", "take", 2, 1},   // out, in, changed
      {"exmaine", "examine", 2, 1}, {"nroht", "north", 2, 2},    {"", "go", 2, 2},
      {"abcd", "wxyz", 2, 3},     {"lamp", "lampshade", 2, 3},   {"tkae", "take", 0, 1},   // beyond the limit
  };
  for (const Case& c : cases) EXPECT_EQ(Slips(c.a, c.b, c.limit), c.slips) << c.a << " / " << c.b;
}

class KnownWordsTest : public ::testing::Test {
 protected:
  Lexicon lexicon{{"*det", "the", "*prep", "for", "*vb", "take", "+get", "drop", "*n", "lamp", "map", "coat", "door", "*adj",
                   "red", "*end"},
                  {"*verb1", "take", "+pick up", "*verb2", "drop", "*end"}};
  KnownWords known{lexicon, {"wall", "window"}};
};

TEST_F(KnownWordsTest, KnowsTheLexiconTheOtherWordsAndPlurals) {
  for (const char* word : {"take", "GET", "pick", "up", "lamp", "lamps", "wall", "windows"}) {
    EXPECT_TRUE(known.Knows(word)) << word;
  }
  for (const char* word : {"tkae", "lmap", "*vb", "+get", "chair"}) EXPECT_FALSE(known.Knows(word)) << word;
}

TEST_F(KnownWordsTest, FindsTheNearestWord) {
  struct Case {
    const char* typed;
    bool verbPlace;
    const char* wordClass;  // the parser's class of the place
    std::vector<std::string> inView;
    const char* nearest;  // "" for none
  };
  const Case cases[] = {
      {"tkae", true, "*vb", {}, "take"},
      {"dorp", true, "*vb", {}, "drop"},
      {"pikc", true, "*vb", {}, "pick"},        // a verb phrase's first word is a verb
      {"lmap", true, "*vb", {}, ""},            // at the verb's place only verbs
      {"teh", false, "*adj", {}, "the"},
      {"windw", false, "*n", {}, "window"},     // the other words too
      {"cot", false, "*n", {}, "coat"},
      {"cot", false, "*n", {"cut"}, "cut"},     // a thing in view first
      {"cot", false, "*n", {"cost"}, "cost"},   // ... also against an earlier word as near
      {"dor", false, "*n", {}, "door"},         // the class the place asks for before the kind of slip
      {"dor", false, "*prep", {}, "for"},
      {"dor", false, "*adv", {}, "door"},       // a letter left out before one changed
      {"lmap", false, "*adv", {}, "lamp"},      // letters swapped before a letter put in
      {"mpa", false, "*n", {}, "map"},
      {"ta", true, "*vb", {}, ""},              // too short to guess
      {"tkaee", true, "*vb", {}, "take"},       // two slips from five letters on
      {"tkaw", true, "*vb", {}, ""},            // only one up to four
      {"xyzzy", false, "*n", {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(known.Nearest(c.typed, c.verbPlace, c.wordClass, c.inView).value_or(""), c.nearest) << c.typed;
  }
}

}  // namespace
}  // namespace orlimond::language
