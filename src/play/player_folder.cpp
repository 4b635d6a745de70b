#include "play/player_folder.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include "dictionary/lesson.h"
#include "world/settings_file.h"
#include "saves/save_file.h"
#include "text/letter_case.h"

#ifndef ORLIMOND_GAME_FROM_PROGRAM
#define ORLIMOND_GAME_FROM_PROGRAM "../share/orlimond"
#endif

namespace orlimond::play {
namespace {

namespace fs = std::filesystem;

// The list of the game's files copied last time, so files the installed game dropped go too.
constexpr const char* kManifestFile = ".game-files";
constexpr const char* kPartSuffix = ".part";
// The dictionary data is large and only ever read: the player's folder links to it.
constexpr const char* kLinkedFolder = "Dictionary";

std::string Problem(const fs::path& path, const std::string& what, const std::error_code& error = {}) {
  std::string message = path.string() + ": " + what;
  if (error) message += " (" + error.message() + ")";
  return message;
}

// The folder part of a "/"-separated path, with its "/".
std::string FolderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

bool Unchanged(const fs::path& source, const fs::path& target) {
  std::error_code error;
  const auto targetSize = fs::file_size(target, error);
  if (error || targetSize != fs::file_size(source, error) || error) return false;
  const auto targetTime = fs::last_write_time(target, error);
  return !error && targetTime == fs::last_write_time(source, error) && !error;
}

// Copies through a temporary file renamed into place, so a target is never left half written.
// The copy keeps the source's time, by which an unchanged file is known next time, and is
// writable by the player whatever the installed file's mode.
std::optional<std::string> CopyFile(const fs::path& source, const fs::path& target) {
  fs::path part = target;
  part += kPartSuffix;
  std::error_code error;
  fs::copy_file(source, part, fs::copy_options::overwrite_existing, error);
  if (!error) fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
  if (!error) fs::last_write_time(part, fs::last_write_time(source, error), error);
  if (!error) fs::rename(part, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(part, ignored);
    return Problem(target, "cannot be copied from " + source.string(), error);
  }
  return std::nullopt;
}

// Points `target` at the folder `source`, replacing whatever the game had there before.
std::optional<std::string> LinkFolder(const fs::path& source, const fs::path& target) {
  std::error_code error;
  const fs::path wanted = fs::canonical(source, error);
  if (error) return Problem(source, "cannot be read", error);
  const fs::file_type present = fs::symlink_status(target, error).type();
  if (present == fs::file_type::symlink && fs::read_symlink(target, error) == wanted) return std::nullopt;
  fs::path part = target;
  part += kPartSuffix;
  fs::remove(part, error);
  error.clear();
  if (present == fs::file_type::directory) fs::remove_all(target, error);
  if (!error) fs::create_directory_symlink(wanted, part, error);
  if (!error) fs::rename(part, target, error);
  if (error) return Problem(target, "cannot be linked to " + wanted.string(), error);
  return std::nullopt;
}

std::set<std::string> ReadManifest(const fs::path& player) {
  std::set<std::string> files;
  std::ifstream in(player / kManifestFile);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) files.insert(line);
  }
  return files;
}

std::optional<std::string> WriteManifest(const fs::path& player, const std::set<std::string>& files) {
  const fs::path path = player / kManifestFile;
  fs::path part = path;
  part += kPartSuffix;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    for (const auto& file : files) out << file << "\n";
    out.flush();
    if (!out) return Problem(path, "cannot be written");
  }
  std::error_code error;
  fs::rename(part, path, error);
  if (error) return Problem(path, "cannot be written", error);
  return std::nullopt;
}

// Whether a folder between `player` and `path` is a link.
bool ThroughLink(const fs::path& player, const fs::path& path) {
  std::error_code error;
  for (fs::path folder = path.parent_path(); folder != player && folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_symlink(folder, error)) return true;
  }
  return false;
}

