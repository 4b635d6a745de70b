#pragma once
// Reads the world list files of a game folder into a new game's state.

#include <filesystem>
#include <optional>

#include "world/game_state.h"
#include "world/list_file.h"
#include "world/load_error.h"

namespace orlimond::world {

struct WorldLoadResult {
  std::optional<GameState> state;  // the world lines with every starting value set
  bool showTipsAtStart = false;
  LoadError error;
};

// Reads items.dat, rooms.dat, commands.dat, beforecom.dat and ini.dat, in that order. A file
// that is missing, ends before its terminator, holds more records than its table, or has an
// item or room line without a required tag stops the load with the file and line.
WorldLoadResult LoadWorld(const std::filesystem::path& root);

// Starting location, seen state and hidden flag of every item, from the item lines.
void SetStartingItemState(GameState& state);

}  // namespace orlimond::world
