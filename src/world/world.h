#pragma once
// The world as loaded: the lines of items.dat and rooms.dat and the rules. It never changes in
// play; a game, its undo steps and its copies share one.

#include <string_view>

#include "text/line_list.h"

namespace orlimond::world {

struct World {
  text::LineList itemLines{""};  // items 1 to N; entry 0 is no item
  text::LineList roomLines{""};  // rooms 1 to R; entry 0 belongs to no room
  text::LineList commandRules;
  text::LineList automaticRules;

  int ItemCount() const { return static_cast<int>(itemLines.size()) - 1; }
  int RoomCount() const { return static_cast<int>(roomLines.size()) - 1; }
  bool IsItem(int item) const { return item >= 1 && item <= ItemCount(); }
  bool IsRoom(int room) const { return room >= 1 && room <= RoomCount(); }
  // The room's or item's line, empty for a number that is none.
  std::string_view RoomLine(int room) const;
  std::string_view ItemLine(int item) const;
};

}  // namespace orlimond::world
