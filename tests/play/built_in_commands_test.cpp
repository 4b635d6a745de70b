/*
 * Tests for the commands the game answers itself: movement, going to a place, handling and
 * examining items, inventory and score, windows, the carry limit, and fallback replies when
 * nothing fits. The fixture writes a small world into a temporary game folder, loads it, and
 * passes hand-built SentenceFacts to DispatchBuiltIn through a fresh context, so no parsing takes
 * place. RecordingHost notes each window opened. Most tests run their steps in order on one shared
 * game state, so each step depends on where earlier steps left items and the player.
 */
#include <gtest/gtest.h>

#include "play/built_in_commands.h"
#include "play/failure_replies.h"
#include "play/object_commands.h"
#include "world/engine_codes.h"
#include "world/room_description.h"
#include "world/world_loader.h"
#include "saves/save_file.h"
#include "support/game_folder.h"

namespace orlimond::play {
namespace {

using testing::GameFolder;

// Records each window the commands ask to open, in order, so tests can check which ones opened;
// the victory timer does nothing.
class RecordingHost : public world::Host {
 public:
  void OpenWindow(world::Window window) override { windows.push_back(world::WindowName(window)); }
  void StartVictoryTimer() override {}
  std::vector<std::string> windows;
};

// Rooms: 1 hall (north 2, up 3, in 4), 2 garden (south 1, east 3), 3 attic (down 1), 4 closet (out 1).
// Items 1-9 are engine slots; 10 lamp, 11 coat, 12 boots, 13 statue, 14 map (gtl: 3), 15 key (hidden).
class BuiltInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> items;
    // Item numbers start at 1 while the vector starts at 0, so items[1] below is item 2. That is
    // the "all" entry the take-all and drop-all tests use.
    for (int i = 1; i <= 9; ++i) items.push_back("nm1:a slot/nm3:the../loc:-1/");
    items[1] = "nm1:all/nm3:everything/loc:-1/";
    items.push_back("nm1:a lamp/nm3:the../loc:1/get:1/exm:A brass lamp./nou=lamp/");
    items.push_back("nm1:a coat/nm3:the../loc:1/get:1/wer:1/nou=coat/");
    // Items with loc:0 start carried, as the inventory test shows for the boots and the plan.
    items.push_back("nm1:some boots/nm3:the../loc:0/get:1/wer:1/plu:1/");
    items.push_back("nm1:a statue/nm3:the../loc:1/");
    // Lists of several items, such as drop-all and which-questions, show this item by its second
    // name, "the attic", while the inventory shows "a plan".
    items.push_back("nm1:a plan/nm2:the attic/nm3:the../loc:0/gtl:3/");
    items.push_back("nm1:a key/nm3:the../loc:1/get:1/hid:1/");
    folder_.WriteWorld(items, {"rm:01xxxxxHall./nme:Hall/exs:020000000300000000000400/shw:1/",
                               "rm:02xxxxxGarden./nme:Garden/exs:000103000000000000000000/shw:1/",
                               "rm:03xxxxxAttic./nme:Attic/exs:000000000001000000000000/shw:1/",
                               "rm:04xxxxxCloset./nme:Closet/exs:000000000000000000000001/shw:1/"});
    // The failure-reply tests match nouns against the words in this file, including the quoted
    // one.
    folder_.Write("Orlimond/data/otherword.dat", {"wall, floor", "\"ceiling\""});
    auto loaded = world::LoadWorld(folder_.root());
    // A fatal failure here returns from SetUp before the dereference below, and the test body is
    // then skipped.
    ASSERT_TRUE(loaded.state) << loaded.error.Message();
    state_ = *loaded.state;
    world::NoticeRoom(state_);
  }

  std::string Run(const SentenceFacts& sentence) {
    // A new context is built on every call, pointing at the fixture's state, host and folder, so
    // changes carry over from one call to the next.
    BuiltInContext context{state_, host_, folder_.root()};
    return DispatchBuiltIn(context, sentence);
  }

  static SentenceFacts Key(std::string key, int verb = 0) {
    SentenceFacts sentence;
    sentence.commandKey = std::move(key);
    sentence.verbCode = verb;
    return sentence;
  }

  // The command key is the verb code written as text, and the object's first flag is set only for
  // positive item numbers.
  static SentenceFacts Verb(int verb, int item, std::string scope, std::string phrase = "it") {
    SentenceFacts sentence;
    sentence.verbCode = verb;
    sentence.commandKey = std::to_string(verb);
    sentence.objectCount = 1;
    sentence.objects[0] = {item, std::move(scope), item > 0, false, std::move(phrase)};
    return sentence;
  }

