#pragma once
// Composes the description of the current room and chooses its picture.

#include <string>

#include "world/game_state.h"

namespace orlimond::world {

inline constexpr int kLastRoomPicture = 69;

// Composes the description into state.view (text, exits, direction words, sentences) and
// notices the items listed. Throws CriticalError when the current room has no line.
void DescribeRoom(GameState& state);

// The current room's text before anything is added to it: the main description, or the text
// for a room entered again ("rbt:"), or the alternative the automatic rules chose.
std::string DescriptionText(const GameState& state);

// The dark picture in the dark, otherwise the current room's picture.
void ShowRoomPicture(GameState& state);

// The direction word of exit k (1 … 13) before any "back ".
const char* DirectionWord(int exit);

}  // namespace orlimond::world
