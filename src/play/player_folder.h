#pragma once
// The player's own game folder: a copy of the installed game in the player's data location.
// The player's files in it (settings, log, quick save, notes, save slots, lessons) are made
// once and then kept; the game's own files follow the installed game on every start.

#include <filesystem>
#include <optional>
#include <string>

namespace orlimond::play {

// The game's folder in the per-user data location: XDG_DATA_HOME/orlimond when XDG_DATA_HOME
// is an absolute path, else HOME/.local/share/orlimond. Empty when neither gives a place.
// The arguments are the values of those variables (null when unset).
std::filesystem::path PlayerFolderIn(const char* xdgDataHome, const char* home);

// The same for the running program's environment.
std::filesystem::path DefaultPlayerFolder();

// The installed game that belongs to a program in `programDir`: share/orlimond of the same
// installation, or, for a program in a build folder, the game folder the build assembles
// beside it. Empty when there is neither.
std::filesystem::path InstalledGameFolder(const std::filesystem::path& programDir);

// The folder of the running program (Linux: /proc/self/exe), or empty when unknown.
std::filesystem::path RunningProgramFolder();

// Whether a path inside the game folder, "/"-separated, names one of the player's files.
bool IsPlayerFile(const std::string& relative);

// Makes `player` from `installed` on first use; on later uses copies in the game's files that
// changed, adds new ones and removes those the installed game no longer has, while the
// player's files are only ever added when missing. The large, read-only dictionary data is
// linked, not copied. Never writes under `installed`. Returns the problem, naming the path,
// or nothing when the folder is ready.
std::optional<std::string> PreparePlayerFolder(const std::filesystem::path& installed, const std::filesystem::path& player);

}  // namespace orlimond::play
