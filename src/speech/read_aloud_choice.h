#pragma once
// What the read-aloud key reads: the room description the first time in a room, then the
// latest reply while the player stays there.

#include <string>

#include "world/game_state.h"

namespace orlimond::speech {

class ReadAloudChoice {
 public:
  // The plain code-page text to read for the game as it is now.
  std::string Next(const world::GameState& state);

 private:
  int room_ = -1;
  int turns_ = -1;
  bool reply_ = false;
};

}  // namespace orlimond::speech
