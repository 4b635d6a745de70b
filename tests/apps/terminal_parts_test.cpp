// The terminal game's parts: line layout, the room watch and the list of places.

#include <gtest/gtest.h>

#include <functional>

#include "place_list.h"
#include "play/room_watch.h"
#include "text/code_page.h"
#include "wrapped_text.h"

namespace orlimond::apps {
namespace {

TEST(WrapMarkupTest, LaysTextOutWithinTheWidth) {
  struct Case {
    const char* markup;
    size_t width;
    const char* expected;
  };
  const Case cases[] = {
      // Words never break, and no line ends in a space.
      {"one two three four five", 9, "one two\nthree\nfour five"},
      // A highlight and the punctuation after it stay one word.
      {"I notice !ia lampi!, !ia coati! and !ia statuei!.", 16, "I notice a lamp,\na coat and a\nstatue."},
      // A word longer than the line stands alone.
      {"a extraordinarily b", 8, "a\nextraordinarily\nb"},
      // Paragraphs start new lines; a paragraph of spaces is an empty line.
      {"!pFirst.!p !pSecond.!pThird.", 20, "First.\n\nSecond.\nThird."},
      // Runs of spaces count as one.
      {"a  b   c ", 20, "a b c"},
      // Letters outside ASCII take one column each.
      {"žluťoučký kůň úpěl", 13, "žluťoučký kůň\núpěl"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapMarkup(text::FromUtf8(c.markup), {c.width, false}), c.expected) << c.markup;
  }
}

// Text from outside loses its control characters; the game's own styles keep theirs.
TEST(ShownTextTest, ControlCharactersAreShownNotObeyed) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"Hall", "Hall"},
      {"a\tb\rc\nd", "a b c d"},
      {"\x1b]0;title\x07x", "\xEF\xBF\xBD]0;title\xEF\xBF\xBDx"},
      {"\xC2\x9B" "31m", "\xEF\xBF\xBD\xEF\xBF\xBD" "31m"},  // a C1 control: both bytes replaced
      {"\xFF ko\xC5", "\xEF\xBF\xBD ko\xEF\xBF\xBD"},          // bytes that are no UTF-8
      {"k\xC5\xAF\xC5\x88", "k\xC5\xAF\xC5\x88"},                 // "kůň" stays
  };
  for (const Case& c : cases) EXPECT_EQ(ShownText(c.text), c.shown) << c.text;
  const Layout styled{40, true};
  const std::string title = Underlined(Bold(ShownText("Hall\x1b[2J"), styled), styled);
  EXPECT_EQ(title.find("\x1b[2J"), std::string::npos);
  const std::string bold = Bold("x", styled).substr(0, Bold("x", styled).find('x'));
  EXPECT_NE(title.find(bold + "Hall"), std::string::npos) << "the bold of the title itself stays";
}

TEST(WrapMarkupTest, HighlightsInBoldWhenStyled) {
  EXPECT_EQ(WrapMarkup("I take !ithe lampi!.", {78, true}), "I take \x1b[1mthe lamp\x1b[0m.");
  // The bold ends before each line end and starts again after it.
  EXPECT_EQ(WrapMarkup("!ione two threei!", {7, true}), "\x1b[1mone two\x1b[0m\n\x1b[1mthree\x1b[0m");
  EXPECT_EQ(WrapMarkup("!ione two threei!", {7, false}), "one two\nthree");
}

TEST(WrapMarkupTest, IndentsTheLinesAfterTheFirst) {
  EXPECT_EQ(WrapMarkup("Garden - south: Hall; down: Cellar.", {16, false}, false, 4),
            "Garden - south:\n    Hall; down:\n    Cellar.");
}

TEST(WrapPlainTest, ListItemsContinueUnderTheirText) {
  EXPECT_EQ(WrapPlain("Title\n- one two three\n  four five six\n\nEnd", {12, false}),
            "Title\n- one two\n  three\n  four five\n  six\n\nEnd");
}

TEST(ColumnsTest, CountsCharactersNotBytes) {
  EXPECT_EQ(Columns("dům"), 3u);
  EXPECT_EQ(Columns("ˈhaʊs"), 5u);
  EXPECT_EQ(Columns("e\xCC\x81"), 1u);  // e and a combining acute accent
}

