#pragma once
// The commands the engine knows itself, run for a sentence that no command rule took:
// movement, the item commands and the windows of the game.

#include <filesystem>
#include <string>

#include "world/game_state.h"
#include "world/host.h"
#include "play/sentence_facts.h"

namespace orlimond::play {

struct BuiltInContext {
  world::GameState& state;
  world::Host& host;
  const std::filesystem::path& root;  // the working folder: quick save, otherword.dat
};

// Every step in its order; a later reply replaces an earlier one, and a sentence that none
// answers gets a failure reply. Returns the reply.
std::string DispatchBuiltIn(BuiltInContext& context, const SentenceFacts& sentence);

// What follows every move: the new room is described and shown, and the room left is
// marked as left.
void MovedTo(world::GameState& state);

}  // namespace orlimond::play
