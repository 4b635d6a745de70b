#pragma once
// Orlimond/data/ini.dat: five values, the second saying whether tips open with the game screen.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orlimond::world {

inline constexpr const char* kSettingsFile = "Orlimond/data/ini.dat";

// The values of the settings file, in order; empty when it is missing.
std::vector<std::string> ReadSettingsValues(const std::filesystem::path& root);

// True only when value 2 reads "Yes" (letter case ignored); a missing file or value gives false.
bool ReadSettings(const std::filesystem::path& root);

}  // namespace orlimond::world
