/*
 * Tests how a room's view is composed: the exits sentence, the item sentences, darkness, return
 * and alternative texts, and points for items first listed. The helpers build room lines in the
 * tagged format and a GameState from item and room lines. Each test calls NoticeRoom before
 * ComposeView or ShowRoomPicture, and checks what NoticeRoom leaves in the state: the room's
 * visit, the items' seen states and the score.
 */
#include <gtest/gtest.h>

#include "world/load_error.h"
#include "world/room_description.h"
#include "world/world_loader.h"

namespace orlimond::world {
namespace {

// Exits in the order north, south, east, west, up, down, ne, nw, se, sw, in, out.
std::string Exits(std::initializer_list<std::pair<int, int>> exits) {
  // Twelve two-digit room numbers make 24 characters, and direction d (1 to 12) takes places 2d-2
  // and 2d-1. For example, Exits({{3, 12}}) writes "12" at places 4 and 5. Room numbers must stay
  // below 100.
  std::string text(24, '0');
  for (auto [direction, room] : exits) {
    text[static_cast<size_t>(2 * direction - 2)] = static_cast<char>('0' + room / 10);
    text[static_cast<size_t>(2 * direction - 1)] = static_cast<char>('0' + room % 10);
  }
  return text;
}

// Room(1, "Hall.", e) gives "rm:01xxxxxHall./nme:Room/exs:" then e, "/" and "shw:1/". The number
// is written as two digits.
std::string Room(int number, const std::string& description, const std::string& exits, const std::string& more = "shw:1/") {
  std::string line = "rm:";
  line += static_cast<char>('0' + number / 10);
  line += static_cast<char>('0' + number % 10);
  return line + "xxxxx" + description + "/nme:Room/exs:" + exits + "/" + more;
}

// Items are added before rooms, and SetStartingItemState then sets their starting states from
// their lines. Tests that need an unnoticed item therefore reset its seen state afterwards.
GameState World(const std::vector<std::string>& rooms, const std::vector<std::string>& items = {}) {
  GameState state;
  for (const auto& line : items) state.AddItem(line, {0, kNeverNoticed, false});
  for (const auto& line : rooms) state.AddRoom(line);
  SetStartingItemState(state);
  return state;
}

struct ExitsCase {
  std::string exits;
  int previous;
  const char* sentence;
};

TEST(DescribeRoom, ExitsSentence) {
  // An exit to the previous room is named "back" plus its direction and listed last. Exits 11 and
  // 12 are not listed by direction; when one of them leads back it gives a plain "back". A
  // six-character exits text still reads its first exits.
  const ExitsCase cases[] = {
      {Exits({{1, 2}}), 2, "I can go !iback northi!."},
      {Exits({{1, 2}, {3, 2}}), 9, "I can go !inorthi! or !ieasti!."},
      {Exits({{1, 2}, {3, 2}, {4, 2}}), 9, "I can go !inorthi!, !ieasti! or !iwesti!."},
      {Exits({{1, 2}, {3, 3}}), 2, "I can go !ieasti! or !iback northi!."},
      {Exits({{11, 2}, {12, 3}}), 9, "There are no obvious exits from here."},
      {Exits({{11, 2}, {12, 3}}), 3, "I can go !ibacki!."},
      {Exits({{2, 3}, {12, 3}}), 3, "I can go !iback southi!."},  // a listed way back wins over "out"
      {Exits({{1, 2}}).substr(0, 6), 9, "I can go !inorthi!."},   // a short exits text
  };
  for (const auto& c : cases) {
    GameState state = World({Room(1, "Hall.", c.exits), Room(2, "Two.", Exits({})), Room(3, "Three.", Exits({}))});
    // The previous room decides which exit is "back", so it is set before the view is composed.
    state.previousRoom = c.previous;
    NoticeRoom(state);
    EXPECT_EQ(ComposeView(state).exitsSentence, c.sentence) << c.exits;
  }
}

TEST(DescribeRoom, ComposesDescriptionItemsAndExits) {
  GameState state = World({Room(1, "A small hall.", Exits({{1, 1}}))},
                          {"nm1:a lamp/nm3:the../loc:1/", "nm1:an apple/nm3:the../loc:1/"});
  state.items[1].seen = kNeverNoticed;
  state.items[2].seen = kNeverNoticed;
  // Room 5 is not among the exits, so north is listed plainly rather than as the way back.
  state.previousRoom = 5;
  NoticeRoom(state);
  EXPECT_EQ(ComposeView(state).text, "A small hall.!pI notice !ia lampi! and !ian applei!.!pI can go !inorthi!.");
  EXPECT_EQ(state.rooms[1].visit, kEntered);

  state.items[1].seen = kFamiliar;
  NoticeRoom(state);
  // Once one item is familiar, it is seen by its definite name while the other is "also" noticed
  // by its indefinite name.
  EXPECT_EQ(ComposeView(state).itemsSentence, "I can see !ithe lampi!. I also notice !ian applei!.");
  state.items[2].seen = kFamiliar;
  NoticeRoom(state);
  EXPECT_EQ(ComposeView(state).itemsSentence, "I can only see !ithe lampi! and !ithe applei!.");
}

TEST(DescribeRoom, FirstListingAddsPointsOnce) {
  // Items 1 to 4, 8 and 9 lie in room 7, so only items 5, 6, 7 and 10 are in the hall.
  std::vector<std::string> items(10, "nm1:a pebble/nm3:the../loc:7/");
  items[4] = "nm1:a gem/nm3:the../loc:1/ifs:2/";
  items[5] = "nm1:a coin/nm3:the../loc:1/ifs:1/ifs:3/";
  items[6] = "nm1:a ghost/nm3:the../loc:1/hid:1/ifs:3/";
  items[9] = "nm1:a badge/nm3:the../loc:1/ifs:3/";  // item 10 starts noticed
  GameState state = World({Room(1, "Hall.", Exits({}))}, items);
  NoticeRoom(state);
  EXPECT_EQ(state.score, 6);
  EXPECT_EQ(state.items[7].seen, kFamiliar);  // hidden: never listed, but now known
  EXPECT_EQ(ComposeView(state).itemsSentence, "I notice !ia gemi!, !ia coini! and !ia badgei!.");
  // Listing the same items again adds no points.
  NoticeRoom(state);
  EXPECT_EQ(state.score, 6);
}

TEST(DescribeRoom, DarknessHidesItemsAndExitsButNoticesItems) {
  GameState state = World({Room(1, "Cellar.", Exits({{1, 1}}))}, {"nm1:a rat/nm3:the../loc:1/ifs:1/"});
  state.items[1].seen = kNeverNoticed;
  state.dark = true;
  state.extraText = "It smells.";
  state.addedText = "A voice calls.";
  NoticeRoom(state);
  // In the dark, the description and extraText are followed by "Everything is dark." and then
  // addedText. No items or exits are listed.
  EXPECT_EQ(ComposeView(state).text, "Cellar. It smells.!pEverything is dark.!pA voice calls.");
  // The unlisted item is still noticed and its point counted.
  EXPECT_EQ(state.items[1].seen, kNoticed);
  EXPECT_EQ(state.score, 1);
  ShowRoomPicture(state);
  EXPECT_EQ(state.picture.bank, PictureBank::Dark);
}

TEST(DescribeRoom, ReturnAndAlternativeTexts) {
  GameState state = World({Room(1, "First time.", Exits({}), "shw:0/rbt:Again./at2:Changed./ae1:" + Exits({{3, 1}}) + "/rgr:4/")});
  NoticeRoom(state);
  EXPECT_EQ(ComposeView(state).text, "First time.!p");
  EXPECT_EQ(state.region, 4);
  state.rooms[1].visit = kLeft;
  NoticeRoom(state);
  // Once the room has been left, the "rbt:" text replaces the description.
  EXPECT_EQ(ComposeView(state).text, "Again.!p");
  state.altDescription = 2;
  state.altExits = 4;  // selects "ae1:"
  NoticeRoom(state);
  EXPECT_EQ(ComposeView(state).text, "Changed.!p");
  // Index 3 is east, which the alternative exits send back to room 1.
  EXPECT_EQ(ComposeView(state).exits.rooms[3], 1);
  state.altDescription = 3;  // no "at3:": the return text stays
  NoticeRoom(state);
  EXPECT_EQ(ComposeView(state).text, "Again.!p");
}

TEST(DescribeRoom, ARoomWithoutLineIsCritical) {
  GameState state = World({Room(1, "Hall.", Exits({}))});
  // Room 2 has no line, so NoticeRoom must throw CriticalError rather than compose an empty view.
  state.currentRoom = 2;
  EXPECT_THROW(NoticeRoom(state), CriticalError);
}

}  // namespace
}  // namespace orlimond::world
