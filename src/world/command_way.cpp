/*
 * Reads a room line's "wbc:" value into two-digit room numbers and a command, and checks that
 * value against the world's rooms. ReadCommandWay is the one parser. CommandWayProblems uses it to
 * report a bad form or bad rooms. CommandWayNow uses it during play and keeps only the rooms that
 * the room's directions do not already reach.
 */
#include "world/command_way.h"

#include <algorithm>

#include "world/tagged_line.h"

namespace orlimond::world {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<CommandWay> ReadCommandWay(std::string_view value) {
  const size_t blank = value.find(' ');
  // The blank must follow an even, nonzero count of digits. In "0712 press the button" the blank
  // is at 4, which gives two rooms; a value with no blank, or an odd digit count, is rejected.
  if (blank == std::string_view::npos || blank == 0 || blank % 2 != 0) return std::nullopt;
  CommandWay way;
  for (size_t at = 0; at < blank; at += 2) {
    if (!IsDigit(value[at]) || !IsDigit(value[at + 1])) return std::nullopt;
    // Each pair is read as tens and units, so "32" gives 3 × 10 + 2 = 32, and "07" gives 7.
    way.rooms.push_back((value[at] - '0') * 10 + (value[at + 1] - '0'));
  }
  // Extra blanks before the command are skipped. A value that has only blanks after the digits has
  // no command and fails.
  const size_t start = value.find_first_not_of(' ', blank);
  if (start == std::string_view::npos) return std::nullopt;
  way.command = std::string(value.substr(start));
  return way;
}

std::vector<std::string> CommandWayProblems(std::string_view line, int roomNumber, int roomCount) {
  if (!HasTagText(line, kCommandWayTag)) return {};
  const auto way = ReadCommandWay(TagValue(line, kCommandWayTag));
  if (!way) {
    // When the form is wrong, this is the only problem reported, and the rooms are not checked.
    return {"\"wbc:\" is not rooms of two digits each, a blank and a command, as in \"wbc:0712 press the button\""};
  }
  std::vector<std::string> problems;
  for (int room : way->rooms) {
    // "00" is caught here, since room numbers start at 1.
    if (room < 1 || room > roomCount) {
      problems.push_back("\"wbc:\" leads to room " + std::to_string(room) + ", but the world has " +
                         std::to_string(roomCount) + " rooms");
    } else if (room == roomNumber) {
      problems.push_back("\"wbc:\" leads to the room itself");
    }
  }
  return problems;
}

CommandWay CommandWayNow(const GameState& state, int room, const std::vector<int>& openRooms) {
  if (!state.IsRoom(room)) return {};
  std::string_view line = state.RoomLine(room);
  if (!HasTagText(line, kCommandWayTag)) return {};
  auto way = ReadCommandWay(TagValue(line, kCommandWayTag));
  if (!way) return {};
  // Rooms outside the world, and rooms that some direction already leads to, are dropped, keeping
  // the line's order.
  std::erase_if(way->rooms, [&](int to) {
    return !state.IsRoom(to) || std::find(openRooms.begin(), openRooms.end(), to) != openRooms.end();
  });
  if (way->rooms.empty()) return {};
  return *way;
}

}  // namespace orlimond::world
