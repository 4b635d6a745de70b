#pragma once
// The built-in commands on items: take, drop, wear, take off, examine, inventory, score,
// and the carry check after every turn. Each returns its reply, empty when it had none.

#include <string>

#include "engine/game_state.h"
#include "engine/sentence_facts.h"

namespace orlimond::engine {

std::string Take(GameState& state, const SentenceFacts& sentence);
std::string Drop(GameState& state, const SentenceFacts& sentence);
std::string Wear(GameState& state, const SentenceFacts& sentence);
std::string TakeOff(GameState& state, const SentenceFacts& sentence);
std::string Examine(const GameState& state, const SentenceFacts& sentence);
std::string ListInventory(GameState& state);
std::string ShowScore(const GameState& state);

// Warns when the player's hands are full and drops the lowest-numbered carried items when
// they are over full, adding its message to the newest reply.
void CarryCheck(GameState& state);

}  // namespace orlimond::engine
