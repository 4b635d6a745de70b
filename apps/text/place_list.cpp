#include "place_list.h"

#include <array>
#include <vector>

#include "world/room_description.h"
#include "world/tagged_line.h"
#include "text/delimited_values.h"

namespace orlimond::apps {
namespace {

constexpr int kDirections = 12;  // the twelve ways of a room line; "back" repeats one of them
constexpr const char* kUnknownPlace = "a place I don't know yet";

using Exits = std::array<int, kDirections + 1>;

// The rooms the ways lead to: the current room's as the game worked them out, the others' as
// their room lines give them.
Exits ExitsOf(const world::GameState& state, int room, const std::vector<world::RoomExits>& exitsOfRooms) {
  Exits exits{};
  if (static_cast<size_t>(room) < exitsOfRooms.size() || room == state.currentRoom) {
    const world::RoomExits now =
        static_cast<size_t>(room) < exitsOfRooms.size() ? exitsOfRooms[static_cast<size_t>(room)] : world::CurrentExits(state);
    for (int k = 1; k <= kDirections; ++k) exits[static_cast<size_t>(k)] = now.rooms[static_cast<size_t>(k)];
    return exits;
  }
  const std::string codes = world::TagValue(state.RoomLine(room), "exs:");
  for (int k = 1; k <= kDirections; ++k) {
    const size_t at = static_cast<size_t>(2 * k - 2);
    if (at < codes.size()) exits[static_cast<size_t>(k)] = static_cast<int>(text::LeadingNumber(codes.substr(at, 2)));
  }
  return exits;
}

bool Known(const world::GameState& state, int room) {
  return state.IsRoom(room) && state.rooms[static_cast<size_t>(room)].visit != world::kNeverEntered;
}


// "north, up or out: Wooden jetty; east: a place I don't know yet."
std::string WaysText(const world::GameState& state, const Exits& exits) {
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
  if (targets.empty()) return "no way out that I know of.";
  std::string ways;
  for (int target : targets) {
    const bool known = Known(state, target);
    std::vector<const char*> words;
    for (int k = 1; k <= kDirections; ++k) {
      const int to = exits[static_cast<size_t>(k)];
      if (to >= 1 && (known ? to == target : !Known(state, to))) words.push_back(world::DirectionWord(k));
    }
    if (!ways.empty()) ways += "; ";
    for (size_t i = 0; i < words.size(); ++i) {
      if (i > 0) ways += i + 1 == words.size() ? " or " : ", ";
      ways += words[i];
    }
    ways += ": ";
    ways += known ? world::RoomName(state, target) : kUnknownPlace;
  }
  return ways + ".";
}

}  // namespace

std::string PlaceList(const world::GameState& state, const std::vector<world::RoomExits>& exitsOfRooms) {
  std::string list = "Places I know, and the ways out of them:";
  for (int room = 1; room <= state.RoomCount(); ++room) {
    if (!Known(state, room)) continue;
    list += "!p!i" + world::RoomName(state, room) + "i!" + (room == state.currentRoom ? " (I am here)" : "") + " - " +
            WaysText(state, ExitsOf(state, room, exitsOfRooms));
  }
  return list;
}

}  // namespace orlimond::apps