  GameFolder folder_;
  world::GameState state_;
  RecordingHost host_;
};

TEST_F(BuiltInTest, MovementRepliesAndRooms) {
  struct Step {
    const char* key;
    const char* reply;
    int room;
  };
  // Steps share one state. A move into the room just left is worded "go back ...". Key 515 goes to
  // the previous room but never to room 1, so from the hall after the attic it returns to the
  // attic and then fails there. Key 516 is handled by no step.
  const Step steps[] = {
      {"515", "I can't go back.", 1},
      {"507", "I can't go to the east.", 1},
      {"510", "I can't go down.", 1},
      {"505", "Okay, I go to the north.", 2},
      {"506", "Okay, I go back south.", 1},
      {"509", "Okay, I go up.", 3},
      {"515", "I can't go back.", 3},  // room 1 is never a way back
      {"510", "Okay, I go back down.", 1},
      {"515", "Okay, I go back.", 3},
      {"515", "I can't go back.", 3},
      {"510", "Okay, I go back down.", 1},
      {"503", "Okay, I go in.", 4},
      {"503", "I can't go in.", 4},
      {"504", "Okay, I go out.", 1},
      {"516", "I don't understand.", 1},  // no step handles it
  };
  for (const auto& step : steps) {
    // Each key is also passed as the verb code.
    EXPECT_EQ(Run(Key(step.key, std::stoi(step.key))), step.reply) << step.key;
    EXPECT_EQ(state_.currentRoom, step.room) << step.key;
  }
  // The garden, entered and then left, is marked kLeft.
  EXPECT_EQ(state_.rooms[2].visit, world::kLeft);
}

TEST_F(BuiltInTest, GoToAPlace) {
  // Going to a place fails until the room has been left once. The key ending in 014 refers to item
  // 14, whose gtl:3 names the attic.
  EXPECT_EQ(Run(Key("501014", world::kGoToVerb)), "I can't. I don't know where the attic is.");
  EXPECT_EQ(state_.currentRoom, 1);
  state_.rooms[3].visit = world::kLeft;
  EXPECT_EQ(Run(Key("501014", world::kGoToVerb)), "Okay, I go to the attic.");
  EXPECT_EQ(state_.currentRoom, 3);
  EXPECT_EQ(state_.previousRoom, 1);
  // Going to the room one is already in does not move the player; it repeats the room's text.
  EXPECT_EQ(Run(Key("501014", world::kGoToVerb)), "Attic.");
  EXPECT_EQ(Run(Key("501010", world::kGoToVerb)), "I don't understand.");  // no "gtl:"
}

TEST_F(BuiltInTest, GoingToThePlaceOneIsInRepeatsTheRoomsTextOfTheMoment) {
  // Appending rbt: and at1: gives room 3 a text for later visits and an alternative text used when
  // altDescription is 1.
  state_.EditWorld().roomLines.Replace(3, std::string(state_.RoomLine(3)) + "rbt:The attic again./at1:A dark attic./");
  state_.currentRoom = 3;
  struct Case {
    int visit;
    int altDescription;
    const char* reply;
  };
  // The at1: text wins over the visit-based text whatever the visit. With altDescription 2 and no
  // at2:, the reply falls back to the choice made by the visit.
  const Case cases[] = {
      {world::kEntered, 0, "Attic."},
      {world::kLeft, 0, "The attic again."},
      {world::kEntered, 1, "A dark attic."},
      {world::kLeft, 1, "A dark attic."},
      {world::kLeft, 2, "The attic again."},  // the room has no "at2:"
  };
  for (const auto& c : cases) {
    state_.rooms[3].visit = c.visit;
    state_.altDescription = c.altDescription;
    EXPECT_EQ(Run(Key("501014", world::kGoToVerb)), c.reply) << c.visit << " " << c.altDescription;
    EXPECT_EQ(state_.currentRoom, 3);
  }
}

TEST_F(BuiltInTest, DarknessStopsEverythingButTheInventoryScoreAndWindows) {
  state_.dark = true;
  // A movement, a take and a look key are all refused in the dark, and none of them opens a
  // window.
  for (const char* key : {"505", "101", "301"}) {
    EXPECT_EQ(Run(Key(key)), "Everything is dark... I'd rather not do anything right now.") << key;
  }
  EXPECT_TRUE(host_.windows.empty());
  // Inventory, score, map and quit still work in the dark. Window commands reply with a single
  // space.
  EXPECT_EQ(Run(Key("801")).rfind("I am carrying", 0), 0u);
  EXPECT_EQ(Run(Key("802")).rfind("Your score is", 0), 0u);
  EXPECT_EQ(Run(Key("807")), " ");
  EXPECT_EQ(Run(Key("806")), " ");
  EXPECT_EQ(host_.windows, (std::vector<std::string>{"map", "quit"}));
}