// Removes the game files of an earlier installation that the installed game no longer has.
std::optional<std::string> RemoveDropped(const fs::path& player, const std::set<std::string>& before,
                                         const std::set<std::string>& now) {
  for (const auto& file : before) {
    if (now.count(file) != 0 || IsPlayerFile(file)) continue;
    const fs::path path = player / fs::path(file).lexically_normal();
    // Only files and links inside the player's folder, never through a linked folder (the
    // dictionary): the list is a file anyone could edit.
    if (path.lexically_relative(player).string().rfind("..", 0) == 0 || ThroughLink(player, path)) continue;
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::directory) continue;
    fs::remove(path, error);
    if (error) return Problem(path, "cannot be removed", error);
  }
  return std::nullopt;
}

// Whether one folder is the other or lies inside it, once links are followed.
bool Overlap(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const fs::path first = fs::weakly_canonical(a, error);
  const fs::path second = fs::weakly_canonical(b, error);
  const auto within = [](const fs::path& inner, const fs::path& outer) {
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && relative.string().rfind("..", 0) != 0;
  };
  return within(first, second) || within(second, first);
}

}  // namespace

fs::path PlayerFolderIn(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "orlimond";
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local/share/orlimond";
  return {};
}

fs::path DefaultPlayerFolder() { return PlayerFolderIn(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

fs::path InstalledGameFolder(const fs::path& programDir) {
  for (const fs::path& candidate : {programDir / ORLIMOND_GAME_FROM_PROGRAM, programDir / "game"}) {
    std::error_code error;
    if (fs::is_directory(candidate / "Orlimond", error)) return candidate.lexically_normal();
  }
  return {};
}

fs::path RunningProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

bool IsPlayerFile(const std::string& relative) {
  for (std::string_view file : {std::string_view(world::kSettingsFile), std::string_view("Orlimond/data/log.txt"),
                                std::string_view(saves::kQuickSaveFile), std::string_view(saves::kNotesFile)}) {
    if (text::EqualsIgnoringCase(relative, file)) return true;
  }
  for (const std::string& folder : {FolderOf(saves::SlotFileName(1)), FolderOf(dictionary::kLessonWritePath)}) {
    if (relative.size() > folder.size() && text::StartsWithIgnoringCase(relative, folder)) return true;
  }
  return false;
}

std::optional<std::string> PreparePlayerFolder(const fs::path& installed, const fs::path& player) {
  std::error_code error;
  if (!fs::is_directory(installed / "Orlimond", error)) return Problem(installed, "holds no game folder \"Orlimond\"");
  if (Overlap(player, installed)) {
    return Problem(player, "cannot be the player's folder: it overlaps the installed game " + installed.string());
  }
  fs::create_directories(player, error);
  if (error) return Problem(player, "cannot be created", error);

  std::set<std::string> gameFiles;
  fs::recursive_directory_iterator it(installed, error), end;
  if (error) return Problem(installed, "cannot be read", error);
  for (; it != end; it.increment(error)) {
    if (error) return Problem(installed, "cannot be read", error);
    const fs::path source = it->path();
    // Build stamps and other hidden files are no part of the game.
    if (source.filename().string().front() == '.') {
      if (it->is_directory(error)) it.disable_recursion_pending();
      continue;
    }
    const fs::path relative = source.lexically_relative(installed);
    const fs::path target = player / relative;
    if (text::EqualsIgnoringCase(relative.generic_string(), kLinkedFolder) && it->is_directory(error)) {
      it.disable_recursion_pending();
      gameFiles.insert(relative.generic_string());
      if (auto problem = LinkFolder(source, target)) return problem;
      continue;
    }
    if (it->is_directory(error)) {
      fs::create_directories(target, error);
      if (error) return Problem(target, "cannot be created", error);
      continue;
    }
    const std::string name = relative.generic_string();
    if (IsPlayerFile(name)) {
      if (fs::exists(target, error)) continue;
    } else {
      gameFiles.insert(name);
      if (Unchanged(source, target)) continue;
    }
    if (auto problem = CopyFile(source, target)) return problem;
  }
  if (auto problem = RemoveDropped(player, ReadManifest(player), gameFiles)) return problem;
  return WriteManifest(player, gameFiles);
}

}  // namespace orlimond::play
