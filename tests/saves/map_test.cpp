#include <algorithm>

#include <gtest/gtest.h>

#include "play/game.h"
#include "world/list_file.h"
#include "saves/map_geometry.h"
#include "saves/map_notes.h"
#include "support/game_folder.h"
#include "text/code_page.h"
#include "text/text_file.h"

namespace orlimond::saves {
namespace {

using testing::GameFolder;

// A room line with map tags; the codes are given per direction, "--" when there is no exit.
std::string RoomLine(int number, const std::string& name, MapPoint centre, const std::string& codes,
                     const std::string& extra = {}) {
  return "rm:" + std::string(number < 10 ? "0" : "") + std::to_string(number) + "xxxxx" + name + "./nme:" + name +
         "/shw:1/coo:" + std::to_string(centre.x) + "x" + std::to_string(centre.y) + "/map:" + codes + "/" + extra;
}

// Ten codes from the given ones: {direction number (1 to 10), code}.
std::string Codes(std::initializer_list<std::pair<int, const char*>> exits) {
  std::string codes(20, '-');
  for (const auto& [direction, code] : exits) codes.replace(static_cast<size_t>(direction - 1) * 2, 2, code);
  return codes;
}

MapShape Line(MapPoint a, MapPoint b, int room) {
  MapShape shape;
  shape.kind = MapShapeKind::Line;
  shape.a = a;
  shape.b = b;
  shape.room = room;
  return shape;
}

std::vector<MapShape> Lines(const MapPlan& plan) {
  std::vector<MapShape> lines;
  for (const auto& shape : plan.Shapes()) {
    if (shape.kind == MapShapeKind::Line) lines.push_back(shape);
  }
  return lines;
}

std::vector<MapShape> OfRoom(const MapPlan& plan, int room) {
  std::vector<MapShape> shapes;
  for (const auto& shape : plan.Shapes()) {
    if (shape.room == room) shapes.push_back(shape);
  }
  return shapes;
}

bool Contains(const std::vector<MapShape>& shapes, const MapShape& wanted) {
  return std::find(shapes.begin(), shapes.end(), wanted) != shapes.end();
}

TEST(MapRoomTest, ReadsTagsWithExactCaseAndRoundsCoordinates) {
  const MapRoom room = ReadMapRoom(
      "rm:01-COO:1x1/ Hall/nme:Hall/coo:1200.5x899.4/map:AB--hC--/coo:5x5/sh1:300x-40.6/mtc:10x20/mtx:OLD TOWN/");
  EXPECT_EQ(room.name, "Hall");
  EXPECT_EQ(room.centre, (MapPoint{1201, 899}));
  EXPECT_EQ(room.exits[0], "AB");
  EXPECT_EQ(room.exits[1], "--");
  EXPECT_EQ(room.exits[2], "hC");
  EXPECT_EQ(room.exits[4], "");  // beyond the short value
  EXPECT_EQ(room.extraBox, (MapPoint{300, -41}));
  EXPECT_EQ(room.labelAt, (MapPoint{10, 20}));
  EXPECT_EQ(room.label, "OLD TOWN");

  const MapRoom bare = ReadMapRoom("rm:02-----Cellar./nme:Cellar/mtx:IGNORED/coo:700/");
  EXPECT_FALSE(bare.centre);  // no "x": no place on the map
  EXPECT_FALSE(bare.labelAt);
  EXPECT_EQ(bare.label, "");  // a label needs its position
}

// Only the starting room visited: one box with the current room's mark, stubs for its normal
// exits, nothing for up, down or a hidden exit, and no connections.
TEST(MapPlanTest, OnlyTheStartRoomVisited) {
  const std::vector<std::string> rooms{
      RoomLine(1, "Boat", {1200, 1500}, Codes({{1, "AA"}, {3, "AB"}, {5, "AC"}, {7, "hD"}, {10, "AE"}})),
      RoomLine(2, "Jetty", {1200, 900}, Codes({{2, "AA"}}))};
  const MapPlan plan(rooms, {0, 1, 0}, 1);

  const int x = 1200;
  const int y = 1500;
  std::vector<MapShape> room;
  auto rect = [&](MapShapeKind kind, MapColour colour, int half, std::optional<MapColour> outline, int shrink = 0) {
    MapShape shape;
    shape.kind = kind;
    shape.colour = colour;
    shape.a = {x - half, y - half};
    shape.b = {x + half - shrink, y + half - shrink};
    shape.outline = outline;
    shape.room = 1;
    room.push_back(shape);
  };
  rect(MapShapeKind::FilledRect, MapColour::Shadow, 210, std::nullopt, 60);
  rect(MapShapeKind::FilledRect, MapColour::Box, 180, MapColour::Black);
  rect(MapShapeKind::OutlineRect, MapColour::Grey, 165, std::nullopt);
  MapShape circle;
  circle.kind = MapShapeKind::Circle;
  circle.colour = MapColour::White;
  circle.a = {x, y};
  circle.radius = 340;
  circle.room = 1;
  room.push_back(circle);
  rect(MapShapeKind::FilledRect, MapColour::White, 130, std::nullopt);
  room.push_back(Line({x - 5, y - 185}, {x - 5, y - 280}, 1));  // north
  room.push_back(Line({x + 5, y - 185}, {x + 5, y - 280}, 1));
  room.push_back(Line({x + 185, y - 5}, {x + 280, y - 5}, 1));  // east
  room.push_back(Line({x + 185, y + 5}, {x + 280, y + 5}, 1));
  room.push_back(Line({x - 180, y + 185}, {x - 275, y + 280}, 1));  // southwest
  room.push_back(Line({x - 195, y + 185}, {x - 290, y + 280}, 1));

  std::vector<MapShape> twice = room;
  twice.insert(twice.end(), room.begin(), room.end());
  EXPECT_EQ(plan.Shapes(), twice);
}

struct FacingCase {
  const char* name;
  int fromDirection;
  int toDirection;
  MapPoint second;  // the second room's centre; the first is at (3000, 3000)
  std::vector<std::pair<MapPoint, MapPoint>> lines;
};

class MapConnectionTest : public ::testing::TestWithParam<FacingCase> {};

// Two visited rooms with the same code in facing directions are joined by a pair of lines
// between their end points, 10 units apart across the line's direction.
TEST_P(MapConnectionTest, JoinsFacingExitsWithAPairOfLines) {
  const FacingCase& c = GetParam();
  const std::vector<std::string> rooms{RoomLine(1, "One", {3000, 3000}, Codes({{c.fromDirection, "KK"}})),
                                       RoomLine(2, "Two", c.second, Codes({{c.toDirection, "KK"}}))};
  const MapPlan joined(rooms, {0, 1, 2}, 2);
  const MapPlan apart(rooms, {0, 1, 0}, 1);

  const bool drawn = c.fromDirection != 5;  // up and down have no stubs
  std::vector<MapShape> lines = Lines(joined);
  for (const auto& [from, to] : c.lines) EXPECT_TRUE(Contains(lines, Line(from, to, 2)));
  EXPECT_EQ(lines.size(), (drawn ? 8u : 0u) + c.lines.size());  // two stubs in two passes, and the pair

  // The unvisited neighbour: the visited room's stub shows, nothing of the other room.
  EXPECT_TRUE(OfRoom(apart, 2).empty());
  EXPECT_EQ(Lines(apart).size(), drawn ? 4u : 0u);  // the stub's pair, drawn in both passes
}

INSTANTIATE_TEST_SUITE_P(
    Directions, MapConnectionTest,
    ::testing::Values(FacingCase{"NorthSouth", 1, 2, {3000, 2400}, {{{2995, 2740}, {2995, 2660}}, {{3005, 2740}, {3005, 2660}}}},
                      FacingCase{"EastWest", 3, 4, {3600, 3000}, {{{3260, 2995}, {3340, 2995}}, {{3260, 3005}, {3340, 3005}}}},
                      FacingCase{"NortheastSouthwest", 7, 10, {3600, 2400},
                                 {{{3255, 2740}, {3335, 2660}}, {{3265, 2740}, {3345, 2660}}}},
                      // Across x or across y as the later room's end of the connection says.
                      FacingCase{"NorthToWest", 1, 4, {3600, 2400}, {{{3000, 2735}, {3340, 2395}}, {{3000, 2745}, {3340, 2405}}}},
                      FacingCase{"UpDownDrawsNothing", 5, 6, {3000, 2400}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// A hidden exit draws no stub; once both of its rooms are visited they are joined from the
// edges of their boxes.
TEST(MapPlanTest, HiddenExitShowsOnlyOnceBothRoomsAreVisited) {
  const std::vector<std::string> rooms{RoomLine(1, "Floor", {3000, 3000}, Codes({{1, "hA"}})),
                                       RoomLine(2, "Stairs", {3000, 2400}, Codes({{2, "hA"}}))};
  EXPECT_TRUE(Lines(MapPlan(rooms, {0, 1, 0}, 1)).empty());
  EXPECT_EQ(Lines(MapPlan(rooms, {0, 1, 2}, 2)),
            (std::vector<MapShape>{Line({2995, 2820}, {2995, 2580}, 2), Line({3005, 2820}, {3005, 2580}, 2)}));
}

TEST(MapPlanTest, CodesJoinOnlyWhenEqualWithLetterCase) {
  const std::vector<std::string> rooms{RoomLine(1, "One", {3000, 3000}, Codes({{3, "ab"}})),
                                       RoomLine(2, "Two", {3600, 3000}, Codes({{4, "AB"}})),
                                       "rm:03xxxxxShort./nme:Short/coo:3000x3600/map:/",
                                       "rm:04xxxxxShort./nme:Short/coo:3600x3600/map:--/"};
  const MapPlan plan(rooms, {0, 1, 1, 1, 1}, 1);
  // Stubs only: 2 + 2 for rooms 1 and 2, 8 directions of empty codes for 3, 7 for 4; twice.
  EXPECT_EQ(Lines(plan).size(), 2u * (2 + 2 + 16 + 14));
}

TEST(MapPlanTest, ConnectionsLieUnderTheBoxesAndExtraBoxesAreJoinedToTheirRoom) {
  const std::vector<std::string> rooms{
      RoomLine(1, "Gallery", {3000, 3000}, Codes({{3, "AB"}}), "sh1:3600x3600/mtc:2500x2500/mtx:SILO/"),
      RoomLine(2, "Lift", {3600, 3000}, Codes({{4, "AB"}}))};
  const MapPlan plan(rooms, {0, 2, 1}, 2);
  const auto& shapes = plan.Shapes();
  const auto connection = std::find(shapes.begin(), shapes.end(), Line({3260, 2995}, {3340, 2995}, 2));
  ASSERT_NE(connection, shapes.end());
  const auto lastBoxOfOne = std::find_if(shapes.rbegin(), shapes.rend(), [](const MapShape& s) {
    return s.room == 1 && s.colour == MapColour::Box;
  });
  EXPECT_GT(shapes.rend() - lastBoxOfOne - 1, connection - shapes.begin());

  const auto one = OfRoom(plan, 1);
  EXPECT_EQ(std::count_if(one.begin(), one.end(), [](const MapShape& s) { return s.kind == MapShapeKind::Text; }), 2);
  EXPECT_EQ(one.front().text, "SILO");
  EXPECT_EQ(one.front().a, (MapPoint{2500, 2500}));
  MapShape joint = Line({3600, 3600}, {3000, 3000}, 1);
  joint.colour = MapColour::Grey;
  EXPECT_TRUE(Contains(one, joint));
  EXPECT_EQ(std::count_if(one.begin(), one.end(), [](const MapShape& s) { return s.colour == MapColour::Grey; }),
            1 + 2 + 1 + 2);  // the joint, the extra box's fills and outline, the box's inner outline twice
}

// The pointer test and the click test use the same hit boxes: the open square of ±185 units
// around a visited room's centre, the rooms tested from the last to the first.
TEST(MapPlanTest, HitTestFindsVisitedRoomsOnly) {
  const std::vector<std::string> rooms{RoomLine(1, "One", {3000, 3000}, Codes({})),
                                       RoomLine(2, "Two", {3300, 3000}, Codes({})),
                                       RoomLine(3, "Three", {6000, 6000}, Codes({})),
                                       "rm:04xxxxxNowhere./nme:Nowhere/"};
  const MapPlan plan(rooms, {0, 1, 1, 0, 1}, 1);
  struct Case {
    MapPoint point;
    int room;
  };
  for (const Case& c : {Case{{3000, 3000}, 1}, Case{{2816, 3184}, 1}, Case{{2815, 3000}, 0}, Case{{3000, 2815}, 0},
                        Case{{3200, 3000}, 2},  // in both boxes: the later room wins
                        Case{{3484, 3000}, 2}, Case{{6000, 6000}, 0}, Case{{0, 0}, 0}}) {
    EXPECT_EQ(plan.RoomAt(c.point), c.room) << c.point.x << "x" << c.point.y;
  }
}

TEST(MapPlanTest, VisitMarksBeyondTheSavedRoomsCountAsUnvisited) {
  const std::vector<std::string> rooms{RoomLine(1, "One", {3000, 3000}, Codes({})),
                                       RoomLine(2, "Two", {3600, 3000}, Codes({}))};
  const MapPlan plan(rooms, {0, 1}, 1);
  EXPECT_FALSE(plan.Visited(2));
  EXPECT_TRUE(OfRoom(plan, 2).empty());
}

// A way the game has not opened draws no line; the hidden codes of up and down stay.
TEST(MapWaysTest, OnlyTheWaysOpenNowKeepTheirCodes) {
  const std::string line = "rm:01-dsc:A gate./nme:Gate/map:AAhB--CC------------/coo:600x900/";
  struct Case {
    std::vector<int> open;  // the exits 1 … 10 open now
    const char* codes;
  };
  const Case cases[] = {
      {{1, 4}, "AAhB--CC------------"},
      {{4}, "--hB--CC------------"},  // north closed; south is the hidden code of down
      {{}, "--hB----------------"},
  };
  for (const Case& c : cases) {
    world::RoomExits exits;
    for (int k : c.open) exits.rooms[static_cast<size_t>(k)] = 2;
    const std::string result = WithWaysOpenNow(line, exits);
    EXPECT_EQ(ReadMapRoom(result).exits, ReadMapRoom(std::string("map:") + c.codes + "/").exits) << c.codes;
    EXPECT_NE(result.find("coo:600x900/"), std::string::npos);
  }
  EXPECT_EQ(WithWaysOpenNow("nme:No map/", {}), "nme:No map/");
}

// A lift: south to room 2 on its first exits, east to room 3 on its alternative ones. The way
// that a command takes now keeps its code; the other closed way loses it.
TEST(MapWaysTest, AWayACommandTakesKeepsItsCode) {
  const std::string line = "rm:01-dsc:A lift./nme:Lift/exs:000200000000000000000002/ae1:000003000000000000000003/"
                           "coo:600x900/map:--AABB--------------/";
  world::RoomExits atTheBottom;
  atTheBottom.rooms[3] = 3;
  atTheBottom.byCommand = {"press the button", {2}};
  const MapCommandWays ways = CommandWaysOf(line, atTheBottom);
  EXPECT_EQ(ways.command, "press the button");
  EXPECT_EQ(ways.directions, (std::array<bool, kMapDirections>{false, true}));
  EXPECT_EQ(ReadMapRoom(WithWaysOpenNow(line, atTheBottom)).exits, ReadMapRoom("map:--AABB--------------/").exits);
  world::RoomExits southOpen = atTheBottom;
  southOpen.rooms[2] = 3;  // a way open on foot is never drawn as the command's
  EXPECT_EQ(CommandWaysOf(line, southOpen).directions, (std::array<bool, kMapDirections>{}));

  atTheBottom.byCommand = {};
  EXPECT_EQ(CommandWaysOf(line, atTheBottom).directions, (std::array<bool, kMapDirections>{}));
  EXPECT_EQ(ReadMapRoom(WithWaysOpenNow(line, atTheBottom)).exits, ReadMapRoom("map:----BB--------------/").exits);
}

// A way a command takes joins the two boxes from edge to edge in dashed lines, without a stub
// on its room's side, and the command is written beside it once.
TEST(MapPlanTest, AWayACommandTakesIsDashedAndNamed) {
  const std::vector<std::string> rooms{RoomLine(1, "Hangar", {3000, 3600}, Codes({{1, "AA"}})),
                                       RoomLine(2, "Lift", {3000, 3000}, Codes({{2, "AA"}}))};
  std::vector<MapCommandWays> byCommand(3);
  byCommand[2].directions[1] = true;
  byCommand[2].command = "press the button";
  const MapPlan plan(rooms, {0, 1, 1}, 2, byCommand);

  std::vector<MapShape> dashed;
  for (const MapShape& shape : Lines(plan)) {
    if (shape.dashed) dashed.push_back(shape);
  }
  MapShape left = Line({2995, 3340}, {2995, 3180}, 2);
  MapShape right = Line({3005, 3340}, {3005, 3180}, 2);
  left.dashed = right.dashed = true;
  EXPECT_EQ(dashed, (std::vector<MapShape>{left, right}));
  const auto lift = OfRoom(plan, 2);
  EXPECT_FALSE(Contains(lift, Line({2995, 3185}, {2995, 3280}, 2))) << "no stub on the lift's side";
  EXPECT_TRUE(Contains(OfRoom(plan, 1), Line({2995, 3415}, {2995, 3320}, 1))) << "the hangar's own way keeps its stub";
  const auto named = std::count_if(lift.begin(), lift.end(), [](const MapShape& s) {
    return s.kind == MapShapeKind::Text && s.text == "press the button";
  });
  EXPECT_EQ(named, 1);

  // Without the command the same rooms are joined as usual.
  const MapPlan plain(rooms, {0, 1, 1}, 2);
  EXPECT_TRUE(std::none_of(plain.Shapes().begin(), plain.Shapes().end(), [](const MapShape& s) { return s.dashed; }));
}

TEST(NoteFitsTest, HoldsFiveHundredStoredCharactersWithoutTheMarkerSigns) {
  EXPECT_TRUE(NoteFits(std::string(500, 'a')));
  EXPECT_FALSE(NoteFits(std::string(501, 'a')));
  EXPECT_TRUE(NoteFits(std::string(498, 'a') + "\r\n"));
  EXPECT_FALSE(NoteFits(std::string(499, 'a') + "\r\n"));
  EXPECT_FALSE(NoteFits(text::FromUtf8("45°")));
  EXPECT_FALSE(NoteFits(text::FromUtf8("§ 12")));
  EXPECT_TRUE(NoteFits(text::FromUtf8("Žluťoučký kůň, 45 m")));
}

// The notes round trip through the map, a save slot and the game, on the small test world
// with map tags added to its rooms.
class MapNotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(ORLIMOND_FIXTURE "/Orlimond", folder_.Path("Orlimond"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    auto rooms = text::ReadLines(folder_.Path("Orlimond/data/rooms.dat")).value();
    ASSERT_EQ(rooms.size(), 5u);
    rooms[1] += "coo:3000x3000/map:AA------------------/";
    rooms[2] += "coo:3000x2400/map:--AA------AB--------/";
    rooms[3] += "coo:3600x1800/map:--------hC--------AB/";
    folder_.WriteBytes("Orlimond/data/rooms.dat", text::JoinLines(rooms));
  }

  std::unique_ptr<play::Game> NewGame() {
    auto loaded = play::Game::Load(folder_.root(), host_);
    EXPECT_TRUE(loaded.game) << loaded.error.Message();
    return std::move(loaded.game);
  }

  MapSession OpenMap() {
    auto opened = MapSession::Open(folder_.root());
    EXPECT_TRUE(opened.session) << opened.error.Message();
    return std::move(*opened.session);
  }

  GameFolder folder_;
  world::NullHost host_;
};

TEST_F(MapNotesTest, AnEditedNoteSurvivesTheMapASaveAndLoadAndTheGamesNextQuickSave) {
  const std::string note = text::FromUtf8("Statue, cold stone\r\nLook behind it");
  auto game = NewGame();
  game->RunTurn("n");
  ASSERT_EQ(game->state().currentRoom, 2);
  ASSERT_TRUE(game->WriteQuickSave());

  MapSession map = OpenMap();
  EXPECT_EQ(map.ShowRoom(map.currentRoom()), "");
  map.NotesChanged();  // showing puts the text into the box
  EXPECT_EQ(map.Plan().RoomAt({3000, 3000}), 1);
  map.KeepNotes("");  // the box loses the focus on the click
  EXPECT_EQ(map.ShowRoom(1), "");
  map.NotesChanged();
  ASSERT_TRUE(map.KeepNotes(note));
  EXPECT_FALSE(map.dirty());
  ASSERT_TRUE(map.Return(note));
  EXPECT_TRUE(map.changed());

  const auto quick = text::ReadLines(folder_.Path(kQuickSaveFile)).value();
  EXPECT_TRUE(std::find(quick.begin(), quick.end(), "Statue\xB0 cold stone\xA7\nLook behind it") != quick.end());
  EXPECT_EQ(text::ReadLines(folder_.Path(kNotesFile)).value(),
            (std::vector<std::string>{"", "Statue\xB0 cold stone\xA7\nLook behind it", "", ""}));

  EXPECT_EQ(OpenMap().Note(1), note);  // closing and reopening the map

  // The game takes the notes from the map when the player returns; its next quick save carries them.
  game->TakeNotes(map.notes());
  EXPECT_FALSE(std::filesystem::exists(folder_.Path(kNotesFile)));
  game->RunTurn("s");
  ASSERT_TRUE(game->WriteQuickSave());
  EXPECT_EQ(OpenMap().Note(1), note);

  // A save into a slot and a load from it.
  ASSERT_TRUE(CopySaveFile(folder_.root(), kQuickSaveFile, SlotFileName(1)));
  game->state().rooms[1].note.clear();
  ASSERT_TRUE(game->WriteQuickSave());
  ASSERT_TRUE(CopySaveFile(folder_.root(), SlotFileName(1), kQuickSaveFile));
  auto loaded = std::move(play::Game::LoadQuickSave(folder_.root(), host_).game);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(DecodeNote(loaded->state().rooms[1].note), note);
  ASSERT_TRUE(loaded->WriteQuickSave());
  EXPECT_EQ(OpenMap().Note(1), note);
}

TEST_F(MapNotesTest, NothingIsWrittenUntilTheNotesChangeAndTheMarkerStaysForTheVisit) {
  auto game = NewGame();
  ASSERT_TRUE(game->WriteQuickSave());
  const std::string before = folder_.ReadBytes(kQuickSaveFile);

  MapSession map = OpenMap();
  map.ShowRoom(1);
  EXPECT_TRUE(map.KeepNotes("typed but never reported"));
  EXPECT_EQ(folder_.ReadBytes(kQuickSaveFile), before);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path(kNotesFile)));

  map.NotesChanged();
  ASSERT_TRUE(map.KeepNotes("x"));
  EXPECT_TRUE(map.changed());
  ASSERT_TRUE(map.Return("x"));  // not dirty: no second write, but the visit changed the notes
  EXPECT_TRUE(map.changed());
}

TEST_F(MapNotesTest, ReadsAScrambledRoomListAndRefusesAMissingQuickSave) {
  EXPECT_FALSE(MapSession::Open(folder_.root()).session);  // no quick save yet

  auto game = NewGame();
  ASSERT_TRUE(game->WriteQuickSave());
  auto plain = text::ReadLines(folder_.Path("Orlimond/data/rooms.dat")).value();
  std::vector<std::string> scrambled{"encrypted"};
  for (size_t i = 1; i < plain.size(); ++i) scrambled.push_back(world::ScrambleLine(plain[i]));
  folder_.WriteBytes("Orlimond/data/rooms.dat", text::JoinLines(scrambled));

  MapSession map = OpenMap();
  EXPECT_EQ(map.roomLines().size(), 3u);
  EXPECT_EQ(map.RoomName(2), "Garden");
  EXPECT_EQ(map.RoomName(4), "");
  EXPECT_EQ(map.Plan().Room(3).exits[4], "hC");
  EXPECT_TRUE(map.Plan().Visited(1));
}

TEST_F(MapNotesTest, ARoomBeyondTheQuickSavesRoomsKeepsNoNote) {
  auto game = NewGame();
  ASSERT_TRUE(game->WriteQuickSave());
  auto parsed = ReadSaveFile(folder_.root(), kQuickSaveFile);
  ASSERT_TRUE(parsed.data);
  parsed.data->visits.resize(2);
  parsed.data->notes.resize(2);
  ASSERT_TRUE(text::WriteFileAtomically(folder_.Path(kQuickSaveFile), text::JoinLines(ComposeSaveFile(*parsed.data))));

  MapSession map = OpenMap();
  EXPECT_TRUE(map.KeepsNote(1));
  EXPECT_FALSE(map.KeepsNote(2));
  map.ShowRoom(2);
  map.NotesChanged();
  EXPECT_TRUE(map.KeepNotes("lost"));
  EXPECT_EQ(OpenMap().save().notes.size(), 2u);
}

}  // namespace
}  // namespace orlimond::saves
