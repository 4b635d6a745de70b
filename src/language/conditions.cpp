#include "language/conditions.h"

#include "world/tagged_line.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

using world::GameState;
using text::EqualsIgnoringCase;

enum class Outcome { Holds, Fails, Untested };

Outcome Test(const GameState& state, const ListPiece& c, bool& carriedMark) {
  if (c.op == 0) return Outcome::Fails;
  const bool equal = c.op == '=';
  auto compare = [equal](bool same) { return same == equal ? Outcome::Holds : Outcome::Fails; };
  const int value = world::Clamp16(text::LeadingNumber(c.value));
  if (c.number == 0) return compare(state.currentRoom == value);
  if (c.number == -1) return compare(state.previousRoom == value);
  if (c.number == -2) return compare(state.region == value);
  if (c.number < -2) return Outcome::Untested;
  if (!state.IsItem(c.number)) return Outcome::Fails;
  const int location = state.items[static_cast<size_t>(c.number)].location;
  if (EqualsIgnoringCase(c.value, "ri")) {
    const bool carried = location == world::kCarried;
    if (equal && carried) carriedMark = true;
    return compare(carried || location == state.currentRoom);
  }
  if (EqualsIgnoringCase(c.value, "rm")) return compare(location == state.currentRoom);
  if (EqualsIgnoringCase(c.value, "in")) return compare(location == world::kCarried);
  return compare(location == value);
}

}  // namespace

ListPiece ReadListPiece(std::string_view piece) {
  ListPiece result;
  size_t at = piece.find('=');
  if (at == std::string_view::npos) at = text::FindIgnoringCase(piece, "x");
  if (at == std::string_view::npos) return result;
  result.op = piece[at] == '=' ? '=' : 'x';
  result.number = world::Clamp16(text::LeadingNumber(piece.substr(0, at)));
  result.value = piece.substr(at + 1);
  if (!result.value.empty() && result.value.back() == ':') result.value.remove_suffix(1);
  return result;
}

bool ConditionsHold(const GameState& state, std::string_view rule, bool& carriedMark) {
  carriedMark = false;
  // The tag is looked for once: every automatic rule is tried after every sentence.
  const size_t tag = text::FindIgnoringCase(rule, "con:");
  if (tag == std::string_view::npos) return true;
  const std::string_view conditions = rule.substr(tag + 4, rule.find('/', tag + 4) - (tag + 4));
  if (conditions == "0") return true;
  bool result = false;
  std::string_view rest = conditions;
  for (;;) {
    const size_t colon = rest.find(':');
    const std::string_view condition = rest.substr(0, colon == std::string_view::npos ? rest.size() : colon + 1);
    const ListPiece piece = condition == ":" ? ListPiece{} : ReadListPiece(condition);
    const Outcome outcome = Test(state, piece, carriedMark);
    if (outcome != Outcome::Untested) result = outcome == Outcome::Holds;
    if (!result) return false;
    if (colon == std::string_view::npos || colon + 1 == rest.size()) return true;
    rest.remove_prefix(colon + 1);
  }
}

}  // namespace orlimond::language
