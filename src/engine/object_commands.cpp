/*
 * Built-in item commands that act by changing the location of item records in GameState: kCarried,
 * kWorn, or a room number. The tags on each item's data line decide what is allowed: get:1 for
 * taking, wer: for wearing, exm: for examining. Take, Drop and Wear check the object's scope word
 * and then describe the room again after a move. Each returns an empty reply when the scope or
 * item is not one it handles. CarryCheck is separate from the commands and appends its warnings to
 * the latest reply.
 */
#include "engine/object_commands.h"

#include <vector>

#include "engine/item_names.h"
#include "engine/room_description.h"
#include "engine/tagged_line.h"
#include "engine/transcript.h"
#include "text/printed_number.h"

namespace orlimond::engine {
namespace {

// Item number 2 in the object facts stands for "all".
constexpr int kAll = 2;

// Items are indexed by their item number; every loop here starts at 1.
ItemRecord& Record(GameState& state, int item) { return state.items[static_cast<size_t>(item)]; }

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
    // Every name but the first is preceded by ", ", except the last, which gets " and ".
    if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
    list += "!i" + names[i] + "i!";
  }
  return withFullStop ? list + "." : list;
}

std::string TakeEverything(GameState& state) {
  std::vector<std::string> names;
  for (int item = 1; item <= state.ItemCount(); ++item) {
    ItemRecord& record = Record(state, item);
    // Only items lying in the current room and tagged get:1 are taken. No limit applies here;
    // CarryCheck counts carried items on its own.
    if (record.location != state.currentRoom || !HasTag(record.line, "get:1")) continue;
    names.push_back(ReplyName(state, item));
    record.location = kCarried;
  }
  return names.empty() ? "I can't take anything here." : "Okay, I take " + ListSentence(names);
}

std::string DropEverything(GameState& state) {
  std::vector<std::string> names;
  for (int item = 1; item <= state.ItemCount(); ++item) {
    ItemRecord& record = Record(state, item);
    if (record.location != kCarried) continue;
    names.push_back(ReplyName(state, item));
    record.location = state.currentRoom;
    record.seen = kFamiliar;
  }
  return names.empty() ? "I am not carrying anything." : "Okay, I drop " + ListSentence(names);
}

}  // namespace

std::string Take(GameState& state, const SentenceFacts& sentence) {
  const ObjectFacts& object = sentence.Object(1);
  // "all" is handled before the one-item check, so a sentence naming everything never reaches
  // OneItem.
  if (object.item == kAll) return TakeEverything(state);
  if (!sentence.OneItem()) return {};
  const std::string name = ReplyName(state, object.item);
  if (ScopeIs(object, {"inv", "worn"})) return "I can't. I already have " + name + ".";
  if (!ScopeIs(object, {"here"})) return {};
  // The get: value must be exactly "1".
  if (TagValue(state.ItemLine(object.item), "get:") != "1") return "I can't take " + name + ".";
  Record(state, object.item).location = kCarried;
  DescribeRoom(state);
  return "Okay, I take " + name + ".";
}

std::string Drop(GameState& state, const SentenceFacts& sentence) {
  const ObjectFacts& object = sentence.Object(1);
  if (object.item == kAll) return DropEverything(state);
  if (!sentence.OneItem()) return {};
  const std::string name = ReplyName(state, object.item);
  if (ScopeIs(object, {"here", "elsewhere"})) {
    return HasTag(state.ItemLine(object.item), "get:1") ? "I can't. I don't have " + name + "."
                                                         : "I can't do that. Sorry.";
  }
  if (!ScopeIs(object, {"inv", "worn"})) return {};
  Record(state, object.item).location = state.currentRoom;
  DescribeRoom(state);
  return "Okay, I drop " + name + ".";
}

