/*
 * Picks one item of the world being played to build an example command for a pronoun question.
 * Every listed item is ranked by Rank, the lowest rank wins with the lowest item number on a tie,
 * and NameToType gives the words the player would type after "TALK TO" or "EXAMINE".
 */
#include "play/pronoun_example.h"

#include <optional>

#include "world/engine_codes.h"
#include "world/item_names.h"
#include "world/tagged_line.h"
#include "text/letter_case.h"

namespace orlimond::play {
namespace {

using text::EqualsIgnoringCase;

// Only "him" and "her", in any letter case, ask for a person; any other pronoun asks for a thing.
bool IsPersonPronoun(std::string_view pronoun) {
  return EqualsIgnoringCase(pronoun, "him") || EqualsIgnoringCase(pronoun, "her");
}

bool InView(const world::GameState& state, const world::ItemState& record) {
  return record.location == world::kCarried || record.location == world::kWorn ||
         (record.location == state.currentRoom && !record.hidden);
}

// Lower is better; no value for an item that is not named.
std::optional<int> Rank(const world::GameState& state, int item, std::string_view pronoun) {
  const world::ItemState& record = state.items[static_cast<size_t>(item)];
  std::string_view line = state.ItemLine(item);
  const bool person = world::HasTag(line, "psn:m") || world::HasTag(line, "psn:f");
  // Persons answer only person pronouns and things only the others; an item without a "nou=" tag
  // cannot be typed by name, so it is left out.
  if (record.hidden || person != IsPersonPronoun(pronoun) || !world::HasTagText(line, "nou=")) return std::nullopt;
  const bool inView = InView(state, record);
  if (!inView && record.seen == world::kNeverNoticed) return std::nullopt;
  const char sex = EqualsIgnoringCase(pronoun, "him") ? 'm' : 'f';
  const bool fits = !person || world::HasTag(line, std::string("psn:") + sex);
  // Ranks run from 0 to 3: a fitting person in view is 0, a fitting one only noticed before is 1,
  // one of the other sex in view is 2, and out of view is 3. Things always fit, so they rank 0 or
  // 1. Example: for "him", a woman in the room ranks 2 and a man noticed elsewhere ranks 1, so the
  // man is named.
  return (fits ? 0 : 2) + (inView ? 0 : 1);
}

// "THE LAMP" for a name with "the", else the name itself ("MOLLY").
std::string NameToType(const world::GameState& state, int item) {
  const std::string name = world::ReplyName(state, item);
  // When the name has "the", only the value of the noun tag follows "THE", not the rest of the
  // reply name.
  if (!text::StartsWithIgnoringCase(name, "the ")) return text::ToUpper(name);
  return "THE " + text::ToUpper(world::TagValue(state.ItemLine(item), "nou="));
}

}  // namespace

std::string PronounExample(const world::GameState& state, std::string_view pronoun) {
  int best = 0;
  int bestRank = 0;
  for (int item = world::kFirstListedItem; item <= state.ItemCount(); ++item) {
    const std::optional<int> rank = Rank(state, item, pronoun);
    // best stays 0 while nothing is named, and the strict "<" keeps the earlier item on an equal
    // rank.
    if (rank && (best == 0 || *rank < bestRank)) {
      best = item;
      bestRank = *rank;
    }
  }
  if (best == 0) return {};
  return (IsPersonPronoun(pronoun) ? "TALK TO " : "EXAMINE ") + NameToType(state, best);
}

}  // namespace orlimond::play
