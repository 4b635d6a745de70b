#include "play/undo.h"

namespace orlimond::play {

size_t TurnSnapshot::Bytes() const {
  size_t bytes = sizeof(*this) + items.capacity() * sizeof(Item) + visits.capacity() * sizeof(int);
  for (const world::HistoryEntry& entry : history) bytes += entry.command.capacity() + entry.reply.capacity();
  bytes += extraText.capacity() + addedText.capacity() + returnCode.capacity();
  bytes += view.text.capacity() + view.exitsSentence.capacity() + view.itemsSentence.capacity();
  for (const std::string& word : view.directionWords) bytes += word.capacity();
  return bytes;
}

TurnSnapshot TakeSnapshot(const world::GameState& state) {
  TurnSnapshot snapshot;
  snapshot.items.reserve(state.items.size());
  for (const world::ItemRecord& item : state.items) snapshot.items.push_back({item.location, item.seen, item.hidden});
  snapshot.visits.reserve(state.rooms.size());
  for (const world::RoomRecord& room : state.rooms) snapshot.visits.push_back(room.visit);
  snapshot.currentRoom = state.currentRoom;
  snapshot.previousRoom = state.previousRoom;
  snapshot.score = state.score;
  snapshot.turns = state.turns;
  snapshot.carryLimit = state.carryLimit;
  snapshot.handsFullWarned = state.handsFullWarned;
  snapshot.history = state.history;
  snapshot.altDescription = state.altDescription;
  snapshot.altExits = state.altExits;
  snapshot.altPicture = state.altPicture;
  snapshot.dark = state.dark;
  snapshot.extraText = state.extraText;
  snapshot.addedText = state.addedText;
  snapshot.region = state.region;
  snapshot.returnCode = state.returnCode;
  snapshot.view = state.view;
  snapshot.picture = state.picture;
  return snapshot;
}

void Restore(world::GameState& state, const TurnSnapshot& snapshot) {
  for (size_t i = 0; i < state.items.size() && i < snapshot.items.size(); ++i) {
    world::ItemRecord& item = state.items[i];
    item.location = snapshot.items[i].location;
    item.seen = snapshot.items[i].seen;
    item.hidden = snapshot.items[i].hidden;
  }
  for (size_t i = 0; i < state.rooms.size() && i < snapshot.visits.size(); ++i) state.rooms[i].visit = snapshot.visits[i];
  state.currentRoom = snapshot.currentRoom;
  state.previousRoom = snapshot.previousRoom;
  state.score = snapshot.score;
  state.turns = snapshot.turns;
  state.carryLimit = snapshot.carryLimit;
  state.handsFullWarned = snapshot.handsFullWarned;
  state.history = snapshot.history;
  state.altDescription = snapshot.altDescription;
  state.altExits = snapshot.altExits;
  state.altPicture = snapshot.altPicture;
  state.dark = snapshot.dark;
  state.extraText = snapshot.extraText;
  state.addedText = snapshot.addedText;
  state.region = snapshot.region;
  state.returnCode = snapshot.returnCode;
  state.view = snapshot.view;
  state.picture = snapshot.picture;
}

void UndoHistory::Push(TurnSnapshot snapshot) {
  snapshots_.push_back(std::move(snapshot));
  while (snapshots_.size() > kDepth) snapshots_.pop_front();
}

bool UndoHistory::Pop(TurnSnapshot& into) {
  if (snapshots_.empty()) return false;
  into = std::move(snapshots_.back());
  snapshots_.pop_back();
  return true;
}

}  // namespace orlimond::play
