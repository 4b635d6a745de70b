// The player's folder refresh on a hostile tree. The input describes a player's folder beside a
// small installed game: files, links to inside and to a sentinel folder outside, folders, a list
// of game files with any lines, stale temporaries and read-only entries. The refresh runs twice;
// nothing outside the player's folder and nothing installed may change, the player's own files
// keep their bytes, and after a refresh that succeeds the game's files equal the installed ones
// and a second refresh with nothing to copy changes nothing.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_folder.h"
#include "play/player_folder.h"
#include "text/text_file.h"

namespace {

using namespace orlimond;
namespace fs = std::filesystem;

// The installed game: files and their bytes ("" names an empty folder).
const std::map<std::string, std::string> kInstalled{
    {"Orlimond/data/items.dat", "items"},          {"Orlimond/data/rooms.dat", "rooms"},
    {"Orlimond/data/ini.dat", "settings"},         {"Orlimond/saved/saved1.sav", "<empty>\r\n0\r\n"},
    {"Orlimond/saved/saved2.sav", "<empty>\r\n"},  {"Orlimond/gfx/rooms/room01.png", "picture"},
    {"Dictionary/a.dat", "words"},                 {"Lexora/Data/DataPack.dat", "pack"},
    {"Lexora/Lessons", ""},                        {".assembled", ""}};

// The places in the player's folder the input puts things at.
std::vector<std::string> PlayerPlaces() {
  const std::string pid = std::to_string(::getpid());
  return {"Orlimond", "Orlimond/data", "Orlimond/gfx", "Orlimond/gfx/rooms", "Orlimond/saved", "Dictionary", "Lexora",
          "Lexora/Lessons", "Lexora/Data", "Orlimond/data/items.dat", "Orlimond/data/rooms.dat",
          "Orlimond/gfx/rooms/room01.png", "Orlimond/data/ini.dat", "Orlimond/data/log.txt",
          "Orlimond/data/quicksave.dat", "Orlimond/data/quicksavenotes.dat", "Orlimond/saved/saved1.sav",
          "Orlimond/saved/saved2.sav", "Lexora/Lessons/Mine.txt", "Lexora/Data/DataPack.dat", "Dictionary/a.dat",
          ".game-files", "Orlimond/data/items.dat.tmp" + pid, "Orlimond/data/items.dat.part", ".game-files.tmp" + pid,
          ".game-files.part", "Dictionary.tmp" + pid, "Orlimond/gfx/rooms/room01.png.tmp" + pid,
          "Orlimond/data/rooms.dat.tmp1", "Orlimond/data/rooms.dat.tmp999999", "orlimond/SAVED/saved1.sav",
          "Orlimond/saved/saved3.sav.tmp" + pid};
}

// Lines of the list that name the player's files or places outside in other spellings.
const std::vector<std::string> kHostileLines{
    "Orlimond//saved/saved1.sav",    "Orlimond/data/./quicksave.dat", "Orlimond/saved/../data/quicksave.dat",
    "../outside/victim",             "orlimond/SAVED/saved1.sav",     "Dictionary/a.dat",
    "Dictionary",                    "Orlimond/gfx",                  "Orlimond/gfx/rooms/room01.png",
    "Lexora/Lessons/Mine.txt",       "./Orlimond/data/ini.dat",       "Orlimond/data/log.txt",
    "Orlimond/saved/saved1.sav/",    "Orlimond/gfx/rooms/a.dat"};

// The input, read a byte or a piece at a time; zeros once it ends.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  bool empty() const { return rest_.empty(); }
  unsigned Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  std::string Piece() {
    const std::string_view piece = rest_.substr(0, Byte() % 24);
    rest_.remove_prefix(piece.size());
    return std::string(piece);
  }

 private:
  std::string_view rest_;
};

// A folder of this run: the installed game, the player's folder and a sentinel folder outside.
struct Run {
  fs::path base, installed, player, outside;
};

// Writes a file of the run in place (the temporary names are the refresh's to use).
bool PutFile(const fs::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  return ::close(fd) == 0 && written;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  fuzz::Require(PutFile(path, bytes), "a file of the run cannot be written");
}

