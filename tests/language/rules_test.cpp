/*
 * Tests the rule engine: conditions, key matching against the parsed command key, typed codes,
 * visit tests, the actions of command and automatic rules, and the problems reported for malformed
 * rule files. A rule is a string of "tag:value/" parts compiled by CompileRule as a command or
 * automatic rule. A command rule starts with a list of keys. Each key is a three-digit verb code
 * and a three-digit object, then for a second object a two-digit preposition and another object,
 * where an object may be "hre", "inv" or "any". ExecuteSentence answers with the first command
 * rule that fires or with the built-ins, and RunAutomaticRules runs the automatic rules for a
 * turn.
 */
#include <gtest/gtest.h>

#include "language/actions.h"
#include "language/conditions.h"
#include "language/rule_check.h"
#include "language/rules.h"
#include "world/room_description.h"
#include "support/game_folder.h"
#include "language_fixture.h"

namespace orlimond::language::testing {
namespace {

class RuleTest : public LanguageTest {
 protected:
  // Compiles the line as an automatic rule and checks only its conditions; the mark reports
  // whether an "=ri" test was met by a carried item, and is kept in carried for the cases.
  bool Holds(const std::string& rule) {
    bool mark = false;
    const bool holds = ConditionsHold(state, CompileRule(rule, RuleKind::Automatic), mark);
    carried = mark;
    return holds;
  }
  bool carried = false;
  RecordingBuiltIns builtIns;
};

TEST_F(RuleTest, ConditionsTestLocationsRoomsAndRegion) {
  Put(kCoin, world::kCarried);
  Put(kCoat, world::kWorn);
  state.previousRoom = 2;
  state.region = 2;
  struct Case {
    std::string rule;
    bool holds;
    bool carriedMark;
  };
  // "N=L" holds when item N is at L and "NxL" when it is not. L is a number, "ri" (here or
  // carried, not worn), "rm" (the room) or "in" (carried). N 0, -1 and -2 test the current room,
  // the previous room and the region, as the set-up above makes these cases hold. Tests join by
  // AND from the left; an empty list, a test with neither "=" nor "x", and an item beyond the
  // items all fail.
  const std::vector<Case> cases{
      {"txt:no conditions/", true, false},
      {"con:0/", true, false},
      {"con:10=ri/", true, false},
      {"con:20=ri/", true, true},
      {"con:20=ri:10=rm/", true, true},
      {"con:10=rm:20=ri/", true, true},
      {"con:12=ri:20=ri/", false, false},  // stops before the second test
      {"con:12xri:19xri:7xri/", true, false},  // elsewhere, worn, out of play
      {"con:19=ri/", false, false},
      {"con:20=in:10xin/", true, false},
      {"con:12xrm:12=2/", true, false},
      {"con:8=0/", true, false},
      {"con:19=-99/", true, false},
      {"con:0=1:-1x3:-1=2/", true, false},
      {"con:-2=2:-2x3/", true, false},
      {"con:10=rm:/", true, false},  // a trailing ":" ends the list
      {"con:10=ri::10=rm/", false, false},
      {"con:-3=1/", false, false},   // tests nothing; no holds before it
      {"con:10=rm:-3=1/", true, false},
      {"con:10rm/", false, false},
      {"con:/", false, false},
      {"con:500=ri/", false, false},
      {"con:500x5/", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Holds(c.rule), c.holds) << c.rule;
    EXPECT_EQ(carried, c.carriedMark) << c.rule;
  }
}

TEST_F(RuleTest, KeysMatchLiterallyOrThroughWildcards) {
  Put(kCoin, world::kCarried);
  Put(kCoat, world::kWorn);
  struct Case {
    std::string text;
    std::string rule;
    bool matches;
  };
  // The key list runs to the first "/" with keys split by ":". Without that "/" and a later ":"
  // nothing matches. "hre" takes an item in the room, "inv" a carried one and "any" either, with
  // the letters in any case. A key longer than the command key never matches.
  const std::vector<Case> cases{
      {"give lamp", "402010/txt:x/", true},
      {"give lamp", "402011:402010/txt:x/", true},
      {"give lamp", "402010/", false},  // nothing with ":" after the key list
      {"give lamp", "402hre/txt:x/", true},
      {"give lamp", "402inv/txt:x/", false},
      {"give lamp", "402any/txt:x/", true},
      {"give coin", "402inv/txt:x/", true},
      {"give coin", "402any/txt:x/", true},
      {"give coin", "402hre/txt:x/", false},
      {"give coat", "402any/txt:x/", false},  // worn satisfies no wildcard
      {"show lamp", "402hre/txt:x/", false},
      {"give lamp to guard", "402hre04hre/txt:x/", true},
      {"give coin to guard", "402inv04hre/txt:x/", true},
      {"give coin to guard", "402hre04hre/txt:x/", false},
      {"give coin to guard", "402inv04014/txt:x/", true},
      {"give coin to guard", "40202004014:402inv04hre/txt:x/", true},
      // a later wildcard key is compared with the parts cut from the start of the line
      {"give lamp", "402999:402hre/txt:x/", false},
      {"give lamp", "402hre:402999/txt:x/", true},
      {"give lamp", "402999:402010/txt:x/", true},
      {"give lamp", "402999:402010", false},  // no "/" ends the key list
      {"give lamp", "402HRE/txt:x/", true},
      {"give lamp", "4020100/txt:x/", false},
  };
  for (const Case& c : cases) {
    Parse(c.text);
    EXPECT_EQ(KeyMatches(context, CompileRule(c.rule, RuleKind::Command)), c.matches) << c.text << " / " << c.rule;
  }
}

TEST_F(RuleTest, TypedCodeComesFromTheVerbCodeWordsOrQuotes) {
  struct Case {
    std::string text;
    std::string code;
  };
  // In these cases quotes win over words (77 over 99). After "type" the next word is taken even
  // when it is "the". Otherwise the word after "with" or the number in the sentence is taken, and
  // a bare "type" gives an empty code.
  const std::vector<Case> cases{
      {"type 1234 on the keypad", "1234"},
      {"type the 1234", "the"},
      {"open the safe with 1234", "1234"},
      {"examine the code 42 now", "42"},
      {"say \"open sesame\"", "open sesame"},
      {"type 99 with \"77\"", "77"},
      {"type", ""},
  };
  for (const Case& c : cases) {
    parser.quotedText.clear();
    Parse(c.text);
    EXPECT_EQ(TypedCode(parser), c.code) << c.text;
  }
}

TEST_F(RuleTest, TypedCodeTests) {
  struct Case {
    std::string code;
    std::string test;
    bool holds;
  };
  // A rule without "cde:" accepts any code. A literal compares case-insensitively and may contain
  // ":". "-chr-" accepts anything, "-num-" digits or nothing, and "-chr>3" and "-chr<3" compare
  // lengths. "-num" without a suffix and unknown tests fail.
  const std::vector<Case> cases{
      {"1234", "", true},        {"abcd", "-chr-", true},   {"", "-chr-", true},      {"1234", "-num-", true},
      {"12a", "-num-", false},   {"", "-num-", true},       {"1234", "-num=4", true}, {"12345", "-num=4", false},
      {"abcd", "-num=4", false}, {"open", "-chr>3", true},  {"1234", "-chr>3", true}, {"ab", "-chr<3", true},
      {"12:5", "12:5", true},    {"12:5", "-num=4", true},  {"Secret", "secret", true}, {"1234", "-xyz", false},
      {"1234", "-num", false},
  };
  for (const Case& c : cases) {
    parser.quotedText = c.code;
    const std::string rule = c.test.empty() ? "txt:x/" : "cde:" + c.test + "/txt:x/";
    EXPECT_EQ(TypedCodeHolds(parser, CompileRule(rule, RuleKind::Automatic).code), c.holds) << c.code << " / " << c.test;
  }
}

TEST_F(RuleTest, VisitTests) {
  // Room 2 is marked left, so it counts as visited; every visit tag of the line must hold, and a
  // false last argument makes even a satisfied test fail.
  state.rooms[2].visit = world::kLeft;
  EXPECT_TRUE(VisitTestsHold(state, CompileRule("rbt:2/", RuleKind::Automatic), true));
  EXPECT_FALSE(VisitTestsHold(state, CompileRule("rbt:3/", RuleKind::Automatic), true));
  EXPECT_FALSE(VisitTestsHold(state, CompileRule("rbt:2/", RuleKind::Automatic), false));
  EXPECT_TRUE(VisitTestsHold(state, CompileRule("rbt:2/rbtx3/", RuleKind::Automatic), true));
  EXPECT_FALSE(VisitTestsHold(state, CompileRule("rbt:2/rbtx2/", RuleKind::Automatic), true));
  EXPECT_FALSE(VisitTestsHold(state, CompileRule("rbt:77/", RuleKind::Automatic), true)) << "a number that is no room was never visited";
  EXPECT_TRUE(VisitTestsHold(state, CompileRule("rbtx-4/", RuleKind::Automatic), true));
}

TEST_F(RuleTest, ExecuteRunsTheFirstRuleThatFiresOrTheBuiltIns) {
  struct Case {
    std::string text;
    std::string reply;
  };
  // The fixture world supplies the rules for the safe, keypad, speech and door; sentences no rule
  // fires for fall through to the built-ins.
  const std::vector<Case> cases{
      {"open the safe with 1234", "The safe swings open."},
      {"open the safe with 9999", "built-in"},  // key and conditions hold, the code does not
      {"open the safe", "It is locked."},
      {"type 1234", "Beep."},
      {"type 12345", "Nothing happens."},
      {"say \"hello\"", "You speak."},
      {"open the door", "The door opens onto the study."},
      {"open the door", "built-in"},  // the study has now been visited
      {"take the lamp", "built-in"},
  };
  // The counter item's location rises by one per executed sentence, whether a rule or a built-in
  // answered.
  const int counter = Location(kCounter);
  for (const Case& c : cases) {
    parser.quotedText.clear();
    Parse(c.text);
    ExecuteSentence(context, builtIns);
    EXPECT_EQ(parser.reply, c.reply) << c.text;
    // Rules such as opening the door move the player; going back to room 1 keeps later cases where
    // they were written for, while the study keeps its visited mark.
    if (state.currentRoom != 1) {
      state.currentRoom = 1;
    }
  }
  EXPECT_EQ(Location(kCounter), counter + static_cast<int>(cases.size()));
  // Only the three fallback sentences reach the built-ins, in order, each with the command key
  // built from it.
  EXPECT_EQ(builtIns.keys, (std::vector<std::string>{"30201703000", "302022", "101010"}));
}

TEST_F(RuleTest, CommandRuleActions) {
  Put(kLamp, world::kCarried);
  Parse("light the lamp");
  // Lighting the carried lamp replaces it with the lit lamp, which becomes the "it" referent; the
  // return code falls back to 1.
  ASSERT_TRUE(ExecuteSentence(context, builtIns));
  EXPECT_EQ(parser.reply, "The lamp glows.");
  EXPECT_EQ(Location(kLamp), -5);
  EXPECT_EQ(Location(kLitLamp), world::kCarried) << "=ri with the carried mark";
  EXPECT_EQ(parser.pronounReferents[1], kLitLamp);
  EXPECT_EQ(state.returnCode, "1");

  // "chg:0=2" moves the player, marking room 1 left, room 2 entered and previousRoom 1. The
  // following "10=rm" then puts the lamp in the new room, so the changes apply in order.
  CommandRuleActions(context, CompileRule("x/txt:Moved./chg:0=2:10=rm/sco:-5/ret:4/", RuleKind::Command));
  EXPECT_EQ(parser.reply, "Moved.");
  EXPECT_EQ(state.currentRoom, 2);
  EXPECT_EQ(state.previousRoom, 1);
  EXPECT_EQ(state.rooms[1].visit, world::kLeft);
  EXPECT_EQ(state.rooms[2].visit, world::kEntered) << "the new room is described";
  EXPECT_EQ(Location(kLamp), 2);
  EXPECT_EQ(state.score, -5);
  EXPECT_EQ(state.returnCode, "4");

  // A rule without "txt:" leaves an empty reply, and one without "ret:" sets the return code back
  // to 1.
  CommandRuleActions(context, CompileRule("x/con:0/", RuleKind::Command));
  EXPECT_EQ(parser.reply, "");
  EXPECT_EQ(state.returnCode, "1");
}

TEST_F(RuleTest, MassMovesAndItemChanges) {
  struct Case {
    std::string rule;
    std::vector<std::pair<int, int>> locations;  // item, location afterwards
  };
  // With no carried mark from a condition, "=rm" and "=ri" both put the item in the current room,
  // room 1; an unknown item number does not stop the changes after it.
  const std::vector<Case> cases{
      {"x/mit:3/", {{kLamp, 3}, {kGuard, 1}, {kCoin, 0}}},
      {"x/bit:3/", {{kGlass, 1}, {kKeyboard, 3}}},
      {"x/mmi:2/", {{kCoin, 2}, {kCounter, 2}, {kCoat, -99}}},
      {"x/mal:3/", {{kGuard, 3}, {kLamp, 3}, {kCoin, 0}}},
      {"x/bal:2/", {{kWoman, 1}, {kBrassKey, 1}}},
      {"x/chg:10=-99:11x0:12=rm:13=ri/", {{kLamp, -99}, {kRedKey, 0}, {kBrassKey, 1}, {kMatches, 1}}},
      {"x/chg:999=3:-7=2:10=2/", {{kLamp, 2}}},  // no such item; N below -1 is skipped
  };
  // Each case starts from the loaded world, so moves do not carry over between cases.
  for (const Case& c : cases) {
    state = FixtureWorld();
    CommandRuleActions(context, CompileRule(c.rule, RuleKind::Command));
    for (const auto& [item, location] : c.locations) EXPECT_EQ(Location(item), location) << c.rule << " item " << item;
  }
}

TEST_F(RuleTest, ReturnCodesAndPronouns) {
  // "ret:3" starts the host's victory timer, and "ret:5" and "ret:6" turn darkness on and off and
  // switch the picture bank with it.
  CommandRuleActions(context, CompileRule("x/ret:3/", RuleKind::Command));
  EXPECT_EQ(host.victoryTimers, 1);
  CommandRuleActions(context, CompileRule("x/ret:5/", RuleKind::Command));
  EXPECT_TRUE(state.dark);
  EXPECT_EQ(state.picture.bank, world::PictureBank::Dark);
  CommandRuleActions(context, CompileRule("x/ret:6/", RuleKind::Command));
  EXPECT_FALSE(state.dark);
  EXPECT_EQ(state.picture.bank, world::PictureBank::Room);

  // A plain number is ignored while another sentence is pending; the "+" form sets the referents
  // anyway.
  parser.pendingText = "take it";
  CommandRuleActions(context, CompileRule("x/prn:7/", RuleKind::Command));
  EXPECT_EQ(parser.pronounReferents[1], 0) << "a further sentence is pending";
  CommandRuleActions(context, CompileRule("x/prn:+7/", RuleKind::Command));
  EXPECT_EQ(parser.pronounReferents[1], 7);
  EXPECT_EQ(parser.pronounReferents[2], 7);
}

// "ap:" takes the smallest picture of 10 … 46 in the line, else the smallest of 1 … 9, else 0;
// "at:" and "ae:" take the smallest of 1 … 4. Every place of the tag counts, in any letter case.
TEST(RuleCompiler, PicturesAndNumberedFlagsTakeTheSmallestNumber) {
  struct Case {
    const char* line;
    int picture;  // -2: no picture action
    int description;
  };
  // "ap:/" compiles to -1, and an "at:" value outside 1 to 4 leaves the description at 0.
  const Case cases[] = {
      {"ap:5/ap:12/", 12, 0},  {"ap:9/xap:3/", 3, 0}, {"AP:20/ap:15/", 15, 0}, {"ap:47/", 4, 0},
      {"ap:0/", 0, 0},         {"ap:/", -1, 0},       {"at:3/AT:1/at:9/", -2, 1}, {"at:9/at:0/", -2, 0},
  };
  for (const Case& c : cases) {
    int picture = -2;
    int description = 0;
    for (const Action& action : CompileRule(c.line, RuleKind::Automatic).actions) {
      if (action.kind == ActionKind::AltPicture) picture = action.number;
      if (action.kind == ActionKind::AltDescription) description = action.number;
    }
    EXPECT_EQ(picture, c.picture) << c.line;
    EXPECT_EQ(description, c.description) << c.line;
  }
}

TEST_F(RuleTest, AutomaticRuleActions) {
  // A single rule sets the alternative picture and switches the bank to it, and also the
  // alternative description, exits, darkness, extra text and added text. Its "txt:" goes into the
  // history with a "!p " prefix.
  AutomaticRuleActions(context, CompileRule("ap:12/at:2/ae:3/dk:1/ext:Wet./adt:Cold./txt:Drip./", RuleKind::Automatic));
  EXPECT_EQ(state.altPicture, 12);
  EXPECT_EQ(state.picture.bank, world::PictureBank::Alternative);
  EXPECT_EQ(state.picture.index, 12);
  EXPECT_EQ(state.altDescription, 2);
  EXPECT_EQ(state.altExits, 3);
  EXPECT_TRUE(state.dark);
  EXPECT_EQ(state.extraText, "Wet.");
  EXPECT_EQ(state.addedText, "Cold.");
  EXPECT_EQ(state.history[0].reply, "!p Drip.");
  EXPECT_NE(world::ComposeView(state).text.find("Wet."), std::string::npos) << "an alternative description describes the room";

  AutomaticRuleActions(context, CompileRule("ap:47/", RuleKind::Automatic));
  EXPECT_EQ(state.altPicture, 4) << "read as its first digit";
  // "ap:0" goes back to the room's own picture bank.
  AutomaticRuleActions(context, CompileRule("ap:0/", RuleKind::Automatic));
  EXPECT_EQ(state.picture.bank, world::PictureBank::Room);

  // Unlike the command-rule move above, an automatic rule's move leaves the old room's visit mark
  // as it was; "ret:2" asks for the turn to be repeated.
  const int mark = state.rooms[1].visit;
  AutomaticRuleActions(context, CompileRule("chg:0=3/ret:2/", RuleKind::Automatic));
  EXPECT_EQ(state.currentRoom, 3);
  EXPECT_TRUE(parser.repeatAfterTurn);
  EXPECT_EQ(state.rooms[1].visit, mark) << "the room left keeps its mark";
}

TEST_F(RuleTest, AutomaticPassRunsEveryRuleAndEndsWithTheEmptyRule) {
  // In room 1 a pass of the fixture's automatic rules sets the return code back to 1 and turns
  // darkness off.
  state.returnCode = "4";
  state.dark = true;
  RunAutomaticRules(context);
  EXPECT_EQ(state.returnCode, "1");
  EXPECT_FALSE(state.dark);

  // In room 2 a fixture rule chooses alternative description 1 and adds its text to the history
  // and the composed view.
  state.currentRoom = 2;
  RunAutomaticRules(context);
  EXPECT_EQ(state.altDescription, 1);
  EXPECT_EQ(state.history[0].reply, "!p Water drips.");
  EXPECT_NE(world::ComposeView(state).text.find("A flooded cellar."), std::string::npos);

  // With the counter item at 100 a fixture rule starts the victory timer once, and the return code
  // is 1 again after the pass.
  Put(kCounter, 100);
  RunAutomaticRules(context);
  EXPECT_EQ(host.victoryTimers, 1);
  EXPECT_EQ(state.returnCode, "1");

  host.victoryShown = true;
  state.EditWorld().automaticRules = {"sco:1/", "sco:1/"};
  // The rules are recompiled into the member the context uses, so the next pass runs the two new
  // lines.
  rules = CompileRules(state);
  RunAutomaticRules(context);
  EXPECT_EQ(state.score, 1) << "the pass stops after the first rule once the victory screen is up";
}

TEST(RuleFileProblems, EachMalformedLineOnceWithFileAndLine) {
  orlimond::testing::GameFolder folder;
  // Writes one room line, four command lines (one of them a "*" comment) and two automatic rule
  // lines.
  folder.WriteWorld({}, {"rm:01xxxxxHall./nme:Hall/exs:000000000000000000000000/shw:1/"},
                    {"101012/no tags here/", "*a comment", "101013/txt:Fine./", "101014:101015/txt:Open/sco:2"},
                    {"con:0=1/txt:Drip", "sco:1/"});
  std::vector<std::string> messages;
  for (const auto& error : RuleFileProblems(folder.root())) messages.push_back(error.Message());
  const std::vector<std::string> expected{
      "Orlimond/data/commands.dat, line 2: no \":\" after the key list: the rule can never fire",
      "Orlimond/data/commands.dat, line 5: the value of \"sco:\" is not closed by \"/\"",
      "Orlimond/data/beforecom.dat, line 2: the value of \"txt:\" is not closed by \"/\"",
  };
  EXPECT_EQ(messages, expected);
}

}  // namespace
}  // namespace orlimond::language::testing
