#include "play/player_folder.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "dictionary/lesson.h"
#include "dictionary/word_media.h"
#include "world/settings_file.h"
#include "saves/save_file.h"
#include "text/letter_case.h"
#include "text/user_folders.h"
#include "text/text_file.h"

#ifndef ORLIMOND_GAME_FROM_PROGRAM
#define ORLIMOND_GAME_FROM_PROGRAM "../share/orlimond"
#endif

namespace orlimond::play {
namespace {

namespace fs = std::filesystem;

// The list of the game's files copied last time, so files the installed game dropped go too.
constexpr const char* kManifestFile = ".game-files";
// The dictionary data is large and only ever read: the player's folder links to it.
constexpr const char* kLinkedFolder = "Dictionary";

std::string Problem(const fs::path& path, const std::string& what, const std::error_code& error = {}) {
  std::string message = path.string() + ": " + what;
  if (error) message += " (" + error.message() + ")";
  return message;
}

// The folder part of a "/"-separated path, with its "/".
std::string FolderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

// Whether `target` is a file (not a link) of the source's size and time.
bool Unchanged(const fs::path& source, const fs::path& target) {
  std::error_code error;
  if (fs::symlink_status(target, error).type() != fs::file_type::regular) return false;
  const auto targetSize = fs::file_size(target, error);
  if (error || targetSize != fs::file_size(source, error) || error) return false;
  const auto targetTime = fs::last_write_time(target, error);
  return !error && targetTime == fs::last_write_time(source, error) && !error;
}

// A file descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failed close is seen; false with errno set then.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

bool CopyBytes(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0;
    for (ssize_t done = 0; done < got;) {
      const ssize_t written = ::write(to, buffer + done, static_cast<size_t>(got - done));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      done += written;
    }
  }
}

// Writes a copy of `source` as the new file `copy`: never through a link or into a file that
// is there already. The copy keeps the source's time, by which an unchanged file is known next
// time, and is writable by the player whatever the installed file's mode.
std::error_code WriteCopy(const fs::path& source, const fs::path& copy) {
  const Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0) return LastError();
  Descriptor out(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (out.get() < 0) return LastError();
  const timespec times[2] = {info.st_atim, info.st_mtim};
  if (!CopyBytes(in.get(), out.get()) || ::fchmod(out.get(), (info.st_mode & 0777) | S_IRUSR | S_IWUSR) != 0 ||
      ::futimens(out.get(), times) != 0 || !out.Close()) {
    return LastError();
  }
  return {};
}

// Copies through this process's temporary file renamed into place, so a target is never left
// half written and two starts at once never share one. Temporaries that ended processes left
// there (and a stale one of this process's number) are removed first.
std::optional<std::string> CopyFile(const fs::path& source, const fs::path& target) {
  text::RemoveLeftoverTemporaries(target);
  const fs::path temporary = text::TemporaryFileOf(target, ::getpid());
  std::error_code error = WriteCopy(source, temporary);
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(temporary.c_str());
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
  text::RemoveLeftoverTemporaries(target);
  const fs::path temporary = text::TemporaryFileOf(target, ::getpid());
  error.clear();
  if (present == fs::file_type::directory) fs::remove_all(target, error);
  if (!error) fs::create_directory_symlink(wanted, temporary, error);
  if (!error) fs::rename(temporary, target, error);
  if (error) {
    ::unlink(temporary.c_str());
    return Problem(target, "cannot be linked to " + wanted.string(), error);
  }
  return std::nullopt;
}

// Makes the game's folder `target`. A link there, which the refresh would write through, is
// replaced by a real folder: the link itself is removed, never what it points at.
std::optional<std::string> MakeFolder(const fs::path& target) {
  std::error_code error;
  if (fs::symlink_status(target, error).type() == fs::file_type::symlink && ::unlink(target.c_str()) != 0) {
    return Problem(target, "cannot be replaced by a folder", LastError());
  }
  fs::create_directories(target, error);
  if (error) return Problem(target, "cannot be created", error);
  return std::nullopt;
}

// Whether a line of the list is a path inside the folder in the one form this list writes:
// relative, "/"-separated, without empty, "." or ".." parts. Any other spelling could name a
// player's file that the check by name would not know.
bool NormalEntry(const std::string& line) {
  const fs::path path(line);
  if (line.empty() || path.is_absolute() || path.lexically_normal().generic_string() != line) return false;
  for (const fs::path& part : path) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

std::set<std::string> ReadManifest(const fs::path& player) {
  std::set<std::string> files;
  std::ifstream in(player / kManifestFile);
  for (std::string line; std::getline(in, line);) {
    if (NormalEntry(line)) files.insert(line);
  }
  return files;
}

// Writes the list only when it changed, so a start with nothing to copy writes nothing.
std::optional<std::string> WriteManifest(const fs::path& player, const std::set<std::string>& files) {
  const fs::path path = player / kManifestFile;
  std::string content;
  for (const auto& file : files) content += file + "\n";
  if (text::ReadFileBytes(path) == content) return std::nullopt;
  text::RemoveLeftoverTemporaries(path);
  if (!text::WriteFileAtomically(path, content, text::Durability::Unsynced)) {
    return Problem(path, "cannot be written", LastError());
  }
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
    // The entry is in its normal form, so this is the path just checked. Never through a
    // linked folder (the dictionary): the list is a file anyone could edit.
    const fs::path path = player / file;
    if (ThroughLink(player, path)) continue;
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::directory) continue;
    fs::remove(path, error);
    if (error) return Problem(path, "cannot be removed", error);
  }
  return std::nullopt;
}

