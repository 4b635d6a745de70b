#pragma once

#include <filesystem>

namespace orlimond::apps {

struct PlayOptions {
  std::filesystem::path root = ".";
  bool json = false;
};

// Runs a new game from standard input to its end and ends the process with the exit status;
// returns 1 only when the game stopped on a critical error.
int Play(const PlayOptions& options);

}  // namespace orlimond::apps
