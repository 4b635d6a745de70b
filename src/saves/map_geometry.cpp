#include "saves/map_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orlimond::saves {
namespace {

// Half the distance between the two lines of a stub or connection.
constexpr int kPairHalf = 5;
// Coordinates far beyond the picture are held here, so sums cannot overflow.
constexpr double kCoordinateLimit = 1000000;

// The value of the first occurrence of `tag` (exact letter case) up to the next "/".
std::optional<std::string_view> ExactTagValue(std::string_view line, std::string_view tag) {
  const size_t at = line.find(tag);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view value = line.substr(at + tag.size());
  return value.substr(0, value.find('/'));
}

// The leading number of the text (blanks skipped, an optional sign, digits and a fraction),
// rounded to a whole number; 0 without digits.
int RoundedNumber(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  double value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    value = std::min(value * 10 + (text[pos] - '0'), kCoordinateLimit);
  }
  if (pos < text.size() && text[pos] == '.') {
    double scale = 0.1;
    for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, scale /= 10) value += (text[pos] - '0') * scale;
  }
  return static_cast<int>(std::lround(negative ? -value : value));
}

std::optional<MapPoint> PointTag(std::string_view line, std::string_view tag) {
  const auto value = ExactTagValue(line, tag);
  if (!value) return std::nullopt;
  const size_t x = value->find('x');
  if (x == std::string_view::npos) return std::nullopt;
  return MapPoint{RoundedNumber(value->substr(0, x)), RoundedNumber(value->substr(x + 1))};
}

bool Hidden(const std::string& code) { return !code.empty() && code[0] == 'h'; }
bool NoExit(const std::string& code) { return code == "--"; }

MapShape Line(int x1, int y1, int x2, int y2) {
  return {MapShapeKind::Line, MapColour::Black, {x1, y1}, {x2, y2}, 0, std::nullopt, {}, 0};
}

MapShape Filled(MapColour colour, int x1, int y1, int x2, int y2, std::optional<MapColour> outline = std::nullopt) {
  return {MapShapeKind::FilledRect, colour, {x1, y1}, {x2, y2}, 0, outline, {}, 0};
}

MapShape Outline(MapColour colour, int x1, int y1, int x2, int y2) {
  return {MapShapeKind::OutlineRect, colour, {x1, y1}, {x2, y2}, 0, std::nullopt, {}, 0};
}

// How a stub leaves the box in each direction: its two lines (relative to the centre), its
// end point with a normal and with a hidden code, and the orientation of its connections.
struct StubRule {
  bool drawn = false;
  std::array<int, 4> first{};
  std::array<int, 4> second{};
  MapPoint end;
  MapPoint hiddenEnd;
  int orientation = 0;
};

constexpr std::array<StubRule, kMapDirections> kStubs{{
    // north, south: vertical pairs
    {true, {-5, -185, -5, -280}, {5, -185, 5, -280}, {0, -260}, {0, -180}, 1},
    {true, {-5, 185, -5, 280}, {5, 185, 5, 280}, {0, 260}, {0, 180}, 1},
    // east, west: horizontal pairs
    {true, {185, -5, 280, -5}, {185, 5, 280, 5}, {260, 0}, {180, 0}, 2},
    {true, {-185, -5, -280, -5}, {-185, 5, -280, 5}, {-260, 0}, {-180, 0}, 2},
    // up, down: nothing
    {},
    {},
    // northeast, northwest, southeast, southwest: diagonal pairs
    {true, {180, -185, 275, -280}, {195, -185, 290, -280}, {260, -260}, {180, -180}, 1},
    {true, {-180, -185, -275, -280}, {-195, -185, -290, -280}, {-260, -260}, {-180, -180}, 1},
    {true, {180, 185, 275, 280}, {195, 185, 290, 280}, {260, 260}, {180, 180}, 1},
    {true, {-180, 185, -275, 280}, {-195, 185, -290, 280}, {-260, 260}, {-180, 180}, 1},
}};

}  // namespace

