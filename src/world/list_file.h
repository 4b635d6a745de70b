#pragma once
// World list files: a header line ("encrypted" for a scrambled file), records, and a
// terminator line; optional "*" comment lines.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/load_error.h"

namespace orlimond::world {

struct ListFileFormat {
  std::string_view name;        // relative path, for messages and lookup: "Orlimond/data/items.dat"
  std::string_view terminator;  // "itm:00"
  int capacity = 0;
  bool allowComments = false;
};

inline constexpr ListFileFormat kItemsFile{"Orlimond/data/items.dat", "itm:00", 400, false};
inline constexpr ListFileFormat kRoomsFile{"Orlimond/data/rooms.dat", "rm:00", 99, false};
inline constexpr ListFileFormat kCommandsFile{"Orlimond/data/commands.dat", "!end", 4001, true};
inline constexpr ListFileFormat kBeforeCommandsFile{"Orlimond/data/beforecom.dat", "!end", 801, true};

struct ListFile {
  bool scrambled = false;
  std::vector<std::string> records;
  std::vector<int> recordLines;  // the file line number of each record
  int terminatorLine = 0;
};

struct ListFileResult {
  std::optional<ListFile> file;
  LoadError error;
};

// Reads the records of a list file's lines (the header included).
ListFileResult ParseListFile(const std::vector<std::string>& lines, const ListFileFormat& format);

// Reads the list file `format.name` under the working folder `root`.
ListFileResult ReadListFile(const std::filesystem::path& root, const ListFileFormat& format);

// Lowers every character's code by the offset of its position in the line's cycle.
std::string UnscrambleLine(std::string_view line);

// The inverse of UnscrambleLine: what writes scrambled world files.
std::string ScrambleLine(std::string_view line);

// Whether a line survives scrambling as one line (no character turns into a line end).
bool CanScramble(std::string_view line);

}  // namespace orlimond::world
