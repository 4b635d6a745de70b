/*
 * Composes the current room's view from its room line and the play state: the description, the
 * exits and their words, the items sentence and, when the line asks, the exits sentence.
 * ComposeView only reads the state. NoticeRoom changes it by marking the room entered, setting the
 * region and noticing the items here, scoring some of them. ShowRoomPicture chooses between the
 * dark picture and the room's own.
 */
#include "world/room_description.h"

#include <array>
#include <vector>

#include "world/item_names.h"
#include "world/load_error.h"
#include "world/tagged_line.h"
#include "text/delimited_values.h"

namespace orlimond::world {
namespace {

// Index 0 is empty so exit numbers index the table directly, and exit 13 is the way back.
constexpr std::array<const char*, kExitCount + 1> kDirectionWords{
    "", "north", "south", "east", "west", "up", "down", "northeast", "northwest", "southeast", "southwest",
    "in", "out", "back"};

std::string Highlighted(const std::string& word) { return "!i" + word + "i!"; }

// "a", "a and b", "a, b and c" with each name highlighted.
std::string ListNames(const std::vector<std::string>& names, const char* lastJoin) {
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    // For three names, i = 1 adds ", " and i = 2 adds lastJoin, giving "a, b and c".
    if (i > 0) list += i + 1 == names.size() ? lastJoin : ", ";
    list += Highlighted(names[i]);
  }
  return list;
}

std::string ExitsText(int altExits, std::string_view line) {
  const char* tag = nullptr;
  // Alternative exits 1 and 4 share "ae1:". Any other value, or a tag with no text, falls back to
  // "exs:".
  if ((altExits == 1 || altExits == 4)) tag = "ae1:";
  if (altExits == 2) tag = "ae2:";
  if (altExits == 3) tag = "ae3:";
  if (tag != nullptr && HasTagText(line, tag)) return TagValue(line, tag);
  return TagValue(line, "exs:");
}

RoomExits ExitsOf(const GameState& state, const std::string& exitsText) {
  RoomExits exits;
  for (int k = 1; k <= 12; ++k) {
    // Exit k reads the two characters at offset 2k − 2, so "0304" gives north 3 and south 4. Exits
    // whose offset lies past the text's end are 0.
    const size_t at = static_cast<size_t>(2 * k - 2);
    exits.rooms[static_cast<size_t>(k)] = at < exitsText.size() ? static_cast<int>(text::LeadingNumber(exitsText.substr(at, 2))) : 0;
  }
  // Exit 13 starts closed and is opened only for an in or out exit that leads back.
  exits.rooms[kExitCount] = 0;
  for (int k = 1; k <= kExitCount; ++k) exits.words[static_cast<size_t>(k)] = kDirectionWords[static_cast<size_t>(k)];
  bool wayBackListed = false;
  // Each compass exit (1 to 10) that leads to the previous room gets the word "back north", "back
  // up" and so on.
  for (int k = 1; k <= 10; ++k) {
    if (exits.rooms[static_cast<size_t>(k)] == state.previousRoom) {
      exits.words[static_cast<size_t>(k)] = std::string("back ") + kDirectionWords[static_cast<size_t>(k)];
      wayBackListed = true;
    }
  }
  // Only when no compass exit leads back does an in or out exit to the previous room open exit 13,
  // so the way back is listed once.
  if (!wayBackListed) {
    for (int k = 11; k <= 12; ++k) {
      if (exits.rooms[static_cast<size_t>(k)] == state.previousRoom) exits.rooms[kExitCount] = state.previousRoom;
    }
  }
  return exits;
}

std::string ExitsSentence(const RoomExits& exits) {
  // In and out (11 and 12) are never listed themselves; exit 13 stands for them when it leads
  // back.
  static constexpr std::array<int, 11> kListed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
  std::vector<std::string> words;
  for (bool backPass : {false, true}) {
    for (int k : kListed) {
      const std::string& word = exits.words[static_cast<size_t>(k)];
      // This is a prefix test: it matches "back west" and exit 13's plain "back".
      const bool isBack = word.rfind("back", 0) == 0;
      if (exits.rooms[static_cast<size_t>(k)] >= 1 && isBack == backPass) words.push_back(word);
    }
  }
  if (words.empty()) return "There are no obvious exits from here.";
  std::string sentence = "I can go ";
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) sentence += i + 1 == words.size() ? " or " : ", ";
    sentence += Highlighted(words[i]);
  }
  return sentence + ".";
}

// Each tag present adds its own number, so a line with "ifs:1" and "ifs:2" scores 3.
int FirstListingPoints(std::string_view line) {
  int points = 0;
  if (HasTag(line, "ifs:1")) points += 1;
  if (HasTag(line, "ifs:2")) points += 2;
  if (HasTag(line, "ifs:3")) points += 3;
  return points;
}

