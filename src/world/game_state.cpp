/*
 * Looks up world lines, giving an empty view for numbers the world rejects. New lines go into a
 * world copied on write, so games sharing the old world never see the change.
 */
#include "world/game_state.h"

namespace orlimond::world {
std::string_view World::RoomLine(int room) const { return IsRoom(room) ? roomLines[static_cast<size_t>(room)] : ""; }

std::string_view World::ItemLine(int item) const { return IsItem(item) ? itemLines[static_cast<size_t>(item)] : ""; }

World& GameState::EditWorld() {
  // A use_count of 1 means only this game holds the world. Otherwise a private copy is made before
  // const is cast away.
  if (world.use_count() != 1) world = std::make_shared<World>(*world);
  return const_cast<World&>(*world);
}

void GameState::AddItem(std::string line, ItemState state) {
  EditWorld().itemLines.push_back(std::move(line));
  items.push_back(state);
}

void GameState::AddRoom(std::string line, RoomState state) {
  EditWorld().roomLines.push_back(std::move(line));
  rooms.push_back(std::move(state));
}

}  // namespace orlimond::world
