#pragma once
// Taking turns back: each step is the whole play state as it was before a turn. The world is
// shared and never copied; the map's notes are the player's own and stay as they are.

#include <cstddef>
#include <deque>

#include "world/game_state.h"

namespace orlimond::play {

// Puts the play state back, keeping the notes the player has written on the map since.
void Restore(world::GameState& state, world::PlayState before);

// The last turns' play states, newest last; the oldest is dropped beyond the depth.
class UndoHistory {
 public:
  static constexpr size_t kDepth = 20;

  void Push(world::PlayState before);
  // The newest play state, taken off; false when there is none.
  bool Pop(world::PlayState& into);
  void Clear() { steps_.clear(); }
  size_t size() const { return steps_.size(); }
  bool empty() const { return steps_.empty(); }

 private:
  std::deque<world::PlayState> steps_;
};

}  // namespace orlimond::play
