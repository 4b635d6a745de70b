// The player's own game folder: made from the installed game, the player's files kept, the
// game's files following the installed ones, and the installed game never written.

#include "play/player_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <vector>

#include "support/game_folder.h"
#include "text/text_file.h"

namespace orlimond {
namespace {

namespace fs = std::filesystem;

// PlayerFolderIn uses XDG_DATA_HOME/orlimond only when that variable is set, non-empty and
// absolute; otherwise it uses HOME/.local/share/orlimond. With HOME unset or empty the result is
// an empty path.
TEST(PlayerFolderLocation, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  for (const Case& c : {Case{"/data", "/home/ed", "/data/orlimond"}, Case{nullptr, "/home/ed", "/home/ed/.local/share/orlimond"},
                        Case{"", "/home/ed", "/home/ed/.local/share/orlimond"},
                        Case{"relative/data", "/home/ed", "/home/ed/.local/share/orlimond"}, Case{nullptr, nullptr, ""},
                        Case{nullptr, "", ""}}) {
    // nullptr stands for an unset variable and is printed as "(unset)" in the failure message.
    EXPECT_EQ(play::PlayerFolderIn(c.xdgDataHome, c.home), fs::path(c.expected))
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(PlayerFolderLocation, TellsThePlayersFilesFromTheGames) {
  // The check ignores case. Player files are ini.dat, log.txt, quicksave.dat and
  // quicksavenotes.dat in Orlimond/data, plus files inside Orlimond/saved, Lexora/Lessons and
  // Orlimond/spoken. Those folders themselves, names with a suffix added, and all other files
  // belong to the game.
  const std::map<std::string, bool> cases{
      {"Orlimond/data/ini.dat", true},           {"orlimond/DATA/Ini.dat", true},
      {"Orlimond/data/log.txt", true},           {"Orlimond/data/quicksave.dat", true},
      {"Orlimond/data/quicksavenotes.dat", true}, {"Orlimond/saved/saved3.sav", true},
      {"Lexora/Lessons/My Quarrow Vcb.txt", true}, {"Lexora/lessons/Other.txt", true},
      {"Orlimond/data/items.dat", false},        {"Orlimond/data/ini.dat.old", false},
      {"Orlimond/saved", false},                 {"Orlimond/gfx/rooms/room01.png", false},
      {"Dictionary/a.dat", false},               {"Lexora/Data/DataPack.dat", false},
      {"Orlimond/spoken/lamp.wav", true},        {"Orlimond/spoken", false}};
  for (const auto& [path, player] : cases) EXPECT_EQ(play::IsPlayerFile(path), player) << path;
}

// With no share/orlimond/Orlimond beside the program's folder, the result is empty; once that
// folder exists, share/orlimond is returned, normalised.
TEST(PlayerFolderLocation, FindsTheInstalledGameBesideTheProgram) {
  testing::GameFolder folder;
  const fs::path prefix = folder.Path("usr");
  fs::create_directories(prefix / "bin");
  EXPECT_TRUE(play::InstalledGameFolder(prefix / "bin").empty());
  fs::create_directories(prefix / "share/orlimond/Orlimond");
  EXPECT_EQ(play::InstalledGameFolder(prefix / "bin"), (prefix / "share/orlimond").lexically_normal());
  // A program in a build folder plays the game the build assembles beside it.
  fs::create_directories(folder.Path("build/game/Orlimond"));
  // A game folder "game" inside the program's own folder, holding Orlimond, is found as well.
  EXPECT_EQ(play::InstalledGameFolder(folder.Path("build")), folder.Path("build/game"));
}

// An installed game and a player's folder in one temporary folder.
class PlayerFolder : public ::testing::Test {
 protected:
  // The installed tree holds one world file, a shipped ini.dat and save slot (both player files),
  // a picture, dictionary data, an empty .assembled stamp, and an empty Lexora/Lessons folder.
  PlayerFolder() {
    Install("Orlimond/data/items.dat", "items 1");
    Install("Orlimond/data/ini.dat", "settings as shipped");
    Install("Orlimond/saved/saved1.sav", "<empty>\r\n0\r\n");
    Install("Orlimond/gfx/rooms/room01.png", "picture");
    Install("Dictionary/a.dat", "words of a");
    Install(".assembled", "");
    fs::create_directories(folder_.Path("usr/share/orlimond/Lexora/Lessons"));
  }

  // Helpers that write and read under usr/share/orlimond for the installed game and under
  // home/orlimond for the player's folder.
  void Install(const std::string& relative, const std::string& bytes) const { folder_.WriteBytes("usr/share/orlimond/" + relative, bytes); }
  void Uninstall(const std::string& relative) const { fs::remove(installed() / relative); }
  void PlayerWrites(const std::string& relative, const std::string& bytes) const { folder_.WriteBytes("home/orlimond/" + relative, bytes); }
  std::string Played(const std::string& relative) const { return folder_.ReadBytes("home/orlimond/" + relative); }

  fs::path installed() const { return folder_.Path("usr/share/orlimond"); }
  fs::path player() const { return folder_.Path("home/orlimond"); }
  // Gives nullopt when the player's folder is ready, or else a message that names the place at
  // fault.
  std::optional<std::string> Prepare() const { return play::PreparePlayerFolder(installed(), player()); }

  // Every installed file with its content, to show that none changed.
  std::map<std::string, std::string> InstalledFiles() const {
    // Keys are relative to the temporary root, and folders are recorded as "(folder)", so an added
    // or removed folder shows as well as a changed file.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(installed())) {
      const std::string relative = entry.path().lexically_relative(folder_.root()).generic_string();
      files[relative] = entry.is_regular_file() ? folder_.ReadBytes(relative) : "(folder)";
    }
    return files;
  }

  // Every entry of the player's folder (links not followed) with what a write would change.
  std::map<std::string, std::string> PlayerEntries() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(player())) {
      // lstat describes a link itself rather than its target. Inode, mode, size and modification
      // time to the nanosecond together change on any replacement, permission change or write.
      struct stat info {};
      EXPECT_EQ(::lstat(entry.path().c_str(), &info), 0) << entry.path();
      entries[entry.path().lexically_relative(player()).generic_string()] =
          std::to_string(info.st_ino) + " " + std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
          std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
    }
    return entries;
  }

