#pragma once
// What a turn did, as the core saw it happen: the front ends show it and need not work it out
// from the state.

#include <string>
#include <vector>

#include "world/game_state.h"
#include "world/host.h"

namespace orlimond::play {

struct TurnOutcome {
  // The replies recorded by the turn, oldest first, as the history now holds them.
  std::vector<world::HistoryEntry> replies;
  // Text that the turn added to the latest reply of an earlier turn, when it recorded none.
  std::string addedToReply;
  std::vector<world::Window> windows;  // asked for, in order; the front end opens them after the turn
  bool victory = false;                // the game is won: the victory screen is due
  bool movedRoom = false;              // the player is in another room
  bool roomChanged = false;            // the room changed in a way worth showing it again
  bool askedForRoom = false;           // the line was empty, or a sentence of it looked around
  int scoreChange = 0;
  // The command a "Did you mean …?" reply offers (code page), or empty; Enter alone or "yes" as
  // the next line runs it.
  std::string suggestion;

  // Whether the turn recorded a reply (and so can be taken back).
  bool recorded() const { return !replies.empty(); }
};

}  // namespace orlimond::play
