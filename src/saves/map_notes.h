#pragma once
// What the map window holds while it is open: the game's saved values, the room lines, and the
// player's notes per room. Edited notes are written to the quick save and the notes file, and
// the game takes them from the session when the player returns.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/load_error.h"
#include "world/room_description.h"
#include "saves/map_geometry.h"
#include "saves/save_file.h"

namespace orlimond::saves {

// The most characters a note holds, as stored (a line break counts as CR LF).
inline constexpr size_t kNoteLimit = 500;

// Whether the notes box may hold this code-page text (line breaks as CR LF): at most
// kNoteLimit characters, and neither "§" nor "°", which the stored form uses for line breaks
// and commas and which would come back as those.
bool NoteFits(std::string_view note);

// The map directions not open now whose way, in any exit set of the room line ("exs:",
// "ae1:" … "ae3:"), leads to a room that the command of `exits.byCommand` takes the player to.
MapCommandWays CommandWaysOf(std::string_view roomLine, const world::RoomExits& exits);

// The room line with the map code of every way that is not open now put to "--". The hidden
// codes ("h…"), which draw up and down in the places of north and south, and the ways a
// command takes now are kept.
std::string WithWaysOpenNow(std::string roomLine, const world::RoomExits& exits);

class MapSession {
 public:
  struct OpenResult;

  // Reads the quick save and rooms.dat (plain or scrambled) under the working folder.
  static OpenResult Open(const std::filesystem::path& root);
  // The map of a game in memory: its saved values and its world's room lines. Throws
  // CriticalError when the current room has no room line.
  static MapSession OfGame(const std::filesystem::path& root, const world::GameState& game);
  // The same, drawing only the ways open now (`exitsNow`, indexed by room): a way the room line
  // knows but the game has not opened (or has closed) gets no line.
  static MapSession OfGame(const std::filesystem::path& root, const world::GameState& game,
                           const std::vector<world::RoomExits>& exitsNow);
  MapSession(std::filesystem::path root, SaveData save, std::vector<std::string> roomLines);

  const SaveData& save() const { return save_; }
  const std::vector<std::string>& roomLines() const { return roomLines_; }
  int currentRoom() const { return save_.currentRoom; }
  MapPlan Plan() const { return MapPlan(roomLines_, save_.visits, save_.currentRoom, byCommand_); }
  // The text after "nme:" of the room's line; empty for a number with no line.
  std::string RoomName(int room) const;

  // The room's note as the notes box shows it: "§" back to CR, "°" back to a comma.
  std::string Note(int room) const;
  // Whether the quick save has a place for the room's note.
  bool KeepsNote(int room) const;

  // Shows the room: it becomes the room whose notes are shown; returns the text for the notes
  // box. Putting it into the box is a change like any other (NotesChanged).
  std::string ShowRoom(int room);
  int shownRoom() const { return shownRoom_; }
  // The notes box's text changed.
  void NotesChanged();
  bool dirty() const { return dirty_; }
  // The encoded notes of room numbers 0 … R, edits included.
  const std::vector<std::string>& notes() const { return save_.notes; }
  bool changed() const { return changed_; }

  // The notes box lost the focus: when its text changed, it becomes the shown room's note and
  // the quick save and the notes file are written. False when a write failed.
  bool KeepNotes(std::string_view boxText);
  // Return to Game: keeps the notes; changed() tells whether the game is to take them.
  bool Return(std::string_view boxText);

 private:
  bool Write() const;

  std::filesystem::path root_;
  SaveData save_;
  std::vector<std::string> roomLines_;
  std::vector<MapCommandWays> byCommand_;  // by room number; empty without the ways open now
  int shownRoom_ = 0;
  bool dirty_ = false;
  bool changed_ = false;
};

struct MapSession::OpenResult {
  std::optional<MapSession> session;
  world::LoadError error;  // why the map has nothing to show
};

}  // namespace orlimond::saves
