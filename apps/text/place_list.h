#pragma once
// The map in words: the places the player knows, each with the ways out of it and where they lead.

#include <string>
#include <vector>

#include "world/game_state.h"
#include "world/room_description.h"

namespace orlimond::apps {

// Markup (code page), one paragraph per known place. The ways out of each room are taken from
// `exitsOfRooms` (indexed by room) when it has the room, else the current room's as the game
// worked them out and the others' as their room lines give them.
std::string PlaceList(const world::GameState& state, const std::vector<world::RoomExits>& exitsOfRooms = {});

}  // namespace orlimond::apps
