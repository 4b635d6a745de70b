/*
 * Builds the map window's session from the quick save and the rooms file on disk, or from a game
 * in memory, where it can narrow each room line's map codes to the ways open now and record the
 * ways a command takes. The session then tracks the shown room and whether the notes box was
 * edited, and on KeepNotes or Return it stores the encoded box text and writes the quick save and
 * then the notes file.
 */
#include "saves/map_notes.h"

#include <algorithm>

#include "world/list_file.h"
#include "world/tagged_line.h"
#include "text/delimited_values.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::saves {

bool NoteFits(std::string_view note) {
  return note.size() <= kNoteLimit && note.find_first_of("\xA7\xB0") == std::string_view::npos;
}

MapSession::OpenResult MapSession::Open(const std::filesystem::path& root) {
  OpenResult result;
  auto saved = ReadSaveFile(root, kQuickSaveFile);
  if (!saved.data) {
    result.error = saved.error;
    return result;
  }
  // The same reader as the game's, so that room r is the room the game numbers r.
  auto rooms = world::ReadListFile(root, world::kRoomsFile);
  if (!rooms.file) {
    result.error = rooms.error;
    return result;
  }
  result.session.emplace(root, std::move(*saved.data), std::move(rooms.file->records));
  return result;
}

MapSession MapSession::OfGame(const std::filesystem::path& root, const world::GameState& game) {
  std::vector<std::string> roomLines;
  roomLines.reserve(game.rooms.size());
  for (int room = 1; room <= game.RoomCount(); ++room) roomLines.emplace_back(game.RoomLine(room));
  return MapSession(root, CaptureSaveData(game), std::move(roomLines));
}

MapSession MapSession::OfGame(const std::filesystem::path& root, const world::GameState& game,
                              const std::vector<world::RoomExits>& exitsNow) {
  MapSession session = OfGame(root, game);
  // Only rooms with both a line and an exitsNow entry get ways: with 10 room lines and 6 entries,
  // rooms 1 to 5 get them and the rest none.
  session.byCommand_.resize(std::min(session.roomLines_.size() + 1, exitsNow.size()));
  for (size_t room = 1; room < session.byCommand_.size(); ++room) {
    std::string& line = session.roomLines_[room - 1];
    session.byCommand_[room] = CommandWaysOf(line, exitsNow[room]);
    line = WithWaysOpenNow(std::move(line), exitsNow[room]);
  }
  return session;
}

MapCommandWays CommandWaysOf(std::string_view roomLine, const world::RoomExits& exits) {
  MapCommandWays ways;
  const std::vector<int>& rooms = exits.byCommand.rooms;
  if (rooms.empty()) return ways;
  ways.command = exits.byCommand.command;
  for (const char* tag : {"exs:", "ae1:", "ae2:", "ae3:"}) {
    if (!world::HasTagText(roomLine, tag)) continue;
    const std::string codes = world::TagValue(roomLine, tag);
    // Each exit set holds two characters per direction; a value too short for a direction leaves
    // it and the later ones unchecked.
    for (size_t i = 0; i < ways.directions.size() && 2 * i + 2 <= codes.size(); ++i) {
      if (exits.rooms[i + 1] != 0) continue;  // open now, on foot
      const int to = static_cast<int>(text::LeadingNumber(codes.substr(2 * i, 2)));
      // A direction is marked when its code, read as a leading number, is a room the command leads
      // to, e.g. "07" when the command goes to room 7.
      if (std::find(rooms.begin(), rooms.end(), to) != rooms.end()) ways.directions[i] = true;
    }
  }
  return ways;
}

std::string WithWaysOpenNow(std::string roomLine, const world::RoomExits& exits) {
  const MapCommandWays byCommand = CommandWaysOf(roomLine, exits);
  const size_t tag = roomLine.find("map:");
  if (tag == std::string::npos) return roomLine;
  const size_t start = tag + 4;
  const size_t end = std::min(roomLine.find('/', start), roomLine.size());
  for (size_t i = 0; i < static_cast<size_t>(kMapDirections); ++i) {
    const size_t at = start + 2 * i;
    // A code is blanked only when it lies inside the map: value, is not hidden, is shut on foot
    // and no command takes it.
    if (at + 2 > end || roomLine[at] == 'h' || exits.rooms[i + 1] != 0 || byCommand.directions[i]) continue;
    roomLine.replace(at, 2, "--");
  }
  return roomLine;
}

MapSession::MapSession(std::filesystem::path root, SaveData save, std::vector<std::string> roomLines)
    : root_(std::move(root)), save_(std::move(save)), roomLines_(std::move(roomLines)) {}

std::string MapSession::RoomName(int room) const {
  if (room < 1 || room > static_cast<int>(roomLines_.size())) return {};
  return ReadMapRoom(roomLines_[static_cast<size_t>(room) - 1]).name;
}

// Note slots start at 0, so room r has one only when save_.notes has more than r entries.
bool MapSession::KeepsNote(int room) const { return room >= 1 && room < static_cast<int>(save_.notes.size()); }

std::string MapSession::Note(int room) const {
  return KeepsNote(room) ? DecodeNote(save_.notes[static_cast<size_t>(room)]) : std::string();
}

std::string MapSession::ShowRoom(int room) {
  shownRoom_ = room;
  return Note(room);
}

void MapSession::NotesChanged() {
  dirty_ = true;
  changed_ = true;
}

bool MapSession::KeepNotes(std::string_view boxText) {
  // dirty_ is cleared before the write, whatever its result.
  if (!dirty_) return true;
  dirty_ = false;
  // With no slot for the shown room, such as room 0 before any ShowRoom, the edit is dropped and
  // true is returned.
  if (!KeepsNote(shownRoom_)) return true;
  save_.notes[static_cast<size_t>(shownRoom_)] = EncodeNote(boxText);
  return Write();
}

bool MapSession::Return(std::string_view boxText) { return KeepNotes(boxText); }

bool MapSession::Write() const {
  const auto lines = ComposeSaveFile(save_);
  // The quick save is written first; when it fails, the notes file is left as it was.
  if (!text::WriteFileAtomically(text::ResolvePath(root_, kQuickSaveFile), text::JoinLines(lines))) return false;
  return WriteNotesFile(root_, save_.notes);
}

}  // namespace orlimond::saves
