#pragma once
// A way out of a room that a command takes, not a direction: a lift's button joins the floors
// it stops at. The room line gives it as "wbc:" with the rooms' two-digit numbers, a blank
// and the command, "wbc:3235 press the button/".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/game_state.h"

namespace orlimond::world {

inline constexpr std::string_view kCommandWayTag = "wbc:";

struct CommandWay {
  std::string command;     // as the player types it, in the game's code page
  std::vector<int> rooms;  // in the order the line gives them
  bool operator==(const CommandWay&) const = default;
};

// The way the value of "wbc:" gives; nothing when it is not rooms, a blank and a command.
std::optional<CommandWay> ReadCommandWay(std::string_view value);

// What is wrong with the room line's "wbc:": its form, or a room it names that is no room of
// 1 … roomCount or the room itself. Nothing when the line has no "wbc:".
std::vector<std::string> CommandWayProblems(std::string_view line, int roomNumber, int roomCount);

// The room's command way now: the rooms of its "wbc:" that none of `openRooms` (the rooms its
// directions lead to now) is already. Empty when the line has none or every room is open.
CommandWay CommandWayNow(const GameState& state, int room, const std::vector<int>& openRooms);

}  // namespace orlimond::world
