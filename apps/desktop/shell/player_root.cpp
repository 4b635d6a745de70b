/*
 * Finds the installed game beside the program and the per-user folder made from it, and readies
 * that folder as the game root. PreparePlayerRoot checks the installed game, then the folder path,
 * then has play::PreparePlayerFolder make or refresh the folder. root is set only when all three
 * succeed, and each failure returns a message pointing to --root instead.
 */
#include "shell/player_root.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "play/player_folder.h"

namespace orlimond::desktop {
namespace {

std::filesystem::path ToPath(const QString& path) { return std::filesystem::path(path.toStdString()); }
QString FromPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

// Uses the data location's "orlimond" folder. An empty or relative location falls back to
// play::DefaultPlayerFolder().
QString PlayerFolderPath() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // Qt 6.4 takes a relative XDG_DATA_HOME as it is; the XDG rules (and the terminal game) ignore it.
  if (data.isEmpty() || QDir::isRelativePath(data)) return FromPath(play::DefaultPlayerFolder());
  return QDir(data).filePath(QStringLiteral("orlimond"));
}

QString InstalledGamePath() { return FromPath(play::InstalledGameFolder(ToPath(QCoreApplication::applicationDirPath()))); }

QString PreparePlayerRoot(std::filesystem::path& root) {
  const QString installed = InstalledGamePath();
  if (installed.isEmpty()) return QStringLiteral("No installed game was found beside this program; name a game with --root DIR.");
  const QString player = PlayerFolderPath();
  if (player.isEmpty()) return QStringLiteral("There is no per-user data folder for your game; name one with --root DIR.");
  if (const auto problem = play::PreparePlayerFolder(ToPath(installed), ToPath(player))) {
    return QStringLiteral("Your game folder could not be made ready: %1\nXDG_DATA_HOME (else HOME) sets where it is; "
                          "choose another place there, or name a game with --root DIR.")
        .arg(QString::fromStdString(*problem));
  }
  root = ToPath(player);
  return {};
}

}  // namespace orlimond::desktop
