#include "play/object_commands.h"

#include <vector>

#include "world/engine_codes.h"
#include "world/item_names.h"
#include "world/room_description.h"
#include "world/tagged_line.h"
#include "world/transcript.h"
#include "text/printed_number.h"

namespace orlimond::play {
namespace {

world::ItemState& Record(world::GameState& state, int item) { return state.items[static_cast<size_t>(item)]; }

bool ScopeIs(const ObjectFacts& object, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (object.scopeWord == word) return true;
  }
  return false;
}

// "!ia lampi!", "!ia lampi! and !ia keyi!", "!iai!, !ibi! and !ici!" and a final ".".
std::string ListSentence(const std::vector<std::string>& names, bool withFullStop = true) {
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
    list += "!i" + names[i] + "i!";
  }
  return withFullStop ? list + "." : list;
}

std::string TakeEverything(world::GameState& state) {
  std::vector<std::string> names;
  for (int item = 1; item <= state.ItemCount(); ++item) {
    world::ItemState& record = Record(state, item);
    if (record.location != state.currentRoom || !world::HasTag(state.ItemLine(item), "get:1")) continue;
    names.push_back(world::ReplyName(state, item));
    record.location = world::kCarried;
  }
  return names.empty() ? "I can't take anything here." : "Okay, I take " + ListSentence(names);
}

std::string DropEverything(world::GameState& state) {
  std::vector<std::string> names;
  for (int item = 1; item <= state.ItemCount(); ++item) {
    world::ItemState& record = Record(state, item);
    if (record.location != world::kCarried) continue;
    names.push_back(world::ReplyName(state, item));
    record.location = state.currentRoom;
    record.seen = world::kFamiliar;
  }
  return names.empty() ? "I am not carrying anything." : "Okay, I drop " + ListSentence(names);
}

}  // namespace

std::string Take(world::GameState& state, const SentenceFacts& sentence) {
  const ObjectFacts& object = sentence.Object(1);
  if (object.item == world::kAllItem) return TakeEverything(state);
  if (!sentence.OneItem()) return {};
  const std::string name = world::ReplyName(state, object.item);
  if (ScopeIs(object, {"inv", "worn"})) return "I can't. I already have " + name + ".";
  if (!ScopeIs(object, {"here"})) return {};
  if (world::TagValue(state.ItemLine(object.item), "get:") != "1") return "I can't take " + name + ".";
  Record(state, object.item).location = world::kCarried;
  world::NoticeRoom(state);
  return "Okay, I take " + name + ".";
}

std::string Drop(world::GameState& state, const SentenceFacts& sentence) {
  const ObjectFacts& object = sentence.Object(1);
  if (object.item == world::kAllItem) return DropEverything(state);
  if (!sentence.OneItem()) return {};
  const std::string name = world::ReplyName(state, object.item);
  if (ScopeIs(object, {"here", "elsewhere"})) {
    return world::HasTag(state.ItemLine(object.item), "get:1") ? "I can't. I don't have " + name + "."
                                                         : "I can't do that. Sorry.";
  }
  if (!ScopeIs(object, {"inv", "worn"})) return {};
  Record(state, object.item).location = state.currentRoom;
  world::NoticeRoom(state);
  return "Okay, I drop " + name + ".";
}

std::string Wear(world::GameState& state, const SentenceFacts& sentence) {
  const ObjectFacts& object = sentence.Object(1);
  if (object.item == world::kAllItem || !sentence.OneItem()) return {};
  const std::string name = world::ReplyName(state, object.item);
  if (ScopeIs(object, {"worn"})) return "I can't. I'm already wearing " + name + ".";
  if (!ScopeIs(object, {"inv", "here"})) return {};
  std::string_view line = state.ItemLine(object.item);
  if (!world::HasTagText(line, "wer:") || world::TagValue(line, "wer:") != "1") return "I can't put " + name + " on.";
  Record(state, object.item).location = world::kWorn;
  world::NoticeRoom(state);
  return "Okay, I put " + name + " on.";
}

std::string TakeOff(world::GameState& state, const SentenceFacts& sentence) {
  const ObjectFacts& object = sentence.Object(1);
  if (object.item == world::kAllItem || !sentence.OneItem()) return {};
  const std::string name = world::ReplyName(state, object.item);
  if (ScopeIs(object, {"here", "elsewhere", "inv"})) {
    return world::HasTag(state.ItemLine(object.item), "wer:1") ? "I can't. I'm not wearing " + name + "."
                                                         : "I can't do that. Sorry.";
  }
  if (!ScopeIs(object, {"worn"})) return {};
  Record(state, object.item).location = world::kCarried;
  return "Okay, I take " + name + " off.";
}

std::string Examine(const world::GameState& state, const SentenceFacts& sentence) {
  std::string_view line = state.ItemLine(sentence.Object(1).item);
  return world::HasTagText(line, "exm:") ? world::TagValue(line, "exm:") : "I can't see anything special.";
}

std::string ListInventory(world::GameState& state) {
  std::vector<std::string> carried;
  std::vector<int> worn;
  for (int item = world::kFirstListedItem; item <= state.ItemCount(); ++item) {
    // A hidden thing that cannot be taken (the player himself, the room he is in) is never listed.
    if (Record(state, item).hidden && !world::HasTag(state.ItemLine(item), "get:1")) continue;
    const int location = Record(state, item).location;
    if (location == world::kCarried) carried.push_back(world::IndefiniteName(state, item));
    if (location == world::kWorn) worn.push_back(item);
  }
  std::string reply = carried.empty() ? "I am not carrying anything" : "I am carrying " + ListSentence(carried, false);
  if (!worn.empty()) {
    std::vector<std::string> names;
    for (int item : worn) {
      names.push_back(world::IndefiniteName(state, item));
      Record(state, item).seen = world::kNoticed;
    }
    reply += ". !p I am wearing " + ListSentence(names, false);
  }
  return reply + ".";
}

std::string ShowScore(const world::GameState& state) {
  return "Your score is!i" + text::SignedNumber(state.score) + "i! out of 100, in" + text::SignedNumber(state.turns) +
         (state.turns == 1 ? " turn." : " turns.");
}

void CarryCheck(world::GameState& state) {
  const int limit = state.carryLimit;
  int carried = 0;
  for (int item = 1; item <= state.ItemCount(); ++item) {
    if (Record(state, item).location == world::kCarried) ++carried;
  }
  if (carried < limit + 1) state.handsFullWarned = false;
  if (carried == limit + 1 && !state.handsFullWarned) {
    state.handsFullWarned = true;
    world::AppendToLatestReply(state, "My hands are quite full. I don't think I will be able to carry anything else.");
  }
  if (carried > limit + 1) {
    int toDrop = carried - limit + 1;
    for (int item = 1; item <= state.ItemCount() && toDrop > 0; ++item) {
      if (Record(state, item).location != world::kCarried) continue;
      Record(state, item).location = state.currentRoom;
      --toDrop;
    }
    world::AppendToLatestReply(state, "My hands are full. I drop some things.");
  }
}

}  // namespace orlimond::play