TEST_F(BuiltInTest, ItemCommands) {
  struct Step {
    SentenceFacts sentence;
    const char* reply;
    int item;
    int location;
  };
  // Each step sees the locations the previous step left. For example, the coat is worn, then
  // dropped into the hall, so taking it off fails. Items without get:1 or wer:1 refuse take and
  // wear, an "elsewhere" scope refuses a drop, and examine gives the exm: text or a default line.
  const Step steps[] = {
      {Verb(world::kTakeVerb, 10, "here"), "Okay, I take the lamp.", 10, world::kCarried},
      {Verb(world::kTakeVerb, 10, "inv"), "I can't. I already have the lamp.", 10, world::kCarried},
      {Verb(world::kTakeVerb, 13, "here"), "I can't take the statue.", 13, 1},
      {Verb(world::kDropVerb, 13, "here"), "I can't do that. Sorry.", 13, 1},
      {Verb(world::kWearVerb, 11, "here"), "Okay, I put the coat on.", 11, world::kWorn},
      {Verb(world::kWearVerb, 11, "worn"), "I can't. I'm already wearing the coat.", 11, world::kWorn},
      {Verb(world::kDropVerb, 11, "worn"), "Okay, I drop the coat.", 11, 1},
      {Verb(world::kTakeOffVerb, 11, "here"), "I can't. I'm not wearing the coat.", 11, 1},
      {Verb(world::kWearVerb, 10, "inv"), "I can't put the lamp on.", 10, world::kCarried},
      {Verb(world::kWearVerb, 12, "inv"), "Okay, I put the boots on.", 12, world::kWorn},
      {Verb(world::kTakeOffVerb, 12, "worn"), "Okay, I take the boots off.", 12, world::kCarried},
      {Verb(world::kExamineVerb, 10, "inv"), "A brass lamp.", 10, world::kCarried},
      {Verb(world::kExamineVerb, 13, "here"), "I can't see anything special.", 13, 1},
      {Verb(world::kDropVerb, 10, "elsewhere"), "I can't. I don't have the lamp.", 10, world::kCarried},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(Run(step.sentence), step.reply) << step.sentence.commandKey << " " << step.item;
    EXPECT_EQ(state_.items[static_cast<size_t>(step.item)].location, step.location) << step.reply;
  }
}

TEST_F(BuiltInTest, TakeAndDropEverything) {
  // Take-all lists, in item order and wrapped in !i marks, the gettable items in the current room,
  // hidden key included. The statue has no get:1 and stays.
  EXPECT_EQ(Run(Verb(world::kTakeVerb, 2, "here")), "Okay, I take !ithe lampi!, !ithe coati! and !ithe keyi!.");
  EXPECT_EQ(Run(Verb(world::kTakeVerb, 2, "here")), "I can't take anything here.");
  state_.items[11].location = world::kWorn;
  // Drop-all leaves the worn coat on, lists the plan under its second name, and marks the dropped
  // key kFamiliar.
  EXPECT_EQ(Run(Verb(world::kDropVerb, 2, "inv")), "Okay, I drop !ithe lampi!, !ithe bootsi!, !ithe attici! and !ithe keyi!.");
  EXPECT_EQ(state_.items[15].seen, world::kFamiliar);
  EXPECT_EQ(Run(Verb(world::kDropVerb, 2, "inv")), "I am not carrying anything.");
  EXPECT_EQ(state_.items[11].location, world::kWorn);
  EXPECT_EQ(Run(Verb(world::kWearVerb, 2, "here")), "Please, be more specific.");  // wear all: nothing, then the failure reply
}

TEST_F(BuiltInTest, InventoryAndScore) {
  EXPECT_EQ(Run(Key("801")), "I am carrying !isome bootsi! and !ia plani!.");
  state_.items[12].location = world::kWorn;
  state_.items[14].location = 1;
  state_.items[11].location = world::kWorn;
  // With nothing carried the reply says so and still lists worn items after a !p. Listing the coat
  // sets its seen state to kNoticed.
  EXPECT_EQ(Run(Key(std::string(world::kInventoryItemKey))), "I am not carrying anything. !p I am wearing !ia coati! and !isome bootsi!.");
  EXPECT_EQ(state_.items[11].seen, world::kNoticed);
  // A hidden thing that cannot be taken is not listed; a hidden one that can be, once carried, is.
  state_.items[13].location = world::kWorn;
  state_.items[13].hidden = true;
  state_.items[15].location = world::kCarried;
  EXPECT_EQ(Run(Key(std::string(world::kInventoryItemKey))),
            "I am carrying !ia keyi!. !p I am wearing !ia coati! and !isome bootsi!.");
  state_.turns = 3;
  EXPECT_EQ(Run(Key("802")), "Your score is!i 0i! out of 100, in 3 turns.");
  state_.turns = 1;
  // A count of one turn takes the singular word.
  EXPECT_EQ(Run(Key("802")), "Your score is!i 0i! out of 100, in 1 turn.");
}

