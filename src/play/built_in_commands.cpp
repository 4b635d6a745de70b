#include "play/built_in_commands.h"

#include "world/engine_codes.h"
#include "play/failure_replies.h"
#include "world/item_names.h"
#include "play/object_commands.h"
#include "world/room_description.h"
#include "world/tagged_line.h"
#include "saves/save_file.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"

namespace orlimond::play {
namespace {

bool KeyIs(const SentenceFacts& sentence, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) {
    if (text::EqualsIgnoringCase(sentence.commandKey, key)) return true;
  }
  return false;
}

void MoveTo(world::GameState& state, int room) {
  state.previousRoom = state.currentRoom;
  state.currentRoom = room;
  MovedTo(state);
}

std::string GoToPlace(world::GameState& state, const SentenceFacts& sentence) {
  const std::string& key = sentence.commandKey;
  if (key.size() != 6 || key.compare(0, 3, world::kGoToPlaceKey) != 0) return {};
  const int item = static_cast<int>(text::LeadingNumber(key.substr(3, 3)));
  std::string_view line = state.ItemLine(item);
  if (!world::HasTagText(line, "gtl:")) return {};
  const int target = world::TagNumber(line, "gtl:");
  if (target == state.currentRoom) return world::DescriptionText(state);
  // A room number without a room line has never been visited.
  const bool visited = state.IsRoom(target) && state.rooms[static_cast<size_t>(target)].visit != world::kNeverEntered;
  if (!visited) return "I can't. I don't know where " + world::ReplyName(state, item) + " is.";
  MoveTo(state, target);
  return "Okay, I go to " + world::ReplyName(state, item) + ".";
}

std::string MoveByExit(world::GameState& state, int exit) {
  // The ways out as the world and the state give them now.
  const world::RoomExits exits = world::CurrentExits(state);
  const std::string& word = exits.words[static_cast<size_t>(exit)];
  const int room = exits.rooms[static_cast<size_t>(exit)];
  // "to the north", but "up", "down", "in", "out" and "back north" stand bare.
  const bool bare = exit == 5 || exit == 6 || exit >= 11 || word.find("back") != std::string::npos;
  if (room < 1) return (bare ? "I can't go " : "I can't go to the ") + word + ".";
  MoveTo(state, room);
  return (bare ? "Okay, I go " : "Okay, I go to the ") + word + ".";
}

std::string Move(world::GameState& state, const SentenceFacts& sentence) {
  const int code = static_cast<int>(text::LeadingNumber(sentence.commandKey));
  if (code >= world::kGoNorthKey && code <= world::kGoSouthwestKey) return MoveByExit(state, code - world::kGoNorthKey + 1);
  if (code == world::kGoInKey || code == world::kGoOutKey) return MoveByExit(state, code - world::kGoInKey + 11);
  if (code == world::kGoBackKey) {
    if (state.previousRoom < 2) return "I can't go back.";
    MoveTo(state, state.previousRoom);
    return "Okay, I go back.";
  }
  return {};
}

bool ExaminesOneItemAtHand(const SentenceFacts& sentence) {
  const ObjectFacts& object = sentence.Object(1);
  return sentence.verbCode == world::kExamineVerb && object.found && object.item > 0 && sentence.objectCount == 1 &&
         (object.scopeWord == "here" || object.scopeWord == "inv" || object.scopeWord == "worn");
}

// The windows of the game. The quick save is written first for those that leave the game
// screen; it is storage only (every window works on the game in memory), so a quick save
// that cannot be written keeps no window shut.
std::string OpenWindows(BuiltInContext& context, const SentenceFacts& sentence) {
  std::string reply;
  auto open = [&](world::Window window, bool writeQuickSave) {
    if (writeQuickSave) saves::WriteQuickSave(context.root, context.state);
    reply = " ";
    context.host.OpenWindow(window);
  };
  if (KeyIs(sentence, {world::kMapItemKey, world::kMapAndDictionaryKey, world::kMapKey})) open(world::Window::Map, true);
  // "stop the launch" is no wish to leave the game: only the verb alone or with "game" is.
  if (KeyIs(sentence, {world::kQuitItemKey, world::kQuitKey})) {
    if (sentence.strayWords == 0) {
      open(world::Window::Quit, false);
    } else {
      reply = "I can't stop that just by saying so. (QUIT or STOP on its own ends the game.)";
    }
  }
  if (KeyIs(sentence, {world::kLoadItemKey, world::kLoadKey})) open(world::Window::Load, true);
  if (KeyIs(sentence, {world::kSaveItemKey, world::kSaveKey})) open(world::Window::Save, true);
  // "dictionary battery": the word goes after a question mark.
  const bool dictionaryWithWord = sentence.commandKey.size() > 3 && sentence.commandKey.starts_with(world::kDictionaryKey);
  if (dictionaryWithWord || KeyIs(sentence, {world::kMapAndDictionaryKey, world::kDictionaryKey})) {
    if (sentence.strayWords == 0 && !dictionaryWithWord) {
      open(world::Window::Dictionary, false);
    } else {
      reply = "To look a word up, type a question mark and the word, for example ?BATTERY or ?BATERIE. "
              "(DICTIONARY on its own opens the dictionary.)";
    }
  }
  if (KeyIs(sentence, {world::kSilentKey})) reply = " ";
  return reply;
}

}  // namespace

void MovedTo(world::GameState& state) {
  world::NoticeRoom(state);
  world::ShowRoomPicture(state);
  if (state.IsRoom(state.previousRoom)) state.rooms[static_cast<size_t>(state.previousRoom)].visit = world::kLeft;
}

std::string DispatchBuiltIn(BuiltInContext& context, const SentenceFacts& sentence) {
  world::GameState& state = context.state;
  std::string reply;
  auto take = [&reply](std::string next) {
    if (!next.empty()) reply = std::move(next);
  };
  // In the dark the inventory, the score and the game's windows still answer; nothing else does.
  if (state.dark) {
    if (KeyIs(sentence, {world::kInventoryKey, world::kInventoryItemKey})) take(ListInventory(state));
    if (KeyIs(sentence, {world::kScoreItemKey, world::kScoreKey})) take(ShowScore(state));
    take(OpenWindows(context, sentence));
    return reply.empty() ? "Everything is dark... I'd rather not do anything right now." : reply;
  }
  take(GoToPlace(state, sentence));
  if (sentence.verbCode == world::kDropVerb) take(Drop(state, sentence));
  if (sentence.verbCode == world::kTakeVerb) take(Take(state, sentence));
  if (sentence.verbCode == world::kWearVerb) take(Wear(state, sentence));
  if (sentence.verbCode == world::kTakeOffVerb) take(TakeOff(state, sentence));
  if (KeyIs(sentence, {world::kInventoryKey, world::kInventoryItemKey})) take(ListInventory(state));
  if (sentence.commandKey.size() == 3 && sentence.commandKey[0] == '5') take(Move(state, sentence));
  if (ExaminesOneItemAtHand(sentence)) take(Examine(state, sentence));
  if (KeyIs(sentence, {world::kScoreItemKey, world::kScoreKey})) take(ShowScore(state));
  take(OpenWindows(context, sentence));
  if (reply.empty()) reply = ChooseFailureReply(context.state, context.root, sentence);
  return reply;
}

}  // namespace orlimond::play