std::string Wear(GameState& state, const SentenceFacts& sentence) {
  const ObjectFacts& object = sentence.Object(1);
  if (object.item == kAll || !sentence.OneItem()) return {};
  const std::string name = ReplyName(state, object.item);
  if (ScopeIs(object, {"worn"})) return "I can't. I'm already wearing " + name + ".";
  if (!ScopeIs(object, {"inv", "here"})) return {};
  const std::string& line = state.ItemLine(object.item);
  // Both the tag and the value "1" are required.
  if (!HasTagText(line, "wer:") || TagValue(line, "wer:") != "1") return "I can't put " + name + " on.";
  Record(state, object.item).location = kWorn;
  DescribeRoom(state);
  return "Okay, I put " + name + " on.";
}

std::string TakeOff(GameState& state, const SentenceFacts& sentence) {
  const ObjectFacts& object = sentence.Object(1);
  if (object.item == kAll || !sentence.OneItem()) return {};
  const std::string name = ReplyName(state, object.item);
  // For an item that is not worn, a wearable one gets the "not wearing" reply and anything else
  // the generic refusal.
  if (ScopeIs(object, {"here", "elsewhere", "inv"})) {
    return HasTag(state.ItemLine(object.item), "wer:1") ? "I can't. I'm not wearing " + name + "."
                                                         : "I can't do that. Sorry.";
  }
  if (!ScopeIs(object, {"worn"})) return {};
  Record(state, object.item).location = kCarried;
  return "Okay, I take " + name + " off.";
}

std::string Examine(const GameState& state, const SentenceFacts& sentence) {
  // No scope check is made: the first object's item line is read whatever its scope.
  const std::string& line = state.ItemLine(sentence.Object(1).item);
  return HasTagText(line, "exm:") ? TagValue(line, "exm:") : "I can't see anything special.";
}

std::string ListInventory(GameState& state) {
  std::vector<std::string> carried;
  std::vector<int> worn;
  for (int item = 10; item <= state.ItemCount(); ++item) {
    const int location = Record(state, item).location;
    if (location == kCarried) carried.push_back(IndefiniteName(state, item));
    if (location == kWorn) worn.push_back(item);
  }
  std::string reply = carried.empty() ? "I am not carrying anything" : "I am carrying " + ListSentence(carried, false);
  if (!worn.empty()) {
    std::vector<std::string> names;
    for (int item : worn) {
      names.push_back(IndefiniteName(state, item));
      // Only worn items have their seen mark changed by listing.
      Record(state, item).seen = kNoticed;
    }
    reply += ". !p I am wearing " + ListSentence(names, false);
  }
  return reply + ".";
}

std::string ShowScore(const GameState& state) {
  // "turn" is singular only for exactly 1.
  return "Your score is!i" + text::SignedNumber(state.score) + "i! out of 100, in" + text::SignedNumber(state.turns) +
         (state.turns == 1 ? " turn." : " turns.");
}

void CarryCheck(GameState& state) {
  const int limit = state.carryLimit;
  int carried = 0;
  for (int item = 1; item <= state.ItemCount(); ++item) {
    if (Record(state, item).location == kCarried) ++carried;
  }
  // Clearing the latch below limit + 1 lets the warning show again the next time the hands fill
  // up.
  if (carried < limit + 1) state.handsFullWarned = false;
  if (carried == limit + 1 && !state.handsFullWarned) {
    state.handsFullWarned = true;
    AppendToLatestReply(state, "My hands are quite full. I don't think I will be able to carry anything else.");
  }
  if (carried > limit + 1) {
    int toDrop = carried - limit + 1;
    // Items are dropped in ascending item number into the current room until the count is used up.
    for (int item = 1; item <= state.ItemCount() && toDrop > 0; ++item) {
      if (Record(state, item).location != kCarried) continue;
      Record(state, item).location = state.currentRoom;
      --toDrop;
    }
    AppendToLatestReply(state, "My hands are full. I drop some things.");
  }
}

}  // namespace orlimond::engine
