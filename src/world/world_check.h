#pragma once
// Checks of item and room lines. The loader refuses lines that lack what the engine must
// find in them; the world tool also reports references that lead nowhere.

#include <string>
#include <string_view>
#include <vector>

namespace orlimond::world {

// Required tags missing, or their values without the closing "/".
std::vector<std::string> ItemLineProblems(std::string_view line);

// The fixed head "rm:NN" with the room's own number, the main description and the required
// tags with their closing "/".
std::vector<std::string> RoomLineProblems(std::string_view line, int roomNumber);

// Exits ("exs:", "ae1:" to "ae3:") that are not 24 digits or lead to no room of 1 … roomCount.
std::vector<std::string> RoomExitProblems(std::string_view line, int roomCount);

// A "gtl:" that leads to no room of 1 … roomCount.
std::vector<std::string> ItemReferenceProblems(std::string_view line, int roomCount);

}  // namespace orlimond::world

#include <filesystem>

#include "world/load_error.h"

namespace orlimond::world {

// Every problem of the world list files under `root`, each with its file and line: files
// that cannot be read or lack their terminator, too many records, required tags, values
// not closed by "/", room numbers, and exits or "gtl:" that lead to no room. The rule lines
// are checked by the rule compiler (language::RuleFileProblems).
std::vector<LoadError> CheckWorldFiles(const std::filesystem::path& root);

}  // namespace orlimond::world
