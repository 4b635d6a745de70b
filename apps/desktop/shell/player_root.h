#pragma once
// Where the desktop game plays when no --root is given: the player's own game folder in Qt's
// per-user data location, made and refreshed from the installed game.

#include <QString>

#include <filesystem>

namespace orlimond::desktop {

// The player's folder: the generic per-user data location's "orlimond" (~/.local/share/orlimond).
QString PlayerFolderPath();

// The installed game beside this program, or empty when there is none.
QString InstalledGamePath();

// Makes or refreshes the player's folder into `root`; returns the problem, or empty when ready.
QString PreparePlayerRoot(std::filesystem::path& root);

}  // namespace orlimond::desktop
