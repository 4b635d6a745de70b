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
  Lexicon lexicon{{"*det", "the", "*vb", "take", "+get", "drop", "*n", "lamp", "map", "coat", "*adj", "red", "*end"},
                  {"*verb1", "take", "+pick up", "*verb2", "drop", "*end"}};
  KnownWords known{lexicon, {"wall", "window"}};
};

TEST_F(KnownWordsTest, KnowsTheLexiconTheOtherWordsAndPlurals) {
  for (const char* word : {"take", "GET", "pick", "up", "lamp", "lamps", "wall", "windows"}) {
    EXPECT_TRUE(known.Knows(word)) << word;
  }
  for (const char* word : {"tkae", "lmap", "*vb", "+get", "door"}) EXPECT_FALSE(known.Knows(word)) << word;
}

TEST_F(KnownWordsTest, FindsTheNearestWord) {
  struct Case {
    const char* typed;
    bool verbPlace;
    std::vector<std::string> inView;
    const char* nearest;  // "" for none
  };
  const Case cases[] = {
      {"tkae", true, {}, "take"},
      {"dorp", true, {}, "drop"},
      {"pikc", true, {}, "pick"},         // a verb phrase's first word is a verb
      {"lmap", true, {}, ""},             // at the verb's place only verbs
      {"lmap", false, {}, "lamp"},        // a swap is nearer than "map" with a letter less
      {"teh", false, {}, "the"},
      {"windw", false, {}, "window"},     // the other words too
      {"cot", false, {}, "coat"},
      {"cot", false, {"cut"}, "cut"},     // a thing in view first
      {"cot", false, {"cost"}, "cost"},   // ... also against an earlier word as near
      {"ta", true, {}, ""},               // too short to guess
      {"tkaee", true, {}, "take"},        // two slips from five letters on
      {"tkaw", true, {}, ""},             // only one up to four
      {"xyzzy", false, {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(known.Nearest(c.typed, c.verbPlace, c.inView).value_or(""), c.nearest) << c.typed;
  }
}

}  // namespace
}  // namespace orlimond::language
