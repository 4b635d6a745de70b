/*
 * Checks world list lines and files, returning readable messages rather than stopping at the
 * first. The line checks report missing required tags, values without a closing "/", a wrong room
 * head, and references to rooms past the world's count. CheckWorldFiles reads the four list files
 * and runs the line checks on every item and room record, with each record's line in its file. It
 * gathers every read error and problem into one list, while the loader uses only the tag and head
 * checks.
 */
#include "world/world_check.h"

#include <array>
#include <cctype>

#include "world/command_way.h"
#include "world/tagged_line.h"
#include "text/letter_case.h"

namespace orlimond::world {
namespace {

// The problems of a line's tags, found in one pass: the first `required` tags must be there,
// and every tag that is there needs a "/" after it to close its value.
template <size_t N>
void CheckTags(std::string_view line, const std::array<std::string_view, N>& tags, size_t required,
               std::vector<std::string>& problems) {
  std::array<size_t, N> places;
  FindFirstTags(line, tags, places);
  // One slash anywhere after a tag counts as closing it, so the line's last slash settles every
  // tag at once. With "nme:Hall" and no "/" after it, places[t] + 4 lies past lastSlash and the
  // value is reported open.
  const size_t lastSlash = line.rfind('/');
  for (size_t t = 0; t < N; ++t) {
    const std::string_view tag = tags[t];
    if (places[t] == std::string_view::npos) {
      if (t < required) problems.push_back("the required tag \"" + std::string(tag) + "\" is missing");
    } else if (lastSlash == std::string_view::npos || lastSlash < places[t] + tag.size()) {
      problems.push_back("the value of \"" + std::string(tag) + "\" is not closed by \"/\"");
    }
  }
}

// Required tags first, then optional ones, in the order the problems are reported.
constexpr std::array<std::string_view, 6> kItemTags{"nm1:", "nm3:", "loc:", "nm2:", "exm:", "gtl:"};
constexpr std::array<std::string_view, 13> kRoomTags{"nme:", "exs:", "shw:", "rbt:", "at1:", "at2:", "at3:",
                                                      "at4:", "ae1:", "ae2:", "ae3:", "rgr:", "wbc:"};
// The first three of either list are required: nm1:, nm3: and loc: for items, and nme:, exs: and
// shw: for rooms.
constexpr size_t kRequiredTags = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void CheckExits(std::string_view line, std::string_view tag, int roomCount, std::vector<std::string>& problems) {
  if (!HasTagText(line, tag)) return;
  const std::string exits = TagValue(line, tag);
  const std::string name(tag);
  // The value holds twelve directions of two digits each, in the order of kDirections. A wrong
  // length is reported once, and then no digit is read.
  if (exits.size() != 24) {
    problems.push_back("\"" + name + "\" holds " + std::to_string(exits.size()) + " characters, not 24 digits");
    return;
  }
  static constexpr std::array<const char*, 12> kDirections{"north", "south",     "east",      "west",      "up", "down",
                                                           "northeast", "northwest", "southeast", "southwest", "in", "out"};
  for (size_t k = 0; k < 12; ++k) {
    const char high = exits[2 * k];
    const char low = exits[2 * k + 1];
    if (!IsDigit(high) || !IsDigit(low)) {
      problems.push_back("\"" + name + "\" " + kDirections[k] + " is not two digits");
      continue;
    }
    // Two digits give the room, so "02" in the north place leads to room 2. A 00 is never
    // reported; only numbers above roomCount are.
    const int room = (high - '0') * 10 + (low - '0');
    if (room > roomCount) {
      problems.push_back("\"" + name + "\" " + kDirections[k] + " leads to room " + std::to_string(room) +
                         ", but the world has " + std::to_string(roomCount) + " rooms");
    }
  }
}

}  // namespace

std::vector<std::string> ItemLineProblems(std::string_view line) {
  std::vector<std::string> problems;
  CheckTags(line, kItemTags, kRequiredTags, problems);
  return problems;
}

std::vector<std::string> RoomLineProblems(std::string_view line, int roomNumber) {
  std::vector<std::string> problems;
  // "rm:", two digits and five more characters fill the first ten, so the description starts at
  // index 10, as in "rm:01-----A hall.".
  if (line.size() < 10 || !text::StartsWithIgnoringCase(line, "rm:")) {
    problems.push_back("a room line must begin with \"rm:\", two digits and five more characters");
    return problems;
  }
  const std::string digits(line.substr(3, 2));
  // stoi runs only after both characters are known to be digits, so it cannot throw here.
  if (!IsDigit(digits[0]) || !IsDigit(digits[1]) || std::stoi(digits) != roomNumber) {
    char expected[3];
    // Only the last two digits of roomNumber fit the head, so room 7 expects "07".
    expected[0] = static_cast<char>('0' + roomNumber / 10 % 10);
    expected[1] = static_cast<char>('0' + roomNumber % 10);
    expected[2] = '\0';
    problems.push_back("the room number reads \"" + digits + "\", but this is room " + expected);
  }
  if (line.find('/', 10) == std::string_view::npos) problems.push_back("the description is not closed by \"/\"");
  CheckTags(line, kRoomTags, kRequiredTags, problems);
  return problems;
}

std::vector<std::string> RoomExitProblems(std::string_view line, int roomCount) {
  std::vector<std::string> problems;
  for (std::string_view tag : {"exs:", "ae1:", "ae2:", "ae3:"}) CheckExits(line, tag, roomCount, problems);
  return problems;
}

std::vector<std::string> ItemReferenceProblems(std::string_view line, int roomCount) {
  std::vector<std::string> problems;
  if (HasTagText(line, "gtl:")) {
    // TagNumber gives 0 when the value has no digits, so such a "gtl:" is reported as leading to
    // room 0.
    const int room = TagNumber(line, "gtl:");
    if (room < 1 || room > roomCount) {
      problems.push_back("\"gtl:\" leads to room " + std::to_string(room) + ", but the world has " +
                         std::to_string(roomCount) + " rooms");
    }
  }
  return problems;
}

}  // namespace orlimond::world

