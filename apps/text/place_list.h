#pragma once
// The map in words: the places the player knows, each with the ways out of it and where they lead.

#include <string>

#include "world/game_state.h"

namespace orlimond::apps {

// Markup (code page), one paragraph per known place.
std::string PlaceList(const world::GameState& state);

}  // namespace orlimond::apps
