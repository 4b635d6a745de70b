#pragma once
// An item's name with its article, as lists, descriptions and replies use it.

#include <string>

#include "world/game_state.h"

namespace orlimond::world {

// The "nm1:" value: the name with its indefinite article or quantifier ("a lamp", "some water").
std::string IndefiniteName(const GameState& state, int item);

// The "nm2:" value when present; otherwise "the " and the indefinite name without "a ", "an "
// or "some ".
std::string DefiniteName(const GameState& state, int item);

// The "nm3:" value, or the definite name when that value is "the..".
std::string ReplyName(const GameState& state, int item);

}  // namespace orlimond::world
