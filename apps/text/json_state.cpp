/*
 * Writes the game state as one JSON object, appending fields by hand in a fixed order: room,
 * texts, history, items, visits, flags, picture and windows. Strings go through AppendJsonString
 * and numbers through to_chars. AppendName's comma rule relies on the output holding only the
 * opening brace before the first field.
 */
#include "json_state.h"
#include "world/room_description.h"

#include <charconv>

#include "text/json.h"

namespace orlimond::apps {
namespace {

using text::AppendJsonString;

const char* BankName(world::PictureBank bank) {
  switch (bank) {
    case world::PictureBank::Room: return "room";
    case world::PictureBank::Alternative: return "alt";
    case world::PictureBank::Dark: return "dark";
  }
  // A value outside the three enumerators falls back to "room".
  return "room";
}

void AppendNumber(std::string& out, int value) {
  // 16 chars hold any 32-bit int; the longest, -2147483648, takes 11.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// ", " before every field but the first, then the field's name.
void AppendName(std::string& out, const char* name) {
  // A size above 1 means a field already follows the '{', so a comma is needed. The nested picture
  // object is written by hand and never passes through here.
  if (out.size() > 1) out += ", ";
  out += '"';
  out += name;
  out += "\": ";
}

void AppendNumberField(std::string& out, const char* name, int value) {
  AppendName(out, name);
  AppendNumber(out, value);
}

}  // namespace

std::string StateJson(const world::GameState& state, const std::vector<world::Window>& windows, bool victory) {
  std::string out;
  const std::string description = world::ComposeView(state).text;
  size_t textSize = description.size();
  for (const auto& entry : state.history) textSize += entry.command.size() + entry.reply.size();
  // The reserve estimate adds a quarter of the text for escapes, 12 chars per item and 3 per room.
  // It sets only capacity; the output is the same if it is short.
  out.reserve(512 + textSize + textSize / 4 + 12 * state.items.size() + 3 * state.rooms.size());
  out += '{';
  AppendNumberField(out, "room", state.currentRoom);
  AppendName(out, "roomName");
  AppendJsonString(out, world::RoomName(state, state.currentRoom));
  AppendNumberField(out, "previous", state.previousRoom);
  AppendNumberField(out, "score", state.score);
  AppendNumberField(out, "turns", state.turns);
  AppendName(out, "returnCode");
  AppendJsonString(out, state.returnCode);
  AppendName(out, "description");
  AppendJsonString(out, description);
  AppendName(out, "history");
  out += '[';
  for (size_t i = 0; i < state.history.size(); ++i) {
    if (i > 0) out += ", ";
    out += '[';
    AppendJsonString(out, state.history[i].command);
    out += ", ";
    AppendJsonString(out, state.history[i].reply);
    out += ']';
  }
  out += ']';
  AppendName(out, "items");
  out += '[';
  // Items are written from index 1 to ItemCount, so the record at index 0 is not part of the
  // array.
  for (int item = 1; item <= state.ItemCount(); ++item) {
    if (item > 1) out += ", ";
    const auto& record = state.items[static_cast<size_t>(item)];
    out += '[';
    AppendNumber(out, record.location);
    out += ", ";
    AppendNumber(out, record.seen);
    out += ']';
  }
  out += ']';
  AppendName(out, "visits");
  out += '[';
  // Visits are written for every room record, from index 0.
  for (size_t room = 0; room < state.rooms.size(); ++room) {
    if (room > 0) out += ", ";
    AppendNumber(out, state.rooms[room].visit);
  }
  out += ']';
  AppendName(out, "dark");
  out += state.dark ? "true" : "false";
  AppendNumberField(out, "altDescription", state.altDescription);
  AppendNumberField(out, "altExits", state.altExits);
  AppendNumberField(out, "altPicture", state.altPicture);
  AppendNumberField(out, "region", state.region);
  AppendName(out, "picture");
  out += "{\"bank\": \"";
  out += BankName(state.picture.bank);
  out += "\", \"index\": ";
  AppendNumber(out, state.picture.index);
  out += '}';
  AppendName(out, "windows");
  out += '[';
  for (size_t i = 0; i < windows.size(); ++i) {
    if (i > 0) out += ", ";
    out += '"';
    out += world::WindowName(windows[i]);
    out += '"';
  }
  // Victory is written as the last entry of the windows array: windows ["a"] with victory give
  // ["a", "victory"], and no windows give ["victory"].
  if (victory) out += windows.empty() ? "\"victory\"" : ", \"victory\"";
  out += "]}";
  return out;
}

}  // namespace orlimond::apps
