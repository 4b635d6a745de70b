/*
 * Tells whether a turn changed the room visibly by comparing two snapshots. The caller fills one
 * snapshot with TakeRoomSnapshot before the turn and another after it. RoomChangedVisibly first
 * compares the values the description is built from, then the item lists, excusing items that
 * moved between the room and the player's hands.
 */
#include "play/room_watch.h"
#include "world/room_description.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace orlimond::play {
namespace {

// Holds needs a sorted list; TakeRoomSnapshot fills both lists in ascending item order.
bool Holds(const std::vector<int>& sortedItems, int item) {
  return std::binary_search(sortedItems.begin(), sortedItems.end(), item);
}

// Whether an item of `from` is missing in `to` without having been in the player's hands.
bool SomethingCameOrWent(const std::vector<int>& from, const std::vector<int>& to, const std::vector<int>& hands) {
  for (int item : from) {
    if (!Holds(to, item) && !Holds(hands, item)) return true;
  }
  return false;
}

}  // namespace

void TakeRoomSnapshot(const world::GameState& state, RoomSnapshot& snapshot) {
  snapshot.room = state.currentRoom;
  snapshot.dark = state.dark;
  snapshot.altDescription = state.altDescription;
  snapshot.altExits = state.altExits;
  snapshot.exits = world::CurrentExits(state).rooms;
  // The texts are kept only as hashes, so a change to a text with an equal hash counts as no
  // change.
  snapshot.extraTextHash = std::hash<std::string_view>{}(state.extraText);
  snapshot.addedTextHash = std::hash<std::string_view>{}(state.addedText);
  snapshot.roomItems.clear();
  snapshot.heldItems.clear();
  // Ascending order here keeps roomItems and heldItems sorted for the binary search in Holds.
  for (int item = 1; item <= state.ItemCount(); ++item) {
    const world::ItemState& record = state.items[static_cast<size_t>(item)];
    if (record.location == state.currentRoom && !record.hidden) snapshot.roomItems.push_back(item);
    if (record.location == world::kCarried || record.location == world::kWorn) snapshot.heldItems.push_back(item);
  }
}

bool RoomChangedVisibly(const RoomSnapshot& before, const RoomSnapshot& after) {
  if (before.room != after.room || before.dark != after.dark || before.altDescription != after.altDescription ||
      before.altExits != after.altExits || before.exits != after.exits || before.extraTextHash != after.extraTextHash ||
      before.addedTextHash != after.addedTextHash) {
    return true;
  }
  // Items that left the room for the player's hands were taken; items that came from them were dropped.
  return SomethingCameOrWent(before.roomItems, after.roomItems, after.heldItems) ||
         SomethingCameOrWent(after.roomItems, before.roomItems, before.heldItems);
}

}  // namespace orlimond::play