  testing::GameFolder folder_;
};

TEST_F(PlayerFolder, IsMadeFromTheInstalledGameOnFirstStart) {
  const auto before = InstalledFiles();
  ASSERT_EQ(Prepare(), std::nullopt);
  EXPECT_EQ(Played("Orlimond/data/items.dat"), "items 1");
  EXPECT_EQ(Played("Orlimond/data/ini.dat"), "settings as shipped");
  EXPECT_EQ(Played("Orlimond/saved/saved1.sav"), "<empty>\r\n0\r\n");
  EXPECT_EQ(Played("Orlimond/gfx/rooms/room01.png"), "picture");
  EXPECT_EQ(Played("Dictionary/a.dat"), "words of a");
  // The dictionary is a link to the installed one, yet reading through it gives the installed
  // content.
  EXPECT_TRUE(fs::is_symlink(player() / "Dictionary")) << "the dictionary data is linked, not copied";
  EXPECT_TRUE(fs::is_directory(player() / "Lexora/Lessons"));
  // The .assembled stamp is not copied.
  EXPECT_FALSE(fs::exists(player() / ".assembled")) << "build stamps are no part of the game";
  // Preparing reads the installed game and never changes it.
  EXPECT_EQ(InstalledFiles(), before);
}

TEST_F(PlayerFolder, KeepsThePlayersFilesAndRefreshesTheGamesOnUpgrade) {
  ASSERT_EQ(Prepare(), std::nullopt);
  PlayerWrites("Orlimond/data/ini.dat", "the player's settings");
  PlayerWrites("Orlimond/data/quicksave.dat", "quick save");
  PlayerWrites("Orlimond/data/log.txt", "log");
  PlayerWrites("Orlimond/saved/saved1.sav", "a saved game");
  PlayerWrites("Lexora/Lessons/My Quarrow Vcb.txt", "lesson");
  PlayerWrites("Orlimond/data/items.dat", "items damaged by hand");

  // The next version: a changed world file of the same size, a new file, a file dropped, and
  // fresh copies of the player's files that must not win.
  Install("Orlimond/data/items.dat", "items 2");
  // The new content is the same size as "items 1", so its stamp is set an hour ahead to make it
  // differ from the copy made before.
  fs::last_write_time(installed() / "Orlimond/data/items.dat", fs::file_time_type::clock::now() + std::chrono::hours(1));
  Install("Orlimond/data/rooms.dat", "rooms");
  // A file dropped from the installed game is removed from the player's folder, because the game
  // installed it there.
  Uninstall("Dictionary/a.dat");
  Install("Orlimond/data/ini.dat", "settings of the new version");
  Install("Orlimond/saved/saved1.sav", "<empty>\r\n1\r\n");
  Install("Orlimond/saved/saved2.sav", "<empty>\r\n0\r\n");
  const auto before = InstalledFiles();

  ASSERT_EQ(Prepare(), std::nullopt);
  // The game's file follows the installed one even though the player overwrote it.
  EXPECT_EQ(Played("Orlimond/data/items.dat"), "items 2");
  EXPECT_EQ(Played("Orlimond/data/rooms.dat"), "rooms");
  EXPECT_FALSE(fs::exists(player() / "Dictionary/a.dat"));
  // Player files keep the player's content over the newly shipped versions, while a slot that is
  // new in the installed game is copied.
  EXPECT_EQ(Played("Orlimond/data/ini.dat"), "the player's settings");
  EXPECT_EQ(Played("Orlimond/data/quicksave.dat"), "quick save");
  EXPECT_EQ(Played("Orlimond/data/log.txt"), "log");
  EXPECT_EQ(Played("Orlimond/saved/saved1.sav"), "a saved game");
  EXPECT_EQ(Played("Orlimond/saved/saved2.sav"), "<empty>\r\n0\r\n") << "a new slot is added";
  EXPECT_EQ(Played("Lexora/Lessons/My Quarrow Vcb.txt"), "lesson");
  EXPECT_EQ(InstalledFiles(), before);
}

TEST_F(PlayerFolder, MendsAGameFileThePlayerChangedAndLeavesOtherFilesAlone) {
  ASSERT_EQ(Prepare(), std::nullopt);
  PlayerWrites("Orlimond/data/items.dat", "items, edited");
  PlayerWrites("Orlimond/my own notes.txt", "mine");
  ASSERT_EQ(Prepare(), std::nullopt);
  // An edited world file gets the installed content back, even though the installed file did not
  // change.
  EXPECT_EQ(Played("Orlimond/data/items.dat"), "items 1");
  EXPECT_EQ(Played("Orlimond/my own notes.txt"), "mine") << "only files the game once installed are removed";
}

TEST_F(PlayerFolder, LinksTheDictionaryWhereverTheGameIsInstalledNow) {
  // An earlier version left a copied dictionary folder, and a link to a game installed elsewhere.
  PlayerWrites("Dictionary/old.dat", "old words");
  ASSERT_EQ(Prepare(), std::nullopt);
  EXPECT_EQ(Played("Dictionary/a.dat"), "words of a");
  EXPECT_FALSE(fs::exists(installed() / "Dictionary/old.dat"));

  const fs::path moved = folder_.Path("opt/orlimond");
  fs::create_directories(moved.parent_path());
  // Moving the installed game leaves the old link pointing nowhere; preparing against the new
  // place links there instead.
  fs::rename(installed(), moved);
  folder_.WriteBytes("opt/orlimond/Dictionary/a.dat", "words of a, moved");
  ASSERT_EQ(play::PreparePlayerFolder(moved, player()), std::nullopt);
  EXPECT_EQ(Played("Dictionary/a.dat"), "words of a, moved");

  // A list of game files that names files inside the linked dictionary (as an earlier version
  // wrote it) never removes them from the installed game.
  folder_.WriteBytes("home/orlimond/.game-files", "Dictionary/a.dat\nDictionary/gone.dat\n");
  ASSERT_EQ(play::PreparePlayerFolder(moved, player()), std::nullopt);
  EXPECT_TRUE(fs::exists(moved / "Dictionary/a.dat"));

  // A game without dictionary data leaves no link behind.
  fs::remove_all(moved / "Dictionary");
  ASSERT_EQ(play::PreparePlayerFolder(moved, player()), std::nullopt);
  // symlink_status tests the link itself, so a link left dangling would still count as existing
  // here.
  EXPECT_FALSE(fs::exists(fs::symlink_status(player() / "Dictionary")));
}

TEST_F(PlayerFolder, KeepsAPlayersFileThatIsALinkWhereverItLeads) {
  // A save slot kept on a disk that is not there now.
  fs::create_directories(player() / "Orlimond/saved");
  // A link in a player's save slot to a place that does not exist.
  fs::create_symlink(folder_.Path("removable/saved1.sav"), player() / "Orlimond/saved/saved1.sav");
  ASSERT_EQ(Prepare(), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(player() / "Orlimond/saved/saved1.sav"));
  // The link is kept, and nothing is created where it leads.
  EXPECT_FALSE(fs::exists(folder_.Path("removable")));
}

TEST_F(PlayerFolder, CopiesOfReadOnlyInstalledFilesAreWritable) {
  // The installed slot is made read-only for everyone; the player's copy must still be writable by
  // its owner.
  fs::permissions(installed() / "Orlimond/saved/saved1.sav", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_EQ(Prepare(), std::nullopt);
  EXPECT_NE(fs::status(player() / "Orlimond/saved/saved1.sav").permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(PlayerFolder, RefusesWhatItCannotDoAndSaysWhere) {
  // No installed game.
  auto problem = play::PreparePlayerFolder(folder_.Path("nowhere"), player());
  ASSERT_TRUE(problem);
  // The message is the given path followed by ': holds no game folder "Orlimond"', and the
  // player's folder is not created.
  EXPECT_EQ(*problem, folder_.Path("nowhere").string() + ": holds no game folder \"Orlimond\"");
  EXPECT_FALSE(fs::exists(player()));

  // A player's folder that is the installed game, or lies inside it, would write it.
  const auto before = InstalledFiles();
  // Three spellings of an overlap: the installed game itself, a folder inside it, and a path whose
  // ".." resolves back to it.
  for (const fs::path& inside : {installed(), installed() / "Orlimond", folder_.Path("usr/share/orlimond/../orlimond")}) {
    problem = play::PreparePlayerFolder(installed(), inside);
    ASSERT_TRUE(problem) << inside;
    EXPECT_NE(problem->find("overlaps the installed game"), std::string::npos) << *problem;
  }
  EXPECT_EQ(InstalledFiles(), before);

  // A player's folder that cannot be made: a file stands in its way.
  folder_.WriteBytes("home/orlimond", "a file");
  problem = Prepare();
  ASSERT_TRUE(problem);
  // The message starts with the path and ": cannot be created", then gives the reason.
  EXPECT_EQ(problem->rfind(player().string() + ": cannot be created", 0), 0u) << *problem;
  EXPECT_EQ(*problem, player().string() + ": cannot be created: " + player().string() + " is a file, not a folder");

  // A place where no folder can be made at all: the system's process information.
  problem = play::PreparePlayerFolder(installed(), "/proc/self/x/orlimond");
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->rfind("/proc/self/x/orlimond: cannot be created: no folder can be made in /proc/self, ", 0), 0u) << *problem;
  EXPECT_NE(problem->find("virtual"), std::string::npos) << *problem;
}

TEST_F(PlayerFolder, TwoStartsAtOnceBothSucceed) {
  // Forty more pictures of 2000 bytes each make the copy long enough for the two starts to
  // overlap, over 30 rounds.
  for (int i = 0; i < 40; ++i) Install("Orlimond/gfx/rooms/room" + std::to_string(i + 10) + ".png", std::string(2000, 'p'));
  for (int round = 0; round < 30; ++round) {
    fs::remove_all(player());
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    // The child prepares, sends any message through the pipe, and leaves by _exit with 1 on
    // failure, so it runs none of the parent's exit handlers.
    if (other == 0) {
      const auto problem = Prepare();
      const std::string message = problem.value_or("");
      const ssize_t ignored = ::write(report[1], message.data(), message.size());
      static_cast<void>(ignored);
      ::_exit(problem ? 1 : 0);
    }
    ::close(report[1]);
    // The parent has closed its write end before this, so the read below ends once the child's end
    // closes.
    const auto problem = Prepare();
    std::string otherProblem(4096, '\0');
    // One read of up to 4096 bytes; a failed read, which returns -1, is clamped to an empty
    // message.
    otherProblem.resize(static_cast<size_t>(std::max<ssize_t>(0, ::read(report[0], otherProblem.data(), otherProblem.size()))));
    ::close(report[0]);
    int status = 0;
    // The child is waited for before any assertion can end the test, so no round leaves it
    // running.
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ASSERT_EQ(problem, std::nullopt) << "round " << round;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ": " << otherProblem;
    // The last picture arrives whole after both starts.
    ASSERT_EQ(Played("Orlimond/gfx/rooms/room49.png"), std::string(2000, 'p'));
  }
}

TEST_F(PlayerFolder, AStartWithNothingToCopyWritesNothing) {
  ASSERT_EQ(Prepare(), std::nullopt);
  PlayerWrites("Orlimond/saved/saved1.sav", "a saved game");
  // The snapshot is taken after the player's save is written, so only what Prepare does can change
  // it.
  const auto before = PlayerEntries();
  // Read-only for a player; as root it stays writable, and the entries show any write.
  for (const auto& entry : fs::recursive_directory_iterator(player())) {
    // Links are skipped because a permission change on a link would change its target.
    if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::remove);
  }
  fs::permissions(player(), fs::perms::owner_write, fs::perm_options::remove);
  // With every entry read-only, preparing must still succeed, which shows that nothing is written
  // when nothing has changed.
  const auto problem = Prepare();
  // Write permission is given back before the checks, so the folder can be written and removed
  // afterwards.
  fs::permissions(player(), fs::perms::owner_write, fs::perm_options::add);
  for (const auto& entry : fs::recursive_directory_iterator(player())) {
    if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
  }
  EXPECT_EQ(problem, std::nullopt);
  EXPECT_EQ(PlayerEntries(), before);
}

TEST_F(PlayerFolder, AFailedListWriteNamesTheCauseAndLeavesNoTemporary) {
  ASSERT_EQ(Prepare(), std::nullopt);
  // Removing an installed file changes the list of game files but gives nothing to copy, so only
  // the list is written.
  Uninstall("Orlimond/gfx/rooms/room01.png");  // the list changes, nothing is copied
  // A disk that takes no more than a few bytes of a file.
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{8, limit.rlim_max};
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto problem = Prepare();
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(problem);
  // The message names .game-files, says it cannot be written, and gives the system's text for
  // EFBIG in parentheses.
  EXPECT_EQ(*problem, (player() / ".game-files").string() + ": cannot be written (" + std::strerror(EFBIG) + ")");
  // No temporary whose name starts with ".game-files." is left in the folder.
  for (const auto& entry : fs::directory_iterator(player())) {
    EXPECT_EQ(entry.path().filename().string().find(".game-files."), std::string::npos) << entry.path();
  }
}

TEST_F(PlayerFolder, NeverWritesThroughALinkInThePlayersFolder) {
  folder_.WriteBytes("outside/victim", "precious");
  folder_.WriteBytes("outside/gfx/rooms/room01.png", "outside picture");
  const fs::path victim = folder_.Path("outside/victim");
  fs::create_directories(player() / "Orlimond/data");
  // Links at the temporary names of this version and of earlier ones, and a linked game folder.
  for (const fs::path& file : {player() / "Orlimond/data/items.dat", player() / ".game-files"}) {
    // TemporaryFileOf gives the temporary name this process would use for the file. Links at that
    // name, and at the name with ".part" added, both lead to the outside file.
    fs::create_symlink(victim, text::TemporaryFileOf(file, ::getpid()));
    fs::create_symlink(victim, fs::path(file.string() + ".part"));
  }
  // The game's gfx folder is a link to pictures outside the player's folder.
  fs::create_directory_symlink(folder_.Path("outside/gfx"), player() / "Orlimond/gfx");

  ASSERT_EQ(Prepare(), std::nullopt);
  EXPECT_EQ(folder_.ReadBytes("outside/victim"), "precious");
  EXPECT_EQ(folder_.ReadBytes("outside/gfx/rooms/room01.png"), "outside picture");
  for (const char* file : {"Orlimond/data/items.dat", ".game-files", "Orlimond/gfx/rooms/room01.png"}) {
    // Each of these ends as a regular file in the player's folder, the links replaced rather than
    // written through.
    EXPECT_EQ(fs::symlink_status(player() / file).type(), fs::file_type::regular) << file;
  }
  // gfx becomes a real folder, and the outside picture keeps its content.
  EXPECT_EQ(fs::symlink_status(player() / "Orlimond/gfx").type(), fs::file_type::directory);
  EXPECT_EQ(Played("Orlimond/data/items.dat"), "items 1");
  EXPECT_EQ(Played("Orlimond/gfx/rooms/room01.png"), "picture");
}

TEST_F(PlayerFolder, TheListNeverRemovesThePlayersFilesOrAnythingOutside) {
  ASSERT_EQ(Prepare(), std::nullopt);
  // Player files, and one file beside the player's folder, that no entry in the list may remove.
  const std::map<std::string, std::string> kept{{"home/orlimond/Orlimond/saved/saved1.sav", "a saved game"},
                                                {"home/orlimond/Orlimond/data/quicksave.dat", "quick save"},
                                                {"home/orlimond/Orlimond/data/ini.dat", "the player's settings"},
                                                {"home/orlimond/Lexora/Lessons/Mine.txt", "lesson"},
                                                {"home/outside", "outside"}};
  const std::string absolute = folder_.Path("home/outside").string();
  // Other spellings of player files (doubled slashes, ".", "..", a trailing slash, capitals) and
  // paths that lead out of the folder (relative, absolute, and a system path).
  const std::vector<std::string> entries{
      "Orlimond//saved/saved1.sav", "Orlimond/data/./quicksave.dat", "Orlimond/saved/../data/quicksave.dat",
      "./Orlimond/data/ini.dat",    "Orlimond/saved/saved1.sav/",    "orlimond/SAVED/saved1.sav",
      "ORLIMOND/data/QUICKSAVE.DAT", "Lexora//Lessons/Mine.txt",     "Lexora/Lessons/./Mine.txt",
      "../outside",                 "Orlimond/../../outside",        absolute,
      "/etc/x"};
  for (const std::string& entry : entries) {
    // The kept files are written again in every round, so a removal in one round cannot hide one
    // in another.
    for (const auto& [file, bytes] : kept) folder_.WriteBytes(file, bytes);
    // The list holds just this entry.
    folder_.WriteBytes("home/orlimond/.game-files", entry + "\n");
    ASSERT_EQ(Prepare(), std::nullopt) << entry;
    for (const auto& [file, bytes] : kept) {
      EXPECT_TRUE(fs::exists(folder_.Path(file))) << "the entry " << entry << " removed " << file;
    }
  }
}

}  // namespace
}  // namespace orlimond
