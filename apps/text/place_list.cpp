#include "place_list.h"

#include <array>
#include <vector>

#include "world/room_description.h"

namespace orlimond::apps {
namespace {

constexpr int kDirections = 12;  // the twelve ways of a room line; "back" repeats one of them
constexpr const char* kUnknownPlace = "a place I don't know yet";

using Exits = std::array<int, kDirections + 1>;

struct Ways {
  Exits exits{};
  world::CommandWay byCommand;
};

// The rooms the ways lead to: the current room's as the game worked them out, the others' as
// their room lines give them.
Ways WaysOf(const world::GameState& state, int room, const std::vector<world::RoomExits>& exitsOfRooms) {
  world::RoomExits now;
  if (static_cast<size_t>(room) < exitsOfRooms.size()) {
    now = exitsOfRooms[static_cast<size_t>(room)];
  } else {
    now = room == state.currentRoom ? world::CurrentExits(state) : world::ExitsOfRoom(state, room, 0);
  }
  Ways ways;
  for (int k = 1; k <= kDirections; ++k) ways.exits[static_cast<size_t>(k)] = now.rooms[static_cast<size_t>(k)];
  ways.byCommand = now.byCommand;
  return ways;
}

bool Known(const world::GameState& state, int room) {
  return state.IsRoom(room) && state.rooms[static_cast<size_t>(room)].visit != world::kNeverEntered;
}

// Adds "press the button: Hangar" for each room the command takes the player to.
void AddCommandWay(const world::GameState& state, const world::CommandWay& way, std::string& text) {
  for (int target : way.rooms) {
    if (!text.empty()) text += "; ";
    text += way.command + ": " + (Known(state, target) ? world::RoomName(state, target) : kUnknownPlace);
  }
}

// "north, up or out: Wooden jetty; east: a place I don't know yet; press the button: Hangar."
std::string WaysText(const world::GameState& state, const Ways& ways) {
  const Exits& exits = ways.exits;
  std::vector<int> targets;  // in the order of their first way, unknown places last
  for (bool unknownPass : {false, true}) {
    for (int k = 1; k <= kDirections; ++k) {
      const int target = exits[static_cast<size_t>(k)];
      if (target < 1 || Known(state, target) == unknownPass) continue;
      bool listed = false;
      for (int seen : targets) listed = listed || (seen == target || (unknownPass && !Known(state, seen)));
      if (!listed) targets.push_back(target);
    }
  }
  if (targets.empty() && ways.byCommand.rooms.empty()) return "no way out that I know of.";
  std::string text;
  for (int target : targets) {
    const bool known = Known(state, target);
    std::vector<const char*> words;
    for (int k = 1; k <= kDirections; ++k) {
      const int to = exits[static_cast<size_t>(k)];
      if (to >= 1 && (known ? to == target : !Known(state, to))) words.push_back(world::DirectionWord(k));
    }
    if (!text.empty()) text += "; ";
    for (size_t i = 0; i < words.size(); ++i) {
      if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
      text += words[i];
    }
    text += ": ";
    text += known ? world::RoomName(state, target) : kUnknownPlace;
  }
  AddCommandWay(state, ways.byCommand, text);
  return text + ".";
}

}  // namespace

std::string PlaceList(const world::GameState& state, const std::vector<world::RoomExits>& exitsOfRooms) {
  std::string list = "Places I know, and the ways out of them:";
  for (int room = 1; room <= state.RoomCount(); ++room) {
    if (!Known(state, room)) continue;
    list += "!p!i" + world::RoomName(state, room) + "i!" + (room == state.currentRoom ? " (I am here)" : "") + " - " +
            WaysText(state, WaysOf(state, room, exitsOfRooms));
  }
  return list;
}

}  // namespace orlimond::apps
