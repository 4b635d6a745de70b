#pragma once
// The drawn plan of the visited rooms, as a list of shapes in map units (1/15 pixel, from the
// top-left corner of the map picture), and the hit test of the rooms' boxes. The map window
// only paints the list.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::saves {

inline constexpr int kMapUnitsPerPixel = 15;
inline constexpr int kMapDirections = 10;  // n, s, e, w, up, down, ne, nw, se, sw

struct MapPoint {
  int x = 0;
  int y = 0;
  bool operator==(const MapPoint&) const = default;
};

// The colours of the plan: #000000, #FFFFFF, #0B3253, #C9DDFE, #808080.
enum class MapColour { Black, White, Shadow, Box, Grey };

enum class MapShapeKind {
  Line,           // from `a` to `b`, one pixel wide
  FilledRect,     // corners `a` and `b`, filled; outlined in `outline` when set
  OutlineRect,    // corners `a` and `b`
  Circle,         // outline around `a` with `radius`
  Text,           // `text` with its top-left corner at `a`
};

struct MapShape {
  MapShapeKind kind = MapShapeKind::Line;
  MapColour colour = MapColour::Black;
  MapPoint a;
  MapPoint b;
  int radius = 0;
  std::optional<MapColour> outline;
  std::string text;  // code-page text of a label
  int room = 0;      // the room whose drawing this is
  bool dashed = false;  // a line of a way a command takes
  bool operator==(const MapShape&) const = default;
};

// What the map reads from one room line. Its tags are found by their first occurrence with
// exact letter case; a value ends at the next "/".
struct MapRoom {
  std::string name;                  // nme:
  std::optional<MapPoint> centre;    // coo: X "x" Y
  std::array<std::string, kMapDirections> exits;  // map: ten 2-character codes, "--" for none
  std::optional<MapPoint> extraBox;  // sh1:
  std::optional<MapPoint> labelAt;   // mtc:
  std::string label;                 // mtx:
};

MapRoom ReadMapRoom(std::string_view roomLine);

// The ways of a room that a command takes (a lift's button), by map direction, and the command.
struct MapCommandWays {
  std::array<bool, kMapDirections> directions{};
  std::string command;  // code page
};

// The plan of one opening of the map: room lines 1 … R, the visit marks of room numbers
// 0 … (a shorter list leaves the later rooms unvisited) and the current room. The ways a
// command takes (indexed by room number, a shorter list has none for the later rooms) join
// the boxes edge to edge in dashed lines, with the command written beside them.
class MapPlan {
 public:
  MapPlan(const std::vector<std::string>& roomLines, const std::vector<int>& visits, int currentRoom,
          const std::vector<MapCommandWays>& byCommand = {});

  int RoomCount() const { return static_cast<int>(rooms_.size()) - 1; }
  bool Visited(int room) const;
  const MapRoom& Room(int room) const { return rooms_.at(static_cast<size_t>(room)); }

  // Everything to draw, in drawing order: a first pass over the visited rooms (label, box,
  // stubs, connections to earlier rooms, extra box), then their labels, boxes and stubs again
  // so that they lie on top of the connections.
  const std::vector<MapShape>& Shapes() const { return shapes_; }

  // The visited room whose box holds the point, the rooms tested from the last to the first;
  // 0 when none. The pointer changes over such a room and a left click shows it.
  int RoomAt(MapPoint point) const;

 private:
  struct EndPoint {
    MapPoint at;
    int orientation = 0;  // 1: the pair of lines lies across x; 2: across y; 0: none
  };
  void DrawRoom(int room, bool firstPass);
  void DrawConnections(int room);
  void DrawExtraBox(int room);
  void Add(MapShape shape, int room);
  bool ByCommand(int room, size_t direction) const;
  void DrawCommandWay(int room, const EndPoint& a, const EndPoint& b, const std::string& command);

  std::vector<MapRoom> rooms_;  // entry 0 unused
  std::vector<MapCommandWays> byCommand_;
  std::vector<bool> visited_;
  int currentRoom_ = 0;
  std::vector<std::array<std::optional<EndPoint>, kMapDirections>> ends_;
  std::vector<MapShape> shapes_;
};

}  // namespace orlimond::saves