TEST_F(BuiltInTest, WindowsOpenInOrderAndWriteTheQuickSave) {
  // Each of these keys replies with a single space and opens windows in call order; the
  // map-and-dictionary key opens two. Once the save window is asked for, the quick-save file
  // exists in the folder.
  EXPECT_EQ(Run(Key(std::string(world::kMapAndDictionaryKey), world::kUseVerb)), " ");
  EXPECT_EQ(Run(Key("806")), " ");
  EXPECT_EQ(Run(Key(std::string(world::kSaveItemKey), 804)), " ");
  EXPECT_EQ(Run(Key(std::string(world::kSilentKey))), " ");
  EXPECT_EQ(host_.windows, (std::vector<std::string>{"map", "dictionary", "quit", "save"}));
  EXPECT_TRUE(std::filesystem::exists(folder_.Path(saves::kQuickSaveFile)));
}

// The windows work on the game in memory, so a read-only or full game folder keeps none shut.
TEST_F(BuiltInTest, AQuickSaveThatCannotBeWrittenKeepsNoWindowShut) {
  // A folder where the quick save belongs cannot be replaced by a file.
  std::filesystem::create_directories(folder_.Path(saves::kQuickSaveFile));
  // Saving cannot write the file here, yet each of the four windows still opens, in the order
  // asked.
  for (const char* key : {"804", "803", "807", "806"}) EXPECT_EQ(Run(Key(key)), " ") << key;
  EXPECT_EQ(host_.windows, (std::vector<std::string>{"save", "load", "map", "quit"}));
}

TEST_F(BuiltInTest, CarryCheckWarnsOnceThenDrops) {
  // This test builds its own world of twenty gettable pebbles, all starting carried, so items 1 to
  // 9 are pebbles here, not engine slots.
  std::vector<std::string> items(20, "nm1:a pebble/nm3:the../loc:0/get:1/");
  GameFolder folder;
  folder.WriteWorld(items, {"rm:01xxxxxHall./nme:Hall/exs:000000000000000000000000/shw:1/"});
  world::GameState state = *world::LoadWorld(folder.root()).state;
  // Moving items 17 to 20 into the hall leaves sixteen carried, which draws the warning.
  for (int item = 17; item <= 20; ++item) state.items[static_cast<size_t>(item)].location = 1;
  CarryCheck(state);
  EXPECT_EQ(state.history[0].reply, "!p My hands are quite full. I don't think I will be able to carry anything else.");
  // A second check adds nothing, so the warning appears only once.
  CarryCheck(state);
  EXPECT_EQ(state.history[0].reply, "!p My hands are quite full. I don't think I will be able to carry anything else.");
  // A seventeenth carried item makes the check append the drop notice to the reply and move items
  // 1 to 3 into the hall, while item 4 stays carried.
  state.items[17].location = world::kCarried;
  state.history[0].reply = "Okay.";
  CarryCheck(state);
  EXPECT_EQ(state.history[0].reply, "Okay.!p My hands are full. I drop some things.");
  for (int item : {1, 2, 3}) EXPECT_EQ(state.items[static_cast<size_t>(item)].location, 1);
  EXPECT_EQ(state.items[4].location, world::kCarried);
}

struct FailureCase {
  const char* name;
  SentenceFacts sentence;
  const char* reply;
};

// Copies the objects into the sentence's object array by index. The count is set on its own and
// may differ from the number of objects, as in the "nothing fits" case.
SentenceFacts Facts(int verb, int count, std::vector<ObjectFacts> objects, std::vector<std::string> nouns = {}) {
  SentenceFacts sentence;
  sentence.verbCode = verb;
  sentence.commandKey = std::to_string(verb);
  sentence.objectCount = count;
  for (size_t i = 0; i < objects.size(); ++i) sentence.objects[i] = objects[i];
  sentence.nouns = std::move(nouns);
  return sentence;
}

