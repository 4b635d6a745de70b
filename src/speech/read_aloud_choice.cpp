/*
 * Chooses, at each press of the read-aloud key, between the latest reply and the room description,
 * remembering the room, turn and choice of the last call; the starting values of -1 make the first
 * call count as entering a room.
 */
#include "speech/read_aloud_choice.h"
#include "world/room_description.h"

#include "world/markup.h"

namespace orlimond::speech {
namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \n") == std::string::npos; }

}  // namespace

std::string ReadAloudChoice::Next(const world::GameState& state) {
  const std::string reply = world::PlainText(state.history[0].reply, false, "\n");
  if (state.currentRoom != room_) {
    room_ = state.currentRoom;
    turns_ = state.turns;
    reply_ = false;
  } else if (state.turns != turns_) {
    turns_ = state.turns;
    // A blank reply keeps the description; a second press within the same turn repeats the last
    // choice.
    reply_ = !Blank(reply);
  }
  return reply_ ? reply : world::PlainText(world::ComposeView(state).text, true, "\n");
}

}  // namespace orlimond::speech
