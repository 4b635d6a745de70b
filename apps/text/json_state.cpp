#include "json_state.h"

#include "text/json.h"

namespace orlimond::apps {
namespace {

using text::JsonString;

const char* BankName(engine::PictureBank bank) {
  switch (bank) {
    case engine::PictureBank::Room: return "room";
    case engine::PictureBank::Alternative: return "alt";
    case engine::PictureBank::Dark: return "dark";
  }
  return "room";
}

std::string Field(const char* name, const std::string& value) { return std::string("\"") + name + "\": " + value; }
std::string Number(int value) { return std::to_string(value); }
std::string Bool(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string StateJson(const engine::GameState& state, const std::vector<engine::Window>& windows, bool victory) {
  std::string history = "[";
  for (size_t i = 0; i < state.history.size(); ++i) {
    if (i > 0) history += ", ";
    history += "[" + JsonString(state.history[i].command) + ", " + JsonString(state.history[i].reply) + "]";
  }
  history += "]";
  std::string items = "[";
  for (int item = 1; item <= state.ItemCount(); ++item) {
    if (item > 1) items += ", ";
    const auto& record = state.items[static_cast<size_t>(item)];
    items += "[" + Number(record.location) + ", " + Number(record.seen) + "]";
  }
  items += "]";
  std::string visits = "[";
  for (size_t room = 0; room < state.rooms.size(); ++room) {
    if (room > 0) visits += ", ";
    visits += Number(state.rooms[room].visit);
  }
  visits += "]";
  std::string opened = "[";
  for (size_t i = 0; i < windows.size(); ++i) {
    if (i > 0) opened += ", ";
    opened += std::string("\"") + engine::WindowName(windows[i]) + "\"";
  }
  if (victory) opened += std::string(windows.empty() ? "" : ", ") + "\"victory\"";
  opened += "]";
  const std::string picture = "{\"bank\": \"" + std::string(BankName(state.picture.bank)) +
                              "\", \"index\": " + Number(state.picture.index) + "}";

  return "{" + Field("room", Number(state.currentRoom)) + ", " + Field("previous", Number(state.previousRoom)) + ", " +
         Field("score", Number(state.score)) + ", " + Field("turns", Number(state.turns)) + ", " +
         Field("returnCode", JsonString(state.returnCode)) + ", " + Field("description", JsonString(state.view.text)) +
         ", " + Field("history", history) + ", " + Field("items", items) + ", " + Field("visits", visits) + ", " +
         Field("dark", Bool(state.dark)) + ", " + Field("altDescription", Number(state.altDescription)) + ", " +
         Field("altExits", Number(state.altExits)) + ", " + Field("altPicture", Number(state.altPicture)) + ", " +
         Field("region", Number(state.region)) + ", " + Field("picture", picture) + ", " + Field("windows", opened) + "}";
}

}  // namespace orlimond::apps
