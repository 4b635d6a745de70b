#include <gtest/gtest.h>

#include "play/pronoun_example.h"
#include "world/engine_codes.h"

namespace orlimond::play {
namespace {

// A world without the shipped story's people and things: the examples come from its items.
class PronounExampleTest : public ::testing::Test {
 protected:
  PronounExampleTest() {
    for (int i = 1; i < world::kFirstListedItem; ++i) Add("nm1:a slot/nm3:the../", -1);
    Add("nm1:a kettle/nm3:the../nou=kettle/", 2);                       // 10: elsewhere, noticed
    Add("nm1:a ferryman/nm3:the../nou=ferryman/psn:m/", 1);             // 11: here
    Add("nm1:Anna/nm2:Anna/nm3:the../nou=anna/psn:f/", 2);              // 12: elsewhere, noticed
    Add("nm1:Greta/nm2:Greta/nm3:the../nou=greta/psn:f/", 3, world::kNeverNoticed);  // 13: never met
    Add("nm1:a trapdoor/nm3:the../nou=trapdoor/", 1, world::kNoticed, true);  // 14: hidden
    Add("nm1:some rope/nm3:the../nou=rope/", world::kCarried);          // 15: carried
    Add("nm1:a shadow/nm3:the../", 1);                                  // 16: no noun to type
  }

  void Add(std::string line, int location, int seen = world::kNoticed, bool hidden = false) {
    state.AddItem(std::move(line), {location, seen, hidden});
  }

  world::GameState state;
};

TEST_F(PronounExampleTest, NamesAnItemOfThisWorld) {
  struct Case {
    const char* pronoun;
    std::vector<std::pair<int, int>> moves;  // item, location before asking
    std::vector<int> unmet;                  // items never noticed before asking
    const char* example;
  };
  const Case cases[] = {
      {"it", {}, {}, "EXAMINE THE ROPE"},                 // in view beats noticed; hidden and nameless are skipped
      {"them", {{15, 4}}, {}, "EXAMINE THE KETTLE"},      // nothing in view: the lowest noticed elsewhere
      {"him", {}, {}, "TALK TO THE FERRYMAN"},
      {"her", {}, {}, "TALK TO ANNA"},                    // the sex fits, though she is elsewhere
      {"him", {{11, 4}}, {}, "TALK TO THE FERRYMAN"},     // noticed, elsewhere
      {"him", {{11, 4}}, {11}, "TALK TO ANNA"},           // no man met: a woman will do
      {"her", {{13, 1}}, {}, "TALK TO GRETA"},            // never met, but here
  };
  for (const Case& c : cases) {
    world::GameState asked = state;
    for (const auto& [item, location] : c.moves) asked.items[static_cast<size_t>(item)].location = location;
    for (int item : c.unmet) asked.items[static_cast<size_t>(item)].seen = world::kNeverNoticed;
    EXPECT_EQ(PronounExample(asked, c.pronoun), c.example) << c.pronoun << " " << ::testing::PrintToString(c.moves);
  }
}

TEST_F(PronounExampleTest, NothingToNameGivesNoExample) {
  for (int item = world::kFirstListedItem; item <= state.ItemCount(); ++item) {
    state.items[static_cast<size_t>(item)].seen = world::kNeverNoticed;
    state.items[static_cast<size_t>(item)].location = 5;
  }
  EXPECT_EQ(PronounExample(state, "it"), "");
  EXPECT_EQ(PronounExample(state, "him"), "");
}

}  // namespace
}  // namespace orlimond::play