// Makes the folders above `path` inside `root`, never through a link or a file: false when
// one stands in the way.
bool MakeParents(const fs::path& root, const fs::path& path) {
  fs::path folder = root;
  for (const fs::path& part : path.lexically_relative(root).parent_path()) {
    folder /= part;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(folder, error).type();
    if (type == fs::file_type::not_found) fs::create_directory(folder, error);
    else if (type != fs::file_type::directory) return false;
    if (error) return false;
  }
  return true;
}

// Puts back the owner's write permission everywhere, so the run can be removed.
void MakeWritable(const fs::path& folder) {
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_symlink(error)) ::chmod(it->path().c_str(), S_IRWXU);
  }
}

// Installed files carry the time the package was made, long before the player's own writes
// (by which the refresh knows an unchanged file).
bool InstallFile(const fs::path& file, std::string_view bytes, std::chrono::hours age) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!PutFile(file, bytes)) return false;
  fs::last_write_time(file, fs::file_time_type::clock::now() - age, error);
  return !error;
}

Run FreshRun(const fs::path& root) {
  Run run{root / "run", root / "run/usr/share/orlimond", root / "run/home/orlimond", root / "run/outside"};
  MakeWritable(run.base);
  std::error_code error;
  fs::remove_all(run.base, error);
  for (const auto& [file, bytes] : kInstalled) {
    const bool installed = bytes.empty() && file != ".assembled"
                               ? fs::create_directories(run.installed / file)
                               : InstallFile(run.installed / file, bytes, std::chrono::hours(24 * 365));
    fuzz::Require(installed, "the game cannot be installed");
  }
  fs::create_directories(run.player);
  WriteFile(run.outside / "victim", "victim");
  WriteFile(run.outside / "dir/a.dat", "outside words");
  WriteFile(run.outside / "dir/rooms/room01.png", "outside picture");
  return run;
}

// One thing the input puts into the player's folder (or changes in the installed game).
void Place(const Run& run, Input& input, const std::vector<std::string>& places) {
  const unsigned kind = input.Byte() % 10;
  const fs::path path = run.player / places[input.Byte() % places.size()];
  if (kind == 8) {  // the installed game's own version of a file
    const auto file = std::next(kInstalled.begin(), static_cast<long>(input.Byte() % kInstalled.size()));
    if (!file->second.empty()) InstallFile(run.installed / file->first, input.Piece(), std::chrono::hours(24 * 30));
    return;
  }
  if (kind == 9) {  // a line of the list
    const std::string line = input.Byte() % 2 ? kHostileLines[input.Byte() % kHostileLines.size()] : input.Piece();
    const fs::path list = run.player / ".game-files";
    std::error_code error;
    const fs::file_type type = fs::symlink_status(list, error).type();
    if ((type != fs::file_type::not_found && type != fs::file_type::regular) || !MakeParents(run.player, list)) return;
    PutFile(list, text::ReadFileBytes(list).value_or("") + line + "\n");
    return;
  }
  std::error_code error;
  if (!MakeParents(run.player, path) || fs::exists(fs::symlink_status(path, error))) {
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (kind == 5 && type != fs::file_type::symlink) ::chmod(path.c_str(), type == fs::file_type::directory ? 0555 : 0444);
    return;
  }
  switch (kind) {
    case 0: PutFile(path, input.Piece()); break;
    case 1: fs::create_symlink(run.outside / "victim", path, error); break;
    case 2: fs::create_directory_symlink(run.outside / "dir", path, error); break;
    case 3: fs::create_symlink(run.outside / "missing", path, error); break;
    case 4: fs::create_directory(path, error); break;
    case 6: fs::create_symlink(run.player / places[input.Byte() % places.size()], path, error); break;
    case 7: fs::create_symlink(fs::path("..") / places[input.Byte() % places.size()], path, error); break;
    default: break;
  }
}

// Every entry under `folder`, links not followed: its type and mode, its identity and time
// (which any write changes), and its bytes or link target.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) != 0) continue;
    std::string what = std::to_string(info.st_mode) + " " + std::to_string(info.st_ino) + " " +
                       std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + " ";
    if (S_ISREG(info.st_mode)) what += text::ReadFileBytes(it->path()).value_or("(unreadable)");
    if (S_ISLNK(info.st_mode)) what += fs::read_symlink(it->path(), error).string();
    entries[it->path().lexically_relative(folder).generic_string()] = what;
  }
  return entries;
}

