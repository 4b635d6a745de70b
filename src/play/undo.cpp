/*
 * Keeps up to kDepth earlier play states, newest last, and puts one back with Restore while
 * carrying the current map notes across.
 */
#include "play/undo.h"

namespace orlimond::play {

void Restore(world::GameState& state, world::PlayState before) {
  for (size_t room = 0; room < before.rooms.size() && room < state.rooms.size(); ++room) {
    // Rooms beyond either list's size keep the notes of the restored state.
    before.rooms[room].note = std::move(state.rooms[room].note);
  }
  state.play() = std::move(before);
}

void UndoHistory::Push(world::PlayState before) {
  steps_.push_back(std::move(before));
  while (steps_.size() > kDepth) steps_.pop_front();
}

bool UndoHistory::Pop(world::PlayState& into) {
  if (steps_.empty()) return false;
  into = std::move(steps_.back());
  steps_.pop_back();
  return true;
}

}  // namespace orlimond::play
