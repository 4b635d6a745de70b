#include "world/game_state.h"

namespace orlimond::world {
namespace {
const std::string kNoLine;
}

const std::string& GameState::RoomLine(int room) const { return IsRoom(room) ? rooms[static_cast<size_t>(room)].line : kNoLine; }

const std::string& GameState::ItemLine(int item) const { return IsItem(item) ? items[static_cast<size_t>(item)].line : kNoLine; }

}  // namespace orlimond::world
