/*
 * Builds an item's names from the tags of its item line. The indefinite name is taken as given,
 * the definite name is derived from it unless the line gives one, and the reply name may defer to
 * the definite name.
 */
#include "world/item_names.h"

#include "world/tagged_line.h"
#include "text/letter_case.h"

namespace orlimond::world {

std::string IndefiniteName(const GameState& state, int item) { return TagValue(state.ItemLine(item), "nm1:"); }

std::string DefiniteName(const GameState& state, int item) {
  std::string_view line = state.ItemLine(item);
  if (HasTagText(line, "nm2:")) return TagValue(line, "nm2:");
  std::string name = IndefiniteName(state, item);
  // Only the first matching article is cut, ignoring case, so "An apple" becomes "the apple". A
  // name with no article simply gains "the ".
  for (std::string_view article : {"a ", "an ", "some "}) {
    if (text::StartsWithIgnoringCase(name, article)) {
      name.erase(0, article.size());
      break;
    }
  }
  return "the " + name;
}

std::string ReplyName(const GameState& state, int item) {
  const std::string name = TagValue(state.ItemLine(item), "nm3:");
  // "the.." in any case is a marker that asks for the definite name instead of a text of its own.
  return text::EqualsIgnoringCase(name, "the..") ? DefiniteName(state, item) : name;
}

}  // namespace orlimond::world
