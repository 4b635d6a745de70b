#pragma once
// Taking turns back: a snapshot holds only what a turn can change (the runtime values beside
// the world lines, the history, the view and the picture); the world lines and the map's notes
// are shared with the game and never copied.

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "world/game_state.h"

namespace orlimond::play {

struct TurnSnapshot {
  struct Item {
    int location = 0;
    int seen = world::kNeverNoticed;
    bool hidden = false;
  };
  std::vector<Item> items;  // entry 0 included, as in the state
  std::vector<int> visits;  // one per room record
  int currentRoom = 1;
  int previousRoom = 1;
  int score = 0;
  int turns = 0;
  int carryLimit = 15;
  bool handsFullWarned = false;
  std::array<world::HistoryEntry, world::kHistorySize> history;
  int altDescription = 0;
  int altExits = 0;
  int altPicture = 0;
  bool dark = false;
  std::string extraText;
  std::string addedText;
  int region = 0;
  std::string returnCode;
  world::RoomView view;
  world::PictureChoice picture;

  // The bytes the snapshot holds, its strings' contents included.
  size_t Bytes() const;
};

TurnSnapshot TakeSnapshot(const world::GameState& state);
// Puts the snapshot's values back; the world lines and the notes stay as they are.
void Restore(world::GameState& state, const TurnSnapshot& snapshot);

// The last turns' snapshots, newest last; the oldest is dropped beyond the depth.
class UndoHistory {
 public:
  static constexpr size_t kDepth = 20;

  void Push(TurnSnapshot snapshot);
  // The newest snapshot, taken off; false when there is none.
  bool Pop(TurnSnapshot& into);
  void Clear() { snapshots_.clear(); }
  size_t size() const { return snapshots_.size(); }
  bool empty() const { return snapshots_.empty(); }

 private:
  std::deque<TurnSnapshot> snapshots_;
};

}  // namespace orlimond::play
