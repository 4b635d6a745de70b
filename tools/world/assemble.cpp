/*
 * Builds a target game tree from a source tree. AssembleGame walks every regular file and skips
 * player files that already exist. It copies non-text files directly. It passes text files through
 * AssembleText, which converts them line by line to the code page and scrambles the world list
 * files, and then writes the result atomically. A single problems vector is passed down through
 * all of these, so one failing file is recorded and the walk goes on with the rest.
 */
#include "assemble.h"

#include <system_error>

#include "world/list_file.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/text_file.h"

namespace orlimond::tools {
namespace {

// The extension is compared in lower case, so ".DAT" counts as well.
bool IsTextFile(const std::filesystem::path& path) {
  const std::string extension = text::ToLower(path.extension().string());
  return extension == ".dat" || extension == ".sav" || extension == ".txt";
}

// `relative` is a path inside the game folder ("data/items.dat"); the list files are named from
// the working folder ("Orlimond/data/items.dat"). A source given as the working folder works too.
bool IsWorldListFile(const std::filesystem::path& relative) {
  // generic_string uses '/' on every platform, so the comparison with the listed names does not
  // depend on the separator.
  const std::string name = text::ToLower(relative.generic_string());
  for (const auto* format : {&world::kItemsFile, &world::kRoomsFile, &world::kCommandsFile,
                             &world::kBeforeCommandsFile}) {
    const std::string listed = text::ToLower(format->name);
    if (name == listed || "orlimond/" + name == listed) return true;
  }
  return false;
}

// Source lines end at LF (a CR before it is dropped) and are converted to the code page.
std::vector<std::string> SourceLines(const std::filesystem::path& relative, const std::string& utf8,
                                     std::vector<std::string>& problems) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final LF adds no empty line, because start then reaches the end: "a\nb\n" gives two lines.
  while (start < utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    std::string line = utf8.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string converted = text::FromUtf8(line);
    // A character the code page lacks does not survive the round trip back to UTF-8, which is how
    // it is detected; lines.size() + 1 is the 1-based number of this line.
    if (text::ToUtf8(converted) != line) {
      problems.push_back(relative.generic_string() + ", line " + std::to_string(lines.size() + 1) +
                         ": holds characters that Windows-1250 does not have");
    }
    lines.push_back(std::move(converted));
    start = end + 1;
  }
  return lines;
}

std::string AssembleText(const std::filesystem::path& relative, const std::string& utf8,
                         std::vector<std::string>& problems) {
  std::vector<std::string> lines = SourceLines(relative, utf8, problems);
  if (IsWorldListFile(relative) && !lines.empty()) {
    lines[0] = "encrypted";
    for (size_t i = 1; i < lines.size(); ++i) {
      if (!world::CanScramble(lines[i])) {
        problems.push_back(relative.generic_string() + ", line " + std::to_string(i + 1) +
                           ": holds a control character that scrambling would turn into a line end");
      }
      lines[i] = world::ScrambleLine(lines[i]);
    }
  }
  return text::JoinLines(lines);
}

// Files the player's game writes: made once, never replaced by a later build.
bool IsPlayerFile(const std::filesystem::path& relative) {
  const std::string name = text::ToLower(relative.generic_string());
  return name.rfind("saved/", 0) == 0 || name == "data/ini.dat";
}

}  // namespace

std::vector<std::string> AssembleGame(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::vector<std::string> problems;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const auto relative = std::filesystem::relative(it->path(), source);
    const auto destination = target / relative;
    std::filesystem::create_directories(destination.parent_path());
    // The destination folder has already been created at this point, even when the file itself is
    // skipped.
    if (IsPlayerFile(relative) && std::filesystem::exists(destination)) continue;
    if (!IsTextFile(relative)) {
      // update_existing copies only when the source is newer. The error object is the same one the
      // iterator uses, so it must be cleared, or the loop would end at this file.
      std::filesystem::copy_file(it->path(), destination, std::filesystem::copy_options::update_existing, error);
      if (error) problems.push_back(relative.generic_string() + ": cannot be copied: " + error.message());
      error.clear();
      continue;
    }
    const auto content = text::ReadFileBytes(it->path());
    if (!content) {
      problems.push_back(relative.generic_string() + ": cannot be read");
      continue;
    }
    // Problems found by AssembleText are recorded, yet the file is still written.
    if (!text::WriteFileAtomically(destination, AssembleText(relative, *content, problems))) {
      problems.push_back(relative.generic_string() + ": cannot be written");
    }
  }
  // Only an iteration error can remain here, since copy errors are cleared inside the loop.
  if (error) problems.push_back(source.string() + ": " + error.message());
  return problems;
}

}  // namespace orlimond::tools
