#pragma once
// The built-in commands on items: take, drop, wear, take off, examine, inventory, score,
// and the carry check after every turn. Each returns its reply, empty when it had none.

#include <string>

#include "world/game_state.h"
#include "play/sentence_facts.h"

namespace orlimond::play {

std::string Take(world::GameState& state, const SentenceFacts& sentence);
std::string Drop(world::GameState& state, const SentenceFacts& sentence);
std::string Wear(world::GameState& state, const SentenceFacts& sentence);
std::string TakeOff(world::GameState& state, const SentenceFacts& sentence);
std::string Examine(const world::GameState& state, const SentenceFacts& sentence);
std::string ListInventory(world::GameState& state);
std::string ShowScore(const world::GameState& state);

// Warns when the player's hands are full and drops the lowest-numbered carried items when
// they are over full, adding its message to the newest reply.
void CarryCheck(world::GameState& state);

}  // namespace orlimond::play
