#pragma once
// The "con:" tag of a rule: tests on item locations, the current and previous room and the
// region, separated by ":", all of which must hold.

#include <string_view>

#include "world/game_state.h"

namespace orlimond::language {

// Evaluates the conditions from left to right and stops at the first that fails. A rule
// without "con:", or with the value "0", holds. carriedMark is cleared first and set by an
// "=ri" test that finds its item carried. A condition without "=" or "x", an empty one, or
// one about an item number that is no item fails.
bool ConditionsHold(const world::GameState& state, std::string_view rule, bool& carriedMark);

// The same language for automatic rules.
inline bool AutomaticConditionsHold(const world::GameState& state, std::string_view rule, bool& carriedMark) {
  return ConditionsHold(state, rule, carriedMark);
}

// One piece of a ":"-separated list ("12=ri:" or "0=5"): the number before the operator,
// the operator ('=' or 'x', 0 when there is none) and the value after it without a
// trailing ":".
struct ListPiece {
  int number = 0;
  char op = 0;
  std::string_view value;
};
ListPiece ReadListPiece(std::string_view piece);

}  // namespace orlimond::language