#include "world/list_file.h"
#include "world/game_state.h"

namespace orlimond::world {
namespace {

// Every message of one record carries the file's name and the record's line in that file.
void AddProblems(std::vector<LoadError>& errors, const ListFileFormat& format, int line,
                 const std::vector<std::string>& problems) {
  for (const auto& problem : problems) errors.push_back({std::string(format.name), line, problem});
}

void CheckLineEnd(std::vector<LoadError>& errors, const ListFileFormat& format, const ListFile& file) {
  for (size_t i = 0; i < file.records.size(); ++i) {
    const std::string& record = file.records[i];
    // Each record must end with the "/" that closes its last value; an empty record fails too.
    if (record.empty() || record.back() != '/') {
      errors.push_back({std::string(format.name), file.recordLines[i], "the last value is not closed by \"/\""});
    }
  }
}

}  // namespace

std::vector<LoadError> CheckWorldFiles(const std::filesystem::path& root) {
  std::vector<LoadError> errors;
  std::optional<ListFile> files[4];
  const ListFileFormat* formats[4] = {&kItemsFile, &kRoomsFile, &kCommandsFile, &kBeforeCommandsFile};
  // Unlike LoadWorld, a file that cannot be read is recorded and the other files are still
  // checked.
  for (int i = 0; i < 4; ++i) {
    auto read = ReadListFile(root, *formats[i]);
    if (read.file) {
      files[i] = std::move(read.file);
    } else {
      errors.push_back(read.error);
    }
  }
  // Without a readable rooms file, references are checked against kMaxRooms so they are still
  // bounded.
  const int roomCount = files[1] ? static_cast<int>(files[1]->records.size()) : kMaxRooms;
  if (files[0]) {
    for (size_t i = 0; i < files[0]->records.size(); ++i) {
      const std::string& line = files[0]->records[i];
      AddProblems(errors, kItemsFile, files[0]->recordLines[i], ItemLineProblems(line));
      AddProblems(errors, kItemsFile, files[0]->recordLines[i], ItemReferenceProblems(line, roomCount));
    }
    CheckLineEnd(errors, kItemsFile, *files[0]);
  }
  if (files[1]) {
    for (size_t i = 0; i < files[1]->records.size(); ++i) {
      const std::string& line = files[1]->records[i];
      // Room numbers come from the record's position: the first record is room 1.
      AddProblems(errors, kRoomsFile, files[1]->recordLines[i], RoomLineProblems(line, static_cast<int>(i) + 1));
      AddProblems(errors, kRoomsFile, files[1]->recordLines[i], RoomExitProblems(line, roomCount));
      AddProblems(errors, kRoomsFile, files[1]->recordLines[i], CommandWayProblems(line, static_cast<int>(i) + 1, roomCount));
    }
    CheckLineEnd(errors, kRoomsFile, *files[1]);
  }
  return errors;
}

}  // namespace orlimond::world
