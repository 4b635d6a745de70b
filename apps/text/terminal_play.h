#pragma once

#include <filesystem>

namespace orlimond::apps {

struct PlayOptions {
  std::filesystem::path root = ".";
  bool json = false;
};

// Runs a new game from standard input to its end; returns the exit status.
int Play(const PlayOptions& options);

}  // namespace orlimond::apps
