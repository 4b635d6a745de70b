#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/host.h"

namespace orlimond::apps {

// One line of JSON (UTF-8) with the state of the game after a line of input, and the
// windows that processing the line asked to open, "victory" last when the victory timer
// started.
std::string StateJson(const engine::GameState& state, const std::vector<engine::Window>& windows, bool victory);

}  // namespace orlimond::apps