// The name of the system's virtual file system (process and kernel information) that holds
// `folder`, or empty when it is an ordinary one.
std::string VirtualFileSystem(const fs::path& folder) {
  struct statfs info {};
  if (::statfs(folder.c_str(), &info) != 0) return {};
  switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC: return "proc";
    case SYSFS_MAGIC: return "sysfs";
    case CGROUP2_SUPER_MAGIC: return "cgroup2";
    case DEBUGFS_MAGIC: return "debugfs";
    case DEVPTS_SUPER_MAGIC: return "devpts";
    default: return {};
  }
}

// Why the folder `path` could not be made: what the nearest existing place above it is.
std::string WhyNoFolder(const fs::path& path, const std::error_code& error) {
  std::error_code ignored;
  fs::path existing = path;
  while (existing.has_relative_path() && !fs::exists(fs::symlink_status(existing, ignored))) {
    existing = existing.parent_path();
  }
  if (existing.empty()) existing = ".";
  const fs::file_type type = fs::status(existing, ignored).type();
  if (type == fs::file_type::regular) return existing.string() + " is a file, not a folder";
  if (type != fs::file_type::directory) return existing.string() + " is not a folder";
  const std::string where = "no folder can be made in " + existing.string();
  const std::string system = VirtualFileSystem(existing);
  const std::string cause = " (" + error.message() + ")";
  if (system.empty()) return where + cause;
  return where + ", which belongs to the system's virtual file system " + system + cause;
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
  const fs::path data = text::XdgFolder(xdgDataHome, home, ".local/share");
  return data.empty() ? data : data / "orlimond";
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
  for (const std::string& folder : {FolderOf(saves::SlotFileName(1)), FolderOf(dictionary::kLessonWritePath),
                                    std::string(dictionary::kSpokenWordsFolder) + "/"}) {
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
  if (error) return Problem(player, "cannot be created: " + WhyNoFolder(player, error));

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
      if (auto problem = MakeFolder(target)) return problem;
      continue;
    }
    const std::string name = relative.generic_string();
    if (IsPlayerFile(name)) {
      // Missing only when nothing is there: a link is the player's, wherever it leads.
      if (fs::exists(fs::symlink_status(target, error))) continue;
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