MapRoom ReadMapRoom(std::string_view roomLine) {
  MapRoom room;
  if (const auto name = ExactTagValue(roomLine, "nme:")) room.name = *name;
  room.centre = PointTag(roomLine, "coo:");
  const std::string_view codes = ExactTagValue(roomLine, "map:").value_or(std::string_view{});
  for (size_t i = 0; i < room.exits.size(); ++i) {
    // Codes the value is too short for stay empty: they draw a stub but join nothing.
    if (2 * i < codes.size()) room.exits[i] = std::string(codes.substr(2 * i, 2));
  }
  room.extraBox = PointTag(roomLine, "sh1:");
  room.labelAt = PointTag(roomLine, "mtc:");
  if (room.labelAt) room.label = ExactTagValue(roomLine, "mtx:").value_or(std::string_view{});
  return room;
}

MapPlan::MapPlan(const std::vector<std::string>& roomLines, const std::vector<int>& visits, int currentRoom,
                 const std::vector<MapCommandWays>& byCommand)
    : rooms_(roomLines.size() + 1),
      byCommand_(byCommand),
      visited_(roomLines.size() + 1, false),
      currentRoom_(currentRoom),
      ends_(roomLines.size() + 1) {
  for (size_t r = 1; r < rooms_.size(); ++r) {
    rooms_[r] = ReadMapRoom(roomLines[r - 1]);
    // A room line without a usable "coo:" has no place on the map.
    visited_[r] = r < visits.size() && visits[r] > 0 && rooms_[r].centre.has_value();
  }
  for (int r = 1; r <= RoomCount(); ++r) {
    if (!Visited(r)) continue;
    DrawRoom(r, true);
    DrawConnections(r);
    DrawExtraBox(r);
  }
  for (int r = 1; r <= RoomCount(); ++r) {
    if (Visited(r)) DrawRoom(r, false);
  }
}

bool MapPlan::Visited(int room) const { return room >= 1 && room <= RoomCount() && visited_[static_cast<size_t>(room)]; }

bool MapPlan::ByCommand(int room, size_t direction) const {
  const auto index = static_cast<size_t>(room);
  return index < byCommand_.size() && byCommand_[index].directions[direction];
}

void MapPlan::Add(MapShape shape, int room) {
  shape.room = room;
  shapes_.push_back(std::move(shape));
}

void MapPlan::DrawRoom(int room, bool firstPass) {
  const MapRoom& line = Room(room);
  const auto [x, y] = *line.centre;
  if (line.labelAt) {
    Add({MapShapeKind::Text, MapColour::Black, *line.labelAt, {}, 0, std::nullopt, line.label, 0}, room);
  }
  Add(Filled(MapColour::Shadow, x - 210, y - 210, x + 150, y + 150), room);
  Add(Filled(MapColour::Box, x - 180, y - 180, x + 180, y + 180, MapColour::Black), room);
  Add(Outline(MapColour::Grey, x - 165, y - 165, x + 165, y + 165), room);
  if (room == currentRoom_) {
    Add({MapShapeKind::Circle, MapColour::White, {x, y}, {}, 340, std::nullopt, {}, 0}, room);
    Add(Filled(MapColour::White, x - 130, y - 130, x + 130, y + 130), room);
  }
  for (size_t i = 0; i < line.exits.size(); ++i) {
    const std::string& code = line.exits[i];
    const StubRule& stub = kStubs[i];
    if (NoExit(code) || !stub.drawn) continue;
    // A way a command takes has no stub: its dashed lines run from box to box.
    const bool bare = Hidden(code) || ByCommand(room, i);
    if (!bare) {
      Add(Line(x + stub.first[0], y + stub.first[1], x + stub.first[2], y + stub.first[3]), room);
      Add(Line(x + stub.second[0], y + stub.second[1], x + stub.second[2], y + stub.second[3]), room);
    }
    if (firstPass) {
      const MapPoint end = bare ? stub.hiddenEnd : stub.end;
      ends_[static_cast<size_t>(room)][i] = EndPoint{{x + end.x, y + end.y}, stub.orientation};
    }
  }
}

