// orlimond-text: the terminal game, and one-off dictionary look-ups.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "dictionary/lookup_json.h"
#include "play/leftover_files.h"
#include "play/player_folder.h"
#include "terminal_play.h"
#include "text/code_page.h"
#include "wrapped_text.h"

namespace {

constexpr const char* kUsage =
    "usage: orlimond-text [--root DIR] [--json]\n"
    "       orlimond-text [--root DIR] --lookup en|cz TEXT [--story [--sentence TEXT]]\n"
    "       orlimond-text [--root DIR] --export-anki FILE\n"
    "       orlimond-text --help | --version\n"
    "  --root DIR   the folder that holds the game folder Orlimond (default: your own game folder)\n"
    "  --json       one JSON object per line of input, for tools and tests\n"
    "  --lookup     look TEXT up in the English or the Czech-English dictionary and print JSON\n"
    "  --story      look it up as a word of the game's text: the game's sense first\n"
    "  --sentence   the sentence of the game's text the word stands in\n"
    "  --export-anki  write the words kept for review as an Anki deck FILE (.apkg) and a text file\n"
    "               beside it (.txt) for Anki's text import\n";

// Shows where the player's folder and the installed game are, with a placeholder when either path
// is empty.
void PrintHelp(const std::filesystem::path& installed, const std::filesystem::path& player) {
  std::cout << kUsage << "\nWithout --root you play in your own game folder, which keeps your saved games, notes,\n"
            << "settings, lessons and log:\n  " << (player.empty() ? "(none: HOME is not set)" : player.string()) << "\n"
            << "It is made on the first start from the installed game, whose files are never written:\n  "
            << (installed.empty() ? "(none found beside this program)" : installed.string()) << "\n";
}

// The player's own game folder, made or refreshed from the installed game; empty on failure,
// which is reported.
std::filesystem::path PreparedPlayerFolder(const std::filesystem::path& installed, const std::filesystem::path& player) {
  if (installed.empty()) {
    std::cerr << "orlimond-text: no installed game found beside this program; name a game with --root DIR\n";
    return {};
  }
  if (player.empty()) {
    std::cerr << "orlimond-text: neither XDG_DATA_HOME nor HOME names a place for your game folder; name one with --root DIR\n";
    return {};
  }
  // An engaged result is the problem that stopped the folder from being made or refreshed.
  if (const auto problem = orlimond::play::PreparePlayerFolder(installed, player)) {
    std::cerr << "orlimond-text: " << *problem << "\n"
              << "orlimond-text: XDG_DATA_HOME (else HOME) sets where your game folder is; choose another place there, "
                 "or name a game with --root DIR\n";
    return {};
  }
  return player;
}

// The deck is written by a program of its own: beside this one in a build, in the helpers'
// folder once installed.
std::filesystem::path DeckProgram() {
  // Looks beside the running program first, else in the helpers' folder reached by the built-in
  // relative path, normalised.
  const std::filesystem::path folder = orlimond::play::RunningProgramFolder();
  if (std::filesystem::exists(folder / "orlimond-deck")) return folder / "orlimond-deck";
  return (folder / ORLIMOND_HELPERS_FROM_PROGRAM / "orlimond-deck").lexically_normal();
}

// execv replaces this process with the deck writer, whose exit status becomes the run's. It
// returns only on failure, where errno tells why and this returns 1.
int ExportAnki(const std::filesystem::path& root, const std::filesystem::path& file) {
  const std::filesystem::path program = DeckProgram();
  const std::string rootText = root.string();
  const std::string fileText = file.string();
  // A null-terminated argv: the program's name, then --root with its folder, then the deck file.
  const char* arguments[] = {"orlimond-deck", "--root", rootText.c_str(), fileText.c_str(), nullptr};
  ::execv(program.c_str(), const_cast<char* const*>(arguments));
  std::cerr << "orlimond-text: the deck writer " << program.string() << " could not be started: " << std::strerror(errno)
            << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orlimond;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Nothing here reads or writes through C's stdio: the streams keep buffers of their own, which
  // also tells the game when lines were typed ahead.
  std::ios::sync_with_stdio(false);
  apps::PlayOptions options;
  std::string lookupLanguage;
  std::string lookupText;
  bool story = false;
  std::string sentence;
  std::filesystem::path ankiFile;
  bool rootGiven = false;
  // Worked out before the arguments are read, so --help can show both folders.
  const std::filesystem::path installed = play::InstalledGameFolder(play::RunningProgramFolder());
  const std::filesystem::path player = play::DefaultPlayerFolder();
  // Each option is handled when met. --help and --version end the run at once, so "--help --bogus"
  // prints help and exits 0, while "--bogus --help" exits 2. An option short of its value, or
  // --lookup with a language other than en or cz, falls to the usage message. Repeated options
  // keep the last value.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--root" && i + 1 < args.size()) {
      options.root = args[++i];
      rootGiven = true;
    } else if (args[i] == "--help") {
      PrintHelp(installed, player);
      return 0;
    } else if (args[i] == "--version") {
      std::cout << "orlimond-text " << ORLIMOND_VERSION << "\n";
      return 0;
    } else if (args[i] == "--json") {
      options.json = true;
    } else if (args[i] == "--lookup" && i + 2 < args.size() && (args[i + 1] == "en" || args[i + 1] == "cz")) {
      lookupLanguage = args[++i];
      lookupText = args[++i];
    } else if (args[i] == "--story") {
      story = true;
    } else if (args[i] == "--sentence" && i + 1 < args.size()) {
      story = true;
      // --sentence implies --story. The sentence is converted to the code page, like the looked-up
      // text.
      sentence = text::FromUtf8(args[++i]);
    } else if (args[i] == "--export-anki" && i + 1 < args.size()) {
      ankiFile = args[++i];
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  // Look-ups only read, so they use the installed game as it is.
  if (!rootGiven && !lookupLanguage.empty() && !installed.empty()) options.root = installed;
  // Play and export need the player's folder, made or refreshed here; its failure has already been
  // reported.
  if (!rootGiven && lookupLanguage.empty()) {
    options.root = PreparedPlayerFolder(installed, player);
    if (options.root.empty()) return 1;
  }
  // This is checked after the folder is prepared, so "--story" alone may create the player folder
  // before the usage error.
  if (story && lookupLanguage.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  if (!lookupLanguage.empty()) {
    // --story without --sentence still passes a sentence, an empty one.
    const dictionary::StorySentence inStory = story ? dictionary::StorySentence(sentence) : std::nullopt;
    std::cout << dictionary::LookupJson(options.root, lookupLanguage == "cz", text::FromUtf8(lookupText), inStory) << "\n";
    return 0;
  }
  // Export wins over play when both are asked for, and --json then has no effect.
  if (!ankiFile.empty()) return ExportAnki(options.root, ankiFile);
  // Leftover temporary files are removed only before play.
  play::RemoveLeftoverTemporaries(options.root);
  return apps::Play(options);
}