// Hall (1) north to Garden (2), Garden down to Cellar (3); a lamp and a statue in the hall.
class RoomStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hall's first other ways lead east too; its second ways go in or out to the garden and west.
    state.AddRoom("rm:01-----A hall./nme:Hall/exs:020000000000000000000000/ae1:020003000000000000000000/"
                  "ae2:000000030000000000000202/",
                  {world::kEntered, ""});
    state.AddRoom("rm:02-----A garden./nme:Garden/exs:000100000003000000000000/", {world::kNeverEntered, ""});
    state.AddRoom("rm:03-----A cellar./nme:Cellar/exs:000000000200000000000000/", {world::kNeverEntered, ""});
    for (int location : {1, 1, 0, 50}) state.AddItem("", {location, world::kNoticed, false});
  }

  bool Changed(const std::function<void(world::GameState&)>& turn) {
    world::GameState after = state;
    play::RoomSnapshot first;
    play::RoomSnapshot second;
    play::TakeRoomSnapshot(state, first);
    turn(after);
    play::TakeRoomSnapshot(after, second);
    return play::RoomChangedVisibly(first, second);
  }

  world::GameState state;  // items: 1 lamp, 2 statue (in the hall), 3 key (carried), 4 note (elsewhere)
};

TEST_F(RoomStateTest, OnlyChangesThePlayerDidNotMakeThemselvesCount) {
  struct Case {
    const char* what;
    std::function<void(world::GameState&)> turn;
    bool shown;
  };
  const Case cases[] = {
      {"nothing", [](world::GameState&) {}, false},
      {"take the lamp", [](world::GameState& s) { s.items[1].location = world::kCarried; }, false},
      {"wear the lamp", [](world::GameState& s) { s.items[1].location = world::kWorn; }, false},
      {"drop the key", [](world::GameState& s) { s.items[3].location = 1; }, false},
      {"a reply and a score", [](world::GameState& s) {
         s.score = 5;
         s.history[0].reply = "Hello.";
       }, false},
      {"the note appears", [](world::GameState& s) { s.items[4].location = 1; }, true},
      {"the statue is carried away", [](world::GameState& s) { s.items[2].location = 50; }, true},
      {"the statue is hidden", [](world::GameState& s) { s.items[2].hidden = true; }, true},
      {"arrival", [](world::GameState& s) { s.currentRoom = 2; }, true},
      {"the light goes out", [](world::GameState& s) { s.dark = true; }, true},
      {"another description", [](world::GameState& s) { s.altDescription = 2; }, true},
      {"a new way", [](world::GameState& s) { s.altExits = 1; }, true},
      {"added text", [](world::GameState& s) { s.addedText = "A bell rings."; }, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Changed(c.turn), c.shown) << c.what;
}

TEST_F(RoomStateTest, ThePlaceListNamesTheWaysBetweenKnownPlaces) {
  EXPECT_EQ(PlaceList(state), "Places I know, and the ways out of them:!p!iHalli! (I am here) - north: a place I don't know yet.");
  state.rooms[2].visit = world::kLeft;
  EXPECT_EQ(PlaceList(state),
            "Places I know, and the ways out of them:!p!iHalli! (I am here) - north: Garden.!p!iGardeni! - south: Hall; "
            "down: a place I don't know yet.");
  // The current room's ways are the ones the game works out now, not its room line's first ones.
  state.altExits = 2;
  const std::string list = PlaceList(state);
  EXPECT_EQ(list.substr(list.find("!p") + 2), "!iHalli! (I am here) - in or out: Garden; west: a place I don't know yet.!p!iGardeni! - "
                                         "south: Hall; down: a place I don't know yet.");
}

// A way a command takes follows the directions, by the command as the game gives it.
TEST_F(RoomStateTest, ThePlaceListNamesTheWaysACommandTakes) {
  std::vector<world::RoomExits> exits(4);
  exits[1].rooms[1] = 2;
  exits[1].byCommand = {"press the button", {3}};
  state.rooms[2].visit = world::kLeft;
  const auto hall = [&] {
    const std::string list = PlaceList(state, exits);
    return list.substr(0, list.find("!p!iGarden"));
  };
  const std::string here = "Places I know, and the ways out of them:!p!iHalli! (I am here) - ";
  EXPECT_EQ(hall(), here + "north: Garden; press the button: a place I don't know yet.");
  state.rooms[3].visit = world::kEntered;
  exits[1].rooms[1] = 0;
  EXPECT_EQ(hall(), here + "press the button: Cellar.");
}

}  // namespace
}  // namespace orlimond::apps
