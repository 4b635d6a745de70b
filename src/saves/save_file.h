#pragma once
// The saved-game line format of the quick save and the four save slots, and the notes file.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/game_state.h"
#include "world/load_error.h"

namespace orlimond::saves {

inline constexpr const char* kQuickSaveFile = "Orlimond/data/quicksave.dat";
inline constexpr const char* kNotesFile = "Orlimond/data/quicksavenotes.dat";
// The game in progress, kept after every turn so that the next start can continue it.
inline constexpr const char* kAutoSaveFile = "Orlimond/saved/autosave.sav";
inline constexpr const char* kEmptySlot = "<empty>";
// The label of a slot whose file cannot be read as a game of this world: it may still be
// recovered, so it is never shown as empty.
inline constexpr const char* kDamagedSlot = "<damaged>";
inline constexpr int kSlotCount = 4;

// "Orlimond/saved/saved1.sav" … "saved4.sav".
std::string SlotFileName(int slot);

// The values a save file keeps.
struct SaveData {
  std::string roomName;
  int score = 0;
  int currentRoom = 1;
  int turns = 0;
  std::vector<std::array<int, 2>> items;  // location and seen state of items 1 … N
  std::array<world::HistoryEntry, world::kHistorySize> history;
  std::vector<int> visits;  // room numbers 0 … R
  std::vector<std::string> notes;  // room numbers 0 … R, encoded
};

// The values of a game in progress. Throws CriticalError when no room line carries the
// current room's number.
SaveData CaptureSaveData(const world::GameState& state);

// The 49 + N + 2R lines of a save file, the last one "!end".
std::vector<std::string> ComposeSaveFile(const SaveData& data);

struct SaveParseResult {
  std::optional<SaveData> data;
  world::LoadError error;
  int lineCount = 0;  // lines up to and including "!end"
};

// Reads a save file's lines; anything malformed, short or beyond the tables is refused.
SaveParseResult ParseSaveFile(const std::vector<std::string>& lines, std::string_view fileName);
SaveParseResult ReadSaveFile(const std::filesystem::path& root, std::string_view relativePath);

// Why the saved values cannot be put over a game of this world (more items or rooms than the
// world has, or a current room that is no room of it), or nothing when they can.
std::optional<world::LoadError> CheckSaveFits(const world::GameState& state, const SaveData& data,
                                              std::string_view fileName);

// Puts the saved values over a state whose world lines and starting values are set. Refuses,
// changing nothing, when the save holds more items or rooms than the world or a current room
// that is no room of it.
std::optional<world::LoadError> ApplySaveData(world::GameState& state, const SaveData& data,
                                               std::string_view fileName);

// Writes the quick save from the game; the old file stays until the new one is complete.
bool WriteQuickSave(const std::filesystem::path& root, const world::GameState& state);

// Reads the quick save over the game; on any problem the state is left as it was.
std::optional<world::LoadError> ReadQuickSave(const std::filesystem::path& root, world::GameState& state);

// "<empty>" for an empty or missing slot, "<damaged>" for one that is no complete save file;
// otherwise "Room ( 35%)".
std::string ReadSlotLabel(const std::filesystem::path& root, std::string_view relativePath);

// A save slot as read for a game of a world.
struct SlotContent {
  enum class Kind { Empty, Game, Damaged };
  Kind kind = Kind::Empty;
  std::string label;                // "<empty>", "<damaged>" or "Room ( 35%)"
  std::optional<SaveData> data;     // the saved game, when it fits the world
  std::optional<world::LoadError> problem;  // why a damaged slot cannot be loaded
};

// Reads slot 1 … 4 and checks it against the world of `game`.
SlotContent ReadSlot(const std::filesystem::path& root, int slot, const world::GameState& game);

// The label of saved values: "Room ( 35%)".
std::string SlotLabelOf(const SaveData& data);

// Writes the game in memory into slot 1 … 4; the old file stays until the new one is complete.
// Throws CriticalError when the current room has no room line.
bool WriteSlot(const std::filesystem::path& root, int slot, const world::GameState& game);

// Copies a save file line by line through its "!end". A source that is not a complete save
// file is refused and the target is left as it was.
bool CopySaveFile(const std::filesystem::path& root, std::string_view from, std::string_view to);

// Note encoding: CR becomes "§" and a comma "°"; decoding reverses it.
std::string EncodeNote(std::string_view note);
std::string DecodeNote(std::string_view stored);

// The notes file: the encoded notes of room numbers 0 … R, one per line.
bool WriteNotesFile(const std::filesystem::path& root, const std::vector<std::string>& notes);

// Puts the encoded notes of room numbers 0 … R into the game; missing ones are empty.
void SetNotes(world::GameState& state, const std::vector<std::string>& notes);

// Reads R + 1 notes of the notes file into the game and deletes the file. A missing file
// changes nothing; missing lines read as empty notes.
bool ReloadNotes(const std::filesystem::path& root, world::GameState& state);

}  // namespace orlimond::saves