// The player's own files as plain files reached through real folders, with their bytes.
std::map<std::string, std::string> PlayersFiles(const fs::path& player) {
  std::map<std::string, std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(player, error), end; !error && it != end; it.increment(error)) {
    const std::string relative = it->path().lexically_relative(player).generic_string();
    if (it->is_regular_file(error) && !it->is_symlink(error) && play::IsPlayerFile(relative)) {
      files[relative] = text::ReadFileBytes(it->path()).value_or("(unreadable)");
    }
  }
  return files;
}

void RequirePlayersFilesKept(const fs::path& player, const std::map<std::string, std::string>& before) {
  const std::map<std::string, std::string> now = PlayersFiles(player);
  for (const auto& [file, bytes] : before) {
    const auto kept = now.find(file);
    fuzz::Require(kept != now.end() && kept->second == bytes, "a player's file was removed or changed");
  }
}

// The type of `relative` under `root` when every folder above it is a real one.
fs::file_type TypeThroughFolders(const fs::path& root, const fs::path& relative) {
  std::error_code error;
  fs::path path = root;
  for (const fs::path& part : relative.parent_path()) {
    path /= part;
    if (fs::symlink_status(path, error).type() != fs::file_type::directory) return fs::file_type::not_found;
  }
  return fs::symlink_status(root / relative, error).type();
}

// After a refresh that succeeded: the game's files are plain copies of the installed ones, its
// folders real folders, the player's files there, and the dictionary linked.
void RequireGameFilesCurrent(const Run& run) {
  std::error_code error;
  for (fs::recursive_directory_iterator it(run.installed), end; it != end; ++it) {
    const fs::path relative = it->path().lexically_relative(run.installed);
    const std::string name = relative.generic_string();
    if (name.front() == '.' || name.starts_with("Dictionary")) continue;
    const fs::file_type type = TypeThroughFolders(run.player, relative);
    if (it->is_directory()) {
      fuzz::Require(type == fs::file_type::directory, "a game folder is no real folder in the player's folder");
    } else if (play::IsPlayerFile(name)) {
      // Kept as the player left it: a link there is the player's, wherever it leads.
      fuzz::Require(type != fs::file_type::not_found, "a player's file the game ships is missing");
    } else {
      const bool same = text::ReadFileBytes(run.player / relative) == text::ReadFileBytes(it->path());
      fuzz::Require(type == fs::file_type::regular && same, "a game file in the player's folder differs from the installed one");
    }
  }
  if (fs::exists(run.installed / "Dictionary")) {
    fuzz::Require(fs::read_symlink(run.player / "Dictionary", error) == fs::canonical(run.installed / "Dictionary"),
                  "the dictionary is not linked to the installed one");
  }
}

void RequireNothingElseChanged(const Run& run, const std::map<std::string, std::string>& installed,
                               const std::map<std::string, std::string>& outside) {
  fuzz::Require(Snapshot(run.installed) == installed, "the installed game changed");
  fuzz::Require(Snapshot(run.outside) == outside, "a file outside the player's folder changed");
}

const fuzz::FuzzFolder& Folder() {
  static const fuzz::FuzzFolder folder(ORLIMOND_FUZZ_WORLD);
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> places = PlayerPlaces();
  const Run run = FreshRun(Folder().root());
  Input input(data, size);
  for (int placed = 0; placed < 40 && !input.empty(); ++placed) Place(run, input, places);

  const auto installed = Snapshot(run.installed);
  const auto outside = Snapshot(run.outside);
  const auto playersFiles = PlayersFiles(run.player);
  const bool first = !play::PreparePlayerFolder(run.installed, run.player);
  RequireNothingElseChanged(run, installed, outside);
  RequirePlayersFilesKept(run.player, playersFiles);
  if (first) RequireGameFilesCurrent(run);

  const auto afterFirst = Snapshot(run.player);
  const bool second = !play::PreparePlayerFolder(run.installed, run.player);
  RequireNothingElseChanged(run, installed, outside);
  RequirePlayersFilesKept(run.player, playersFiles);
  if (first) {
    fuzz::Require(second, "a second refresh failed after one that succeeded");
    fuzz::Require(Snapshot(run.player) == afterFirst, "a second refresh with nothing to copy changed the player's folder");
  }
  return 0;
}
