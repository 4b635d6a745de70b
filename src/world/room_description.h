#pragma once
// The current room: what looking at it changes in play (NoticeRoom), and its view, composed
// from the world and the play state when asked (ComposeView), which changes nothing.

#include <array>
#include <string>

#include "world/command_way.h"
#include "world/game_state.h"

namespace orlimond::world {

inline constexpr int kLastRoomPicture = 69;

// The ways out of the current room as the world and the play state give them now: exits 1 to
// 13 (entry 0 unused; 13 is the way back through "in" or "out") and the word of each
// ("north", or "back north" for the way to the previous room).
struct RoomExits {
  std::array<int, kExitCount + 1> rooms{};
  std::array<std::string, kExitCount + 1> words;
  // The rooms a command takes the player to that no direction reaches now (see CommandWayNow).
  CommandWay byCommand;
};

// The room as the game screen shows it.
struct RoomView {
  std::string text;  // the composed markup
  RoomExits exits;
  std::string exitsSentence;
  std::string itemsSentence;
  int showExits = 0;
};

// What looking at the room changes: the room is entered, its region taken, and the items
// listed are noticed (the first listing of an item may score). Throws CriticalError when the
// current room has no line.
void NoticeRoom(GameState& state);

// The view of the current room; empty for a room number that is no room.
RoomView ComposeView(const GameState& state);

RoomExits CurrentExits(const GameState& state);

// The ways out of any room with the alternative exits (ae1 … ae3, as altExits numbers them)
// that the rules choose for it; empty for a number that is no room.
RoomExits ExitsOfRoom(const GameState& state, int room, int altExits);

// The room's name ("nme:" of its line); empty for a number that is no room.
std::string RoomName(const GameState& state, int room);

// The current room's text before anything is added to it: the main description, or the text
// for a room entered again ("rbt:"), or the alternative the automatic rules chose.
std::string DescriptionText(const GameState& state);

// The dark picture in the dark, otherwise the current room's picture.
void ShowRoomPicture(GameState& state);

// The direction word of exit k (1 … 13) before any "back ".
const char* DirectionWord(int exit);

}  // namespace orlimond::world
