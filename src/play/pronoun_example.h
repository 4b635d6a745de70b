#pragma once
// An example command for a reply that asks the player to name a person or a thing: it names
// one of the world being played, so every world gets examples of its own.

#include <string>
#include <string_view>

#include "world/game_state.h"

namespace orlimond::play {

// "TALK TO MOLLY" for a person pronoun ("him", "her"), "EXAMINE THE LAMP" for another; empty
// when the world offers nothing to name. The item is in view (in the room, carried or worn)
// or noticed before: a person whose sex fits the pronoun first, then one in view, then the
// lowest item number. A hidden item or one without a noun ("nou=") is never named.
std::string PronounExample(const world::GameState& state, std::string_view pronoun);

}  // namespace orlimond::play
