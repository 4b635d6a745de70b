#pragma once
// Game paths are written with "/" and matched without regard to letter case, as the game's
// files were named on a case-blind file system.

#include <filesystem>
#include <string_view>

namespace orlimond::text {

// Resolves `relative` (components separated by "/") under `root`, matching each component
// without regard to ASCII letter case when the exact name does not exist. Components that
// do not exist keep their given spelling, so the result is also the path to create.
std::filesystem::path ResolvePath(const std::filesystem::path& root, std::string_view relative);

}  // namespace orlimond::text
