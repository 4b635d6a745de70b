/*
 * Checks a compiled rule's "con:" list against the game state, and splits list pieces such as
 * "12=ri:" into number, operator and value. ConditionsHold takes each condition's test from a
 * table indexed by its kind and folds the outcomes from left to right. An item test runs only
 * after the item number has been found to be an item of the world.
 */
#include "language/conditions.h"

#include <array>

#include "world/tagged_line.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

using world::GameState;

enum class Outcome { Holds, Fails, Untested };

// For an 'x' condition, equal is false, so the test holds exactly when the compared values differ.
Outcome Compare(bool same, const Condition& c) { return same == c.equal ? Outcome::Holds : Outcome::Fails; }

int Location(const GameState& state, int item) { return state.items[static_cast<size_t>(item)].location; }

// The tests of the item conditions, called only for an item of the world.
using Test = Outcome (*)(const GameState& state, const Condition& c, bool& carriedMark);

// Indexed by ConditionKind, so the entries must stay in the enum's order, one for each kind.
constexpr std::array<Test, static_cast<size_t>(ConditionKind::Count)> kTests{{
    [](const GameState&, const Condition&, bool&) { return Outcome::Fails; },  // Broken
    [](const GameState& s, const Condition& c, bool&) { return Compare(s.currentRoom == c.value, c); },
    [](const GameState& s, const Condition& c, bool&) { return Compare(s.previousRoom == c.value, c); },
    [](const GameState& s, const Condition& c, bool&) { return Compare(s.region == c.value, c); },
    [](const GameState&, const Condition&, bool&) { return Outcome::Untested; },  // NoTest
    [](const GameState& s, const Condition& c, bool& carriedMark) {              // ItemAtHand
      const int location = Location(s, c.number);
      const bool carried = location == world::kCarried;
      // Only an '=' test sets the mark; an 'x' test that fails because the item is carried leaves
      // it alone.
      if (c.equal && carried) carriedMark = true;
      return Compare(carried || location == s.currentRoom, c);
    },
    [](const GameState& s, const Condition& c, bool&) { return Compare(Location(s, c.number) == s.currentRoom, c); },
    [](const GameState& s, const Condition& c, bool&) { return Compare(Location(s, c.number) == world::kCarried, c); },
    [](const GameState& s, const Condition& c, bool&) { return Compare(Location(s, c.number) == c.value, c); },
}};

// This works because the item kinds come last in ConditionKind.
bool AboutAnItem(ConditionKind kind) { return kind >= ConditionKind::ItemAtHand; }

}  // namespace

ListPiece ReadListPiece(std::string_view piece) {
  ListPiece result;
  // An '=' anywhere in the piece wins over an earlier 'x'.
  size_t at = piece.find('=');
  if (at == std::string_view::npos) at = text::FindIgnoringCase(piece, "x");
  if (at == std::string_view::npos) return result;
  result.op = piece[at] == '=' ? '=' : 'x';
  result.number = world::Clamp16(text::LeadingNumber(piece.substr(0, at)));
  result.value = piece.substr(at + 1);
  if (!result.value.empty() && result.value.back() == ':') result.value.remove_suffix(1);
  return result;
}

bool ConditionsHold(const GameState& state, const CompiledRule& rule, bool& carriedMark) {
  carriedMark = false;
  if (rule.conditionsAlwaysHold) return true;
  // result starts false, so a NoTest condition before any real test leaves it false and the rule
  // fails. A list with no conditions never enters the loop and holds. carriedMark may stay set
  // when a later condition fails.
  bool result = false;
  for (const Condition& c : rule.conditions) {
    const Outcome outcome = AboutAnItem(c.kind) && !state.IsItem(c.number)
                                ? Outcome::Fails
                                : kTests[static_cast<size_t>(c.kind)](state, c, carriedMark);
    if (outcome != Outcome::Untested) result = outcome == Outcome::Holds;
    if (!result) return false;
  }
  return true;
}

}  // namespace orlimond::language
