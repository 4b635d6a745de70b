#pragma once
// The game's start: temporary files that a program ended during a save left beside the
// files the game writes are removed.

#include <filesystem>

namespace orlimond::play {

// Removes the leftover temporaries of the quick save, the notes file, the four slots, the
// settings file and the lesson file under the working folder `root`. Returns how many.
int RemoveLeftoverTemporaries(const std::filesystem::path& root);

}  // namespace orlimond::play
