#pragma once
// Everything a game in progress holds, in one record. The world lines never change during
// play; the runtime values beside them do.

#include <array>
#include <string>
#include <vector>

namespace orlimond::world {

inline constexpr int kMaxItems = 400;
inline constexpr int kMaxRooms = 99;
inline constexpr int kMaxCommandRules = 4001;
inline constexpr int kMaxAutomaticRules = 801;
inline constexpr int kHistorySize = 20;
inline constexpr int kExitCount = 13;  // twelve directions of the room line and the way back

inline constexpr int kCarried = 0;
inline constexpr int kWorn = -99;

inline constexpr int kNeverNoticed = -1;
inline constexpr int kNoticed = 0;
inline constexpr int kFamiliar = 1;

inline constexpr int kNeverEntered = 0;
inline constexpr int kEntered = 1;
inline constexpr int kLeft = 2;

struct ItemRecord {
  std::string line;
  int location = 0;
  int seen = kNeverNoticed;
  bool hidden = false;
};

struct RoomRecord {
  std::string line;
  int visit = kNeverEntered;
  std::string note;  // encoded as the save file stores it
};

struct HistoryEntry {
  std::string command;
  std::string reply;
  bool operator==(const HistoryEntry&) const = default;
};

enum class PictureBank { Room, Alternative, Dark };

struct PictureChoice {
  PictureBank bank = PictureBank::Room;
  int index = 1;
};

// What the last room description composed and worked out; movement reads its exits and words.
struct RoomView {
  std::string text;  // the composed markup
  std::array<int, kExitCount + 1> exits{};  // exits 1 to 13; entry 0 unused
  std::array<std::string, kExitCount + 1> directionWords;
  std::string exitsSentence;
  std::string itemsSentence;
  int showExits = 0;
};

struct GameState {
  std::vector<ItemRecord> items{1};  // items 1 to N; entry 0 is no item
  std::vector<RoomRecord> rooms{1};  // rooms 1 to R; entry 0 belongs to no room
  std::vector<std::string> commandRules;
  std::vector<std::string> automaticRules;

  int currentRoom = 1;
  int previousRoom = 1;
  int score = 0;
  int turns = 0;
  int carryLimit = 15;
  bool handsFullWarned = false;
  std::array<HistoryEntry, kHistorySize> history;

  int altDescription = 0;
  int altExits = 0;
  int altPicture = 0;
  bool dark = false;
  std::string extraText;
  std::string addedText;
  int region = 0;
  std::string returnCode;

  RoomView view;
  PictureChoice picture;

  int ItemCount() const { return static_cast<int>(items.size()) - 1; }
  int RoomCount() const { return static_cast<int>(rooms.size()) - 1; }
  bool IsItem(int item) const { return item >= 1 && item <= ItemCount(); }
  bool IsRoom(int room) const { return room >= 1 && room <= RoomCount(); }
  // The room's line, empty for a number that is no room.
  const std::string& RoomLine(int room) const;
  const std::string& ItemLine(int item) const;
};

}  // namespace orlimond::world
