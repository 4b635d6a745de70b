#pragma once
// Whether a turn changed the room in a way that is worth showing it again: the player arrived,
// the light or the room's text or ways changed, or something came or went other than by the
// player's own hands. Taking and dropping are told by their replies and do not count.

#include <array>
#include <cstddef>
#include <vector>

#include "world/game_state.h"

namespace orlimond::play {

// The few values the room's description is made of, taken before and after a turn.
struct RoomSnapshot {
  int room = 0;
  bool dark = false;
  int altDescription = 0;
  int altExits = 0;
  std::array<int, world::kExitCount + 1> exits{};
  size_t extraTextHash = 0;
  size_t addedTextHash = 0;
  std::vector<int> roomItems;  // shown in the room
  std::vector<int> heldItems;  // carried or worn
};

// Fills `snapshot` from the state, reusing its lists.
void TakeRoomSnapshot(const world::GameState& state, RoomSnapshot& snapshot);

bool RoomChangedVisibly(const RoomSnapshot& before, const RoomSnapshot& after);

}  // namespace orlimond::play
