#include <gtest/gtest.h>

#include "language/rule_index.h"
#include "language/rules.h"
#include "language_fixture.h"
#include "support/rule_index_check.h"

namespace orlimond::language::testing {
namespace {

// Keys the index must read as the walk over the rules does: wildcards in either case and as
// a later key of a list, keys the index cannot pack, empty keys, a line without "/" or
// without ":" after its key list, the same key twice in one list.
const std::vector<std::string> kTrickyRules{
    "402HRE/txt:upper case wildcard/",
    "999000:402any/txt:wildcard as a later key/",
    "402012/con:12=ri/txt:only when carried/",
    "402012/txt:literal/",
    "402inv04012:402inv/txt:two objects/",
    "305hre03Any/txt:both objects/",
    "40201204012x/txt:too long/",
    "4o2012/txt:a letter for a digit/",
    "::402013/txt:empty keys/",
    "402013",
    "402014/no tags",
    "402015:402015/txt:twice/",
    "abcdefghijklmn/txt:other letters/",
    "/txt:no key/",
    "101/txt:walk/",
};

TEST(RuleIndex, AgreesWithTheWalkOverEveryRule) {
  struct World {
    const char* name;
    world::GameState state;
  };
  std::vector<World> worlds{{"language fixture", FixtureWorld()}};
  auto apps = world::LoadWorld("../apps/fixtures");
  ASSERT_TRUE(apps.state) << apps.error.Message();
  worlds.push_back({"terminal game fixture", *apps.state});
  worlds.push_back({"tricky keys", FixtureWorld()});
  worlds.back().state.EditWorld().commandRules = kTrickyRules;
  for (World& world : worlds) {
    SCOPED_TRACE(world.name);
    orlimond::testing::RuleIndexCheck check(world.state, FixtureLexicon(), 18);
    check.Run(8, 4000);
    EXPECT_GT(check.rulesFired(), 0);
  }
}

TEST(RuleIndex, VisitsOnlyTheRulesOfTheKeyAndItsWildcards) {
  world::GameState state = FixtureWorld();
  state.EditWorld().commandRules = kTrickyRules;
  state.items[kBrassKey].location = state.currentRoom;
  ParserState parser;
  parser.commandKey = "402012";
  parser.verbCode = 402;
  parser.objectCount = 1;
  parser.slots[1].item = kBrassKey;
  world::NullHost host;
  const CommandRuleIndex index(state.world);
  LanguageContext context{state, FixtureLexicon(), parser, host, &index};
  std::vector<size_t> visited;
  index.ForEachCandidate(context, [&](size_t rule) {
    visited.push_back(rule);
    return false;
  });
  // Keys of other letters are not indexed, so their rules are always candidates.
  EXPECT_EQ(visited, (std::vector<size_t>{0, 1, 2, 3, 6, 7, 12}));
  EXPECT_EQ(FindCommandRule(context), std::optional<size_t>{0});
  state.items[kBrassKey].location = world::kCarried;
  EXPECT_EQ(FindCommandRule(context), std::optional<size_t>{2});
}

}  // namespace
}  // namespace orlimond::language::testing