// Items listed are told apart by whether they were seen before; NoticeRoom has made every
// item listed at least noticed.
std::string ItemsSentence(const GameState& state) {
  std::vector<std::string> known;
  std::vector<std::string> fresh;
  for (int item = 1; item <= state.ItemCount(); ++item) {
    const ItemState& record = state.items[static_cast<size_t>(item)];
    // Items elsewhere, and hidden items, are left out. Of the rest, only the three known seen
    // values are listed.
    if (record.location != state.currentRoom || record.hidden) continue;
    if (record.seen == kFamiliar) {
      known.push_back(DefiniteName(state, item));
    } else if (record.seen == kNeverNoticed || record.seen == kNoticed) {
      fresh.push_back(IndefiniteName(state, item));
    }
  }
  std::string sentence;
  if (!known.empty()) sentence = (fresh.empty() ? "I can only see " : "I can see ") + ListNames(known, " and ");
  if (!known.empty() && !fresh.empty()) sentence += ". I also notice ";
  if (known.empty() && !fresh.empty()) sentence = "I notice ";
  sentence += ListNames(fresh, " and ");
  if (!sentence.empty()) sentence += ".";
  return sentence;
}

void NoticeItems(GameState& state) {
  for (int item = 1; item <= state.ItemCount(); ++item) {
    ItemState& record = state.items[static_cast<size_t>(item)];
    // Only never-noticed items here are handled, and each one leaves that state, so its points are
    // counted once.
    if (record.location != state.currentRoom || record.seen != kNeverNoticed) continue;
    if (record.hidden) {
      // A hidden item becomes familiar without scoring. If it is revealed later, it is listed by
      // its definite name and never earns its points.
      record.seen = kFamiliar;
    } else {
      // The sum is widened to long before Clamp16 is applied.
      state.score = Clamp16(static_cast<long>(state.score) + FirstListingPoints(state.ItemLine(item)));
      record.seen = kNoticed;
    }
  }
}

}  // namespace

std::string RoomName(const GameState& state, int room) { return TagValue(state.RoomLine(room), "nme:"); }

std::string DescriptionText(const GameState& state) {
  if (!state.IsRoom(state.currentRoom)) return {};
  std::string_view line = state.RoomLine(state.currentRoom);
  // The description starts at character 10 and runs to the first '/' after it. A line of ten
  // characters or fewer has no description text.
  const size_t end = line.find('/', 10);
  std::string text(line.size() > 10 ? line.substr(10, end == std::string::npos ? std::string::npos : end - 10) : "");
  const RoomState& room = state.rooms[static_cast<size_t>(state.currentRoom)];
  // Once the room has been left, "rbt:" replaces the text. An "at1:" to "at4:" tag chosen by
  // altDescription overrides both.
  if (room.visit == kLeft && HasTagText(line, "rbt:")) text = TagValue(line, "rbt:");
  static constexpr std::array<const char*, 5> kAltTags{"", "at1:", "at2:", "at3:", "at4:"};
  if (state.altDescription >= 1 && state.altDescription <= 4 && HasTagText(line, kAltTags[static_cast<size_t>(state.altDescription)])) {
    text = TagValue(line, kAltTags[static_cast<size_t>(state.altDescription)]);
  }
  return text;
}

const char* DirectionWord(int exit) { return exit >= 1 && exit <= kExitCount ? kDirectionWords[static_cast<size_t>(exit)] : ""; }

void NoticeRoom(GameState& state) {
  // A current room with no line, or with an empty one, is the game's one fatal condition.
  if (!state.IsRoom(state.currentRoom)) throw CriticalError{};
  std::string_view line = state.RoomLine(state.currentRoom);
  if (line.empty()) throw CriticalError{};
  RoomState& room = state.rooms[static_cast<size_t>(state.currentRoom)];
  // A room already left stays left; only a room never entered becomes entered.
  if (room.visit == kNeverEntered) room.visit = kEntered;
  // A room without "rgr:" text resets the region to 0.
  state.region = HasTagText(line, "rgr:") ? TagNumber(line, "rgr:") : 0;
  NoticeItems(state);
}

RoomExits CurrentExits(const GameState& state) { return ExitsOfRoom(state, state.currentRoom, state.altExits); }

RoomExits ExitsOfRoom(const GameState& state, int room, int altExits) {
  if (!state.IsRoom(room)) return {};
  return ExitsOf(state, ExitsText(altExits, state.RoomLine(room)));
}

RoomView ComposeView(const GameState& state) {
  RoomView view;
  if (!state.IsRoom(state.currentRoom)) return view;
  std::string_view line = state.RoomLine(state.currentRoom);
  view.exits = CurrentExits(state);
  view.exitsSentence = ExitsSentence(view.exits);
  // Only a "shw:" value of exactly 1 adds the exits sentence, and only while the room is lit.
  view.showExits = TagNumber(line, "shw:");
  view.itemsSentence = ItemsSentence(state);

  std::string text = DescriptionText(state);
  // The text is built in a fixed order: the description, the rules' extra text after a blank, then
  // a paragraph of items or darkness, then the exits, and the added text last.
  if (!state.extraText.empty()) text += " " + state.extraText;
  text += state.dark ? "!pEverything is dark." : "!p" + view.itemsSentence;
  if (view.showExits == 1 && !state.dark) text += "!p" + view.exitsSentence;
  if (!state.addedText.empty()) text += "!p" + state.addedText;
  view.text = std::move(text);
  return view;
}

void ShowRoomPicture(GameState& state) {
  // A dark room shows the first dark picture; otherwise the room picture numbered as the current
  // room is shown.
  state.picture = state.dark ? PictureChoice{PictureBank::Dark, 1} : PictureChoice{PictureBank::Room, state.currentRoom};
}

}  // namespace orlimond::world
