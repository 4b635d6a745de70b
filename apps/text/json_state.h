#pragma once

#include <string>
#include <vector>

#include "world/game_state.h"
#include "world/host.h"

namespace orlimond::apps {

// One line of JSON (UTF-8) with the state of the game after a line of input, and the
// windows that processing the line asked to open, "victory" last when the victory timer
// started.
std::string StateJson(const world::GameState& state, const std::vector<world::Window>& windows, bool victory);

}  // namespace orlimond::apps
