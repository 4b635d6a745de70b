#pragma once
// What play changes: everything a save holds and an undo step restores, and nothing else. A
// plain value: copies compare equal exactly when every field does.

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

struct ItemState {
  int location = 0;
  int seen = kNeverNoticed;
  bool hidden = false;
  bool operator==(const ItemState&) const = default;
};

struct RoomState {
  int visit = kNeverEntered;
  std::string note;  // encoded as the save file stores it
  bool operator==(const RoomState&) const = default;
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
  bool operator==(const PictureChoice&) const = default;
};

struct PlayState {
  std::vector<ItemState> items{1};  // items 1 to N; entry 0 is no item
  std::vector<RoomState> rooms{1};  // rooms 1 to R; entry 0 belongs to no room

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
  std::string extraText;  // what the automatic rules added to the room's text this turn
  std::string addedText;
  int region = 0;
  std::string returnCode;
  PictureChoice picture;  // the picture the game screen shows, chosen by movement and rules

  bool operator==(const PlayState&) const = default;
};

}  // namespace orlimond::world