TEST_F(BuiltInTest, FailureReplies) {
  // Moving the boots and lamp to the garden makes them "elsewhere" for the cases below.
  state_.items[12].location = 2;  // the boots lie elsewhere
  state_.items[10].location = 2;
  // The reply depends on the object scope, the two flags, the candidate list for which-questions,
  // and the nouns checked against the other-word file. A plural item gets "aren't" and "them". An
  // IT reference suggests an example item by name; a HIM reference does not.
  const FailureCase cases[] = {
      {"no sense, no object", Facts(world::kNoVerbCode, 0, {}), "Sorry, I don't understand that. Maybe if you try different words..."},
      {"no sense, two objects", Facts(world::kNoVerbCode, 2, {{13, "here", true, false, "statue"}, {13, "here", true, false, "statue"}}),
       "Sorry, I don't understand the command at all."},
      {"elsewhere", Facts(402, 1, {{10, "elsewhere", true, false, "lamp"}}, {"lamp"}), "I can't, because the lamp isn't here."},
      {"plural elsewhere", Facts(402, 1, {{12, "elsewhere", true, false, "boots"}}, {"boots"}),
       "I can't, because the boots aren't here."},
      {"elsewhere as object 2", Facts(305, 2, {{13, "here", true, false, "statue"}, {12, "elsewhere", true, false, "boots"}}),
       "I can't, because the boots aren't here."},
      {"use how", Facts(world::kUseVerb, 1, {{13, "here", true, false, "statue"}}), "Use the statue how? To do what? Please be more specific."},
      {"pick it up first", Facts(402, 1, {{11, "here", true, false, "coat"}}), "First, I will have to pick the coat up, I think."},
      {"cannot put on", Facts(world::kWearVerb, 1, {{13, "here", true, false, "statue"}}), "I can't put the statue on, sorry!"},
      {"not wearing it", Facts(world::kTakeOffVerb, 1, {{11, "inv", true, false, "coat"}}), "I can't take the coat off. I am not wearing it."},
      {"not wearing them", Facts(world::kTakeOffVerb, 1, {{12, "inv", true, false, "boots"}}), "I can't take the boots off. I am not wearing them."},
      {"which", Facts(world::kTakeVerb, 1, {{10, "here", false, true, "the brass lamp"}}), "Which brass lamp do you mean? Be more specific."},
      {"which of two", Facts(world::kTakeVerb, 1, {{0, "here", false, true, "the thing", {10, 13}}}), "Which thing do you mean, the lamp or the statue?"},
      {"which of three", Facts(world::kTakeVerb, 1, {{0, "here", false, true, "thing", {10, 11, 14}}}),
       "Which thing do you mean, the lamp, the coat or the attic?"},
      {"unclear it", Facts(202, 2, {{0, "UnclearPronounReference", false, false, "it"}, {13, "here", true, false, "statue"}}),
       "I'm not sure what you mean by IT. Please use the name, for example EXAMINE THE COAT."},
      {"unclear him", Facts(202, 2, {{13, "here", true, false, "statue"}, {0, "UnclearPronounReference", false, false, "him"}}),
       "I'm not sure who you mean by HIM. Please use the name."},  // nobody to name
      {"unknown object 1", Facts(world::kTakeVerb, 1, {{0, "nonexistent noun", false, false, "unicorn"}}), "I don't know what you're talking about."},
      {"unknown object 2", Facts(305, 2, {{13, "here", true, false, "statue"}, {0, "notfound", false, false, "x"}}),
       "I don't know what you're talking about."},
      {"other word not found", Facts(world::kTakeVerb, 1, {{0, "notfound", false, false, "wall"}}, {"wall"}), "I can't."},
      {"other word elsewhere", Facts(402, 1, {{10, "elsewhere", true, false, "ceiling"}}, {"CEILING"}), "I can't."},
      {"all", Facts(402, 1, {{2, "here", true, false, "all"}}), "Please, be more specific."},
      {"examine other word", Facts(world::kExamineVerb, 1, {{0, "notfound", false, false, "floor"}}, {"x", "floor"}), "I look at the floor. I can't see anything special."},
      {"nothing fits", Facts(402, 0, {}), "I don't understand."},
  };
  for (const auto& c : cases) {
    const int counter = state_.items[world::kCommandCounterItem].location;
    EXPECT_EQ(ChooseFailureReply(state_, folder_.root(), c.sentence), c.reply) << c.name;
    // Every failure reply lowers the command counter, kept as the location of kCommandCounterItem,
    // by exactly one.
    EXPECT_EQ(state_.items[world::kCommandCounterItem].location, counter - 1) << c.name;
  }
}

}  // namespace
}  // namespace orlimond::play
