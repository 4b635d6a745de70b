#include "language/actions.h"

#include <array>
#include <string>

#include "world/engine_codes.h"
#include "world/room_description.h"
#include "world/tagged_line.h"
#include "world/transcript.h"
#include "language/conditions.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"

namespace orlimond::language {
namespace {

using world::GameState;
using world::HasTag;
using world::HasTagText;
using world::TagNumber;
using world::TagValue;

enum class RuleKind { Command, Automatic };

int Number(std::string_view value) { return world::Clamp16(text::LeadingNumber(value)); }

void SetVisit(GameState& state, int room, int mark) {
  // Room 0 has a visit mark too; other numbers that are no room have none.
  if (room >= 0 && room <= state.RoomCount()) state.rooms[static_cast<size_t>(room)].visit = mark;
}

void MoveItems(GameState& state, std::string_view rule) {
  auto moveWhere = [&state](bool (*selected)(const world::ItemRecord&, int from), int from, int to) {
    for (int item = 1; item <= state.ItemCount(); ++item) {
      world::ItemRecord& record = state.items[static_cast<size_t>(item)];
      if (selected(record, from)) record.location = to;
    }
  };
  auto takeable = [](const world::ItemRecord& r, int from) { return r.location == from && HasTag(r.line, "get:1"); };
  auto anyItem = [](const world::ItemRecord& r, int from) { return r.location == from; };
  const int here = state.currentRoom;
  if (HasTagText(rule, "mit:")) moveWhere(takeable, here, TagNumber(rule, "mit:"));
  if (HasTagText(rule, "bit:")) {
    const int room = TagNumber(rule, "bit:");
    moveWhere(takeable, room, here);
  }
  if (HasTagText(rule, "mmi:")) moveWhere(anyItem, world::kCarried, TagNumber(rule, "mmi:"));
  if (HasTagText(rule, "mal:")) moveWhere(anyItem, here, TagNumber(rule, "mal:"));
  if (HasTagText(rule, "bal:")) moveWhere(anyItem, TagNumber(rule, "bal:"), here);
}

void Changes(LanguageContext& context, std::string_view rule, RuleKind kind) {
  if (!HasTagText(rule, "chg:")) return;
  GameState& state = context.state;
  const std::string list = TagValue(rule, "chg:");
  std::string_view rest = list;
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const std::string_view change = rest.substr(0, colon == std::string_view::npos ? rest.size() : colon + 1);
    rest.remove_prefix(change.size());
    const ListPiece piece = ReadListPiece(change);
    if (piece.op == 0) continue;
    if (piece.number == 0) {
      state.previousRoom = state.currentRoom;
      state.currentRoom = Number(piece.value);
      if (kind == RuleKind::Command) {
        world::DescribeRoom(state);
        world::ShowRoomPicture(state);
        SetVisit(state, state.previousRoom, world::kLeft);
      } else {
        context.parser.repeatAfterTurn = true;
      }
    } else if (piece.number > 0) {
      if (!state.IsItem(piece.number)) continue;
      int& location = state.items[static_cast<size_t>(piece.number)].location;
      if (text::EqualsIgnoringCase(piece.value, "ri")) {
        location = context.parser.carriedMark ? world::kCarried : state.currentRoom;
      } else if (text::EqualsIgnoringCase(piece.value, "rm")) {
        location = state.currentRoom;
      } else {
        location = Number(piece.value);
      }
    } else if (piece.number == -1) {
      state.previousRoom = Number(piece.value);
    }
  }
}

void Score(GameState& state, std::string_view rule) {
  if (HasTagText(rule, "sco:")) state.score = world::Clamp16(static_cast<long>(state.score) + TagNumber(rule, "sco:"));
}

void ReturnCode(LanguageContext& context, std::string_view rule, RuleKind kind) {
  GameState& state = context.state;
  state.returnCode = HasTagText(rule, "ret:") ? TagValue(rule, "ret:") : std::string(world::kReturnPlain);
  const std::string& code = state.returnCode;
  if (code == world::kReturnShowPicture && kind == RuleKind::Automatic) world::ShowRoomPicture(state);
  if (code == world::kReturnVictory) context.host.StartVictoryTimer();
  if (code == world::kReturnDark) {
    state.dark = true;
    state.picture = {world::PictureBank::Dark, 1};
  }
  if (code == world::kReturnLight && kind == RuleKind::Command) {
    state.dark = false;
    world::ShowRoomPicture(state);
  }
}

void Pronouns(LanguageContext& context, std::string_view rule) {
  if (!HasTagText(rule, "prn:")) return;
  const std::string value = TagValue(rule, "prn:");
  const bool always = !value.empty() && value[0] == '+';
  if (!always && !context.parser.pendingText.empty()) return;
  const int item = Number(always ? std::string_view(value).substr(1) : std::string_view(value));
  context.parser.pronounReferents[1] = item;
  context.parser.pronounReferents[2] = item;
}

// The first of "<prefix>1" … "<prefix>4" in the line, or 0.
int FirstNumberedFlag(std::string_view rule, std::string_view prefix) {
  for (int k = 1; k <= 4; ++k) {
    if (HasTag(rule, std::string(prefix) + std::to_string(k))) return k;
  }
  return 0;
}

void AlternativePicture(GameState& state, std::string_view rule) {
  if (!HasTagText(rule, "ap:")) return;
  // Two-digit numbers are looked for first, so "ap:12" is not read as 1.
  static const std::array<int, 47> kOrder = [] {
    std::array<int, 47> order{};
    size_t i = 0;
    for (int n = 10; n <= 46; ++n) order[i++] = n;
    for (int n = 1; n <= 9; ++n) order[i++] = n;
    order[i] = 0;
    return order;
  }();
  for (int n : kOrder) {
    if (HasTag(rule, "ap:" + std::to_string(n))) {
      state.altPicture = n;
      break;
    }
  }
  state.picture = state.altPicture == 0 ? world::PictureChoice{world::PictureBank::Room, state.currentRoom}
                                        : world::PictureChoice{world::PictureBank::Alternative, state.altPicture};
}

}  // namespace

void CommandRuleActions(LanguageContext& context, std::string_view rule) {
  GameState& state = context.state;
  context.parser.reply = HasTagText(rule, "txt:") ? TagValue(rule, "txt:") : std::string();
  MoveItems(state, rule);
  Changes(context, rule, RuleKind::Command);
  Score(state, rule);
  ReturnCode(context, rule, RuleKind::Command);
  Pronouns(context, rule);
}

void AutomaticRuleActions(LanguageContext& context, std::string_view rule) {
  GameState& state = context.state;
  if (HasTagText(rule, "txt:")) {
    const std::string text = TagValue(rule, "txt:");
    if (!text.empty()) world::AppendToLatestReply(state, text);
  }
  if (const int k = FirstNumberedFlag(rule, "at:"); k > 0) state.altDescription = k;
  if (const int k = FirstNumberedFlag(rule, "ae:"); k > 0) state.altExits = k;
  if (HasTag(rule, "dk:1")) state.dark = true;
  AlternativePicture(state, rule);
  if (HasTagText(rule, "ext:")) state.extraText += TagValue(rule, "ext:");
  if (HasTagText(rule, "adt:")) state.addedText += TagValue(rule, "adt:");
  MoveItems(state, rule);
  Changes(context, rule, RuleKind::Automatic);
  Score(state, rule);
  ReturnCode(context, rule, RuleKind::Automatic);
  if (!context.host.VictoryScreenShown()) Pronouns(context, rule);
  if (state.altDescription > 0) world::DescribeRoom(state);
}

}  // namespace orlimond::language