void MapPlan::DrawConnections(int room) {
  const MapRoom& b = Room(room);
  for (int earlier = 1; earlier < room; ++earlier) {
    if (!Visited(earlier)) continue;
    const MapRoom& a = Room(earlier);
    for (size_t i = 0; i < a.exits.size(); ++i) {
      const auto& endA = ends_[static_cast<size_t>(earlier)][i];
      if (!endA || a.exits[i].empty()) continue;
      for (size_t j = 0; j < b.exits.size(); ++j) {
        const auto& endB = ends_[static_cast<size_t>(room)][j];
        if (a.exits[i] != b.exits[j] || !endB) continue;
        if (ByCommand(earlier, i) || ByCommand(room, j)) {
          const std::string& command = byCommand_[static_cast<size_t>(ByCommand(room, j) ? room : earlier)].command;
          DrawCommandWay(room, *endA, *endB, command);
          continue;
        }
        const auto [xa, ya] = endA->at;
        const auto [xb, yb] = endB->at;
        if (endB->orientation == 1) {
          Add(Line(xa - kPairHalf, ya, xb - kPairHalf, yb), room);
          Add(Line(xa + kPairHalf, ya, xb + kPairHalf, yb), room);
        } else {
          Add(Line(xa, ya - kPairHalf, xb, yb - kPairHalf), room);
          Add(Line(xa, ya + kPairHalf, xb, yb + kPairHalf), room);
        }
      }
    }
  }
}

void MapPlan::DrawCommandWay(int room, const EndPoint& a, const EndPoint& b, const std::string& command) {
  // The command is written in the gap beside the lines: right of a north-south way, below an
  // east-west one, clear of the circle around the current room (radius 340) and of the boxes
  // (180 units from their centres).
  constexpr int kBeside = 420;
  constexpr int kHalfTextHeight = 105;
  constexpr int kBelow = 195;
  const auto [xa, ya] = a.at;
  const auto [xb, yb] = b.at;
  const bool across = b.orientation == 1;  // the pair lies across x: the way runs north-south
  for (int side : {-kPairHalf, kPairHalf}) {
    MapShape line = across ? Line(xa + side, ya, xb + side, yb) : Line(xa, ya + side, xb, yb + side);
    line.dashed = true;
    Add(line, room);
  }
  const MapPoint at = across ? MapPoint{std::max(xa, xb) + kBeside, (ya + yb) / 2 - kHalfTextHeight}
                             : MapPoint{std::min(xa, xb) + kBeside / 2, std::max(ya, yb) + kBelow};
  Add({MapShapeKind::Text, MapColour::Black, at, {}, 0, std::nullopt, command, 0}, room);
}

void MapPlan::DrawExtraBox(int room) {
  const MapRoom& line = Room(room);
  if (!line.extraBox) return;
  const auto [sx, sy] = *line.extraBox;
  Add(Filled(MapColour::Grey, sx - 230, sy - 230, sx + 170, sy + 170), room);
  Add(Filled(MapColour::Grey, sx - 200, sy - 200, sx + 200, sy + 200, MapColour::Black), room);
  Add(Outline(MapColour::Grey, sx - 185, sy - 185, sx + 185, sy + 185), room);
  MapShape joint = Line(sx, sy, line.centre->x, line.centre->y);
  joint.colour = MapColour::Grey;
  Add(joint, room);
}

int MapPlan::RoomAt(MapPoint point) const {
  constexpr int kHalf = 185;
  for (int r = RoomCount(); r >= 1; --r) {
    if (!Visited(r)) continue;
    const MapPoint centre = *Room(r).centre;
    if (std::abs(point.x - centre.x) < kHalf && std::abs(point.y - centre.y) < kHalf) return r;
  }
  return 0;
}

}  // namespace orlimond::saves
