#pragma once
// Shared steps of the targets that play: a few turns, then a quick save that must read back
// as the game that wrote it, and a slot saved from it that must equal it byte for byte.

#include "play/game.h"

namespace orlimond::fuzz {

void PlayAndSave(play::Game& game);

}  // namespace orlimond::fuzz
