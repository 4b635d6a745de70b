/*
 * Formats a load error, naming the line only when it is positive.
 */
#include "world/load_error.h"

namespace orlimond::world {

std::string LoadError::Message() const {
  if (line > 0) return file + ", line " + std::to_string(line) + ": " + problem;
  return file + ": " + problem;
}

}  // namespace orlimond::world
