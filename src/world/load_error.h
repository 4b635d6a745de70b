#pragma once

#include <string>

namespace orlimond::world {

// Why a world or saved-game file could not be used: the file, the line (0 when the problem
// is the file as a whole) and what is wrong.
struct LoadError {
  std::string file;
  int line = 0;
  std::string problem;

  std::string Message() const;
};

// The one fatal condition of the game logic: the current room has no room line.
struct CriticalError {
  static constexpr const char* kMessage = "Critical error has occured.";
};

}  // namespace orlimond::world
