#pragma once
// The "con:" tests of a compiled rule: item locations, the current and previous room and the
// region, all of which must hold.

#include <string_view>

#include "language/compiled_rules.h"
#include "world/game_state.h"

namespace orlimond::language {

// Evaluates the conditions from left to right and stops at the first that fails. A rule
// without "con:", or with the value "0", holds. carriedMark is cleared first and set by an
// "=ri" test that finds its item carried. A condition without "=" or "x", an empty one, or
// one about an item number that is no item fails; one below -2 tests nothing.
bool ConditionsHold(const world::GameState& state, const CompiledRule& rule, bool& carriedMark);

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
