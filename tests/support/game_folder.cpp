/*
 * Gives each test its own folder under the system temporary directory, laid out with the game's
 * data and saved subfolders, and deletes it again on destruction. Write converts UTF-8 lines to
 * the code page with CR LF and hands them to WriteBytes, which creates any missing folders and
 * writes the bytes exactly. WriteWorld uses Write to lay out the five data files of a small world.
 */
#include "support/game_folder.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "text/code_page.h"
#include "text/text_file.h"

namespace orlimond::testing {

GameFolder::GameFolder() {
  static std::atomic<int> counter{0};
  // The process number keeps parallel test processes apart, and the shared counter keeps folders
  // within one process apart.
  root_ = std::filesystem::temp_directory_path() /
          ("orlimond-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears anything left under the same name by an earlier process that had this number.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_ / "Orlimond" / "data");
  std::filesystem::create_directories(root_ / "Orlimond" / "saved");
}

GameFolder::~GameFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(root_, ignored);
}

void GameFolder::Write(const std::string& relative, const std::vector<std::string>& utf8Lines) const {
  std::string content;
  for (const auto& line : utf8Lines) content += text::FromUtf8(line) + "\r\n";
  WriteBytes(relative, content);
}

void GameFolder::WriteBytes(const std::string& relative, const std::string& bytes) const {
  const auto path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // A failed write throws instead of letting the test go on with a missing file.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string GameFolder::ReadBytes(const std::string& relative) const {
  // An unreadable file reads as "<missing>", so comparing it with real save bytes fails visibly.
  return text::ReadFileBytes(root_ / relative).value_or("<missing>");
}

void GameFolder::WriteWorld(const std::vector<std::string>& items, const std::vector<std::string>& rooms,
                            const std::vector<std::string>& commands, const std::vector<std::string>& automatic) const {
  auto list = [](const std::vector<std::string>& records, const std::string& terminator) {
    // Each data file starts with the line "plain", then the records, then the terminator passed
    // in.
    std::vector<std::string> lines{"plain"};
    lines.insert(lines.end(), records.begin(), records.end());
    lines.push_back(terminator);
    return lines;
  };
  Write("Orlimond/data/items.dat", list(items, "itm:00"));
  Write("Orlimond/data/rooms.dat", list(rooms, "rm:00"));
  Write("Orlimond/data/commands.dat", list(commands, "!end"));
  Write("Orlimond/data/beforecom.dat", list(automatic, "!end"));
  Write("Orlimond/data/ini.dat", {"0", "No", " 1 ", "0", "0"});
}

}  // namespace orlimond::testing
