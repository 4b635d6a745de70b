#pragma once
// A game in progress: the world as loaded, shared and never changed, and the play state
// beside it. The room's view (its text, exits and words) is no part of it: it is composed
// from the two when asked (world/room_description.h).

#include <memory>
#include <string>

#include "world/play_state.h"
#include "world/world.h"

namespace orlimond::world {

struct GameState : PlayState {
  GameState() : world(std::make_shared<World>()) {}

  std::shared_ptr<const World> world;

  PlayState& play() { return *this; }
  const PlayState& play() const { return *this; }

  int ItemCount() const { return world->ItemCount(); }
  int RoomCount() const { return world->RoomCount(); }
  bool IsItem(int item) const { return world->IsItem(item); }
  bool IsRoom(int room) const { return world->IsRoom(room); }
  std::string_view RoomLine(int room) const { return world->RoomLine(room); }
  std::string_view ItemLine(int item) const { return world->ItemLine(item); }

  // Building a world (the loader, tests): a line added to the world with its play values.
  void AddItem(std::string line, ItemState state = {});
  void AddRoom(std::string line, RoomState state = {});
  // The world to change while it is being built; a world shared with another game is copied
  // first. Every world is made as a mutable World and only handed on as const.
  World& EditWorld();
};

}  // namespace orlimond::world
