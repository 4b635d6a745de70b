#pragma once
// Orlimond/data/ini.dat: five values, the second saying whether tips open with the game screen.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orlimond::world {

inline constexpr const char* kSettingsFile = "Orlimond/data/ini.dat";
inline constexpr size_t kSettingsValues = 5;

// The values of the settings file, in order (an empty line is an empty value); none when it
// is missing.
std::vector<std::string> ReadSettingsValues(const std::filesystem::path& root);

// True only when value 2 reads "Yes" (letter case ignored); a missing file or one with fewer
// than five values gives false.
bool ReadSettings(const std::filesystem::path& root);

}  // namespace orlimond::world
