/*
 * Carries out the actions of a compiled rule in their stored order, dispatching each one through
 * kHandlers, a table indexed by ActionKind. Command rules and automatic rules share the table.
 * RuleRun carries the rule kind, so a few handlers behave differently by kind: moving the player,
 * return codes and pronouns. Handlers work on GameState and on the parser and host reached through
 * LanguageContext, and later actions see what earlier ones changed.
 */
#include "language/actions.h"

#include <array>
#include <string>

#include "world/engine_codes.h"
#include "world/room_description.h"
#include "world/tagged_line.h"
#include "world/transcript.h"

namespace orlimond::language {
namespace {

using world::GameState;

// The rule being carried out.
struct RuleRun {
  // Holds references only and lives for a single Run call.
  LanguageContext& context;
  RuleKind kind;
  GameState& state() const { return context.state; }
};

void SetVisit(GameState& state, int room, int mark) {
  // Room 0 has a visit mark too; other numbers that are no room have none.
  if (room >= 0 && room <= state.RoomCount()) state.rooms[static_cast<size_t>(room)].visit = mark;
}

// Moves every item at `from` (only the takeable ones when asked) to `to`.
void MoveItems(GameState& state, int from, int to, bool takeableOnly) {
  for (int item = 1; item <= state.ItemCount(); ++item) {
    world::ItemState& record = state.items[static_cast<size_t>(item)];
    // "Takeable" means the item's line carries the get:1 tag.
    if (record.location == from && (!takeableOnly || world::HasTag(state.ItemLine(item), "get:1"))) record.location = to;
  }
}

void MovePlayer(RuleRun& run, int room) {
  GameState& state = run.state();
  // The previous room must be recorded before currentRoom changes.
  state.previousRoom = state.currentRoom;
  state.currentRoom = room;
  // A command shows the new room at once and marks the old room kLeft. An automatic rule only asks
  // the parser to repeat after the turn.
  if (run.kind == RuleKind::Command) {
    world::NoticeRoom(state);
    world::ShowRoomPicture(state);
    SetVisit(state, state.previousRoom, world::kLeft);
  } else {
    run.context.parser.repeatAfterTurn = true;
  }
}

void Change(RuleRun& run, const language::Change& change) {
  GameState& state = run.state();
  // The player move and the previous room need no item; every other kind is ignored unless
  // change.item is a real item.
  if (change.kind == ChangeKind::PlayerTo) return MovePlayer(run, change.value);
  if (change.kind == ChangeKind::PreviousRoom) {
    state.previousRoom = change.value;
    return;
  }
  if (!state.IsItem(change.item)) return;
  int& location = state.items[static_cast<size_t>(change.item)].location;
  if (change.kind == ChangeKind::ItemToHolder) {
    // carriedMark decides whether the item goes into the player's hands or onto the floor of the
    // current room.
    location = run.context.parser.carriedMark ? world::kCarried : state.currentRoom;
  } else {
    location = change.kind == ChangeKind::ItemHere ? state.currentRoom : change.value;
  }
}

void ReturnCode(RuleRun& run, const Action& action) {
  GameState& state = run.state();
  state.returnCode = action.text;
  const std::string& code = state.returnCode;
  // The show-picture code acts only in automatic rules, and the light code only in command rules.
  if (code == world::kReturnShowPicture && run.kind == RuleKind::Automatic) world::ShowRoomPicture(state);
  if (code == world::kReturnVictory) run.context.host.StartVictoryTimer();
  if (code == world::kReturnDark) {
    state.dark = true;
    state.picture = {world::PictureBank::Dark, 1};
  }
  if (code == world::kReturnLight && run.kind == RuleKind::Command) {
    state.dark = false;
    world::ShowRoomPicture(state);
  }
}

void Pronouns(RuleRun& run, const Action& action) {
  ParserState& parser = run.context.parser;
  // Skipped in automatic rules once the victory screen is up. Without the flag, also skipped while
  // parser text is pending.
  if (run.kind == RuleKind::Automatic && run.context.host.VictoryScreenShown()) return;
  if (!action.flag && !parser.pendingText.empty()) return;
  parser.pronounReferents[1] = action.number;
  parser.pronounReferents[2] = action.number;
}

void AlternativePicture(GameState& state, int picture) {
  // A negative number keeps the current alternative. Example: -1 with altPicture 0 shows the
  // room's own picture.
  if (picture >= 0) state.altPicture = picture;
  state.picture = state.altPicture == 0 ? world::PictureChoice{world::PictureBank::Room, state.currentRoom}
                                        : world::PictureChoice{world::PictureBank::Alternative, state.altPicture};
}

using Handler = void (*)(RuleRun& run, const Action& action);

// Entries are found by the ActionKind value, so their order must follow the enum exactly; an entry
// out of place runs the wrong handler for its kind.
constexpr std::array<Handler, static_cast<size_t>(ActionKind::Count)> kHandlers{{
    [](RuleRun& run, const Action& a) { run.context.parser.reply = a.text; },                  // Reply
    [](RuleRun& run, const Action& a) { world::AppendToLatestReply(run.state(), a.text); },    // AppendReply
    [](RuleRun& run, const Action& a) { run.state().altDescription = a.number; },              // AltDescription
    [](RuleRun& run, const Action& a) { run.state().altExits = a.number; },                    // AltExits
    [](RuleRun& run, const Action&) { run.state().dark = true; },                              // Dark
    [](RuleRun& run, const Action& a) { AlternativePicture(run.state(), a.number); },          // AltPicture
    [](RuleRun& run, const Action& a) { run.state().extraText += a.text; },                    // ExtraText
    [](RuleRun& run, const Action& a) { run.state().addedText += a.text; },                    // AddedText
    [](RuleRun& run, const Action& a) { MoveItems(run.state(), run.state().currentRoom, a.number, true); },
    [](RuleRun& run, const Action& a) { MoveItems(run.state(), a.number, run.state().currentRoom, true); },
    [](RuleRun& run, const Action& a) { MoveItems(run.state(), world::kCarried, a.number, false); },
    [](RuleRun& run, const Action& a) { MoveItems(run.state(), run.state().currentRoom, a.number, false); },
    [](RuleRun& run, const Action& a) { MoveItems(run.state(), a.number, run.state().currentRoom, false); },
    [](RuleRun& run, const Action& a) {  // Changes
      for (const language::Change& change : a.changes) Change(run, change);
    },
    [](RuleRun& run, const Action& a) { run.state().score = world::Clamp16(static_cast<long>(run.state().score) + a.number); },
    ReturnCode,
    Pronouns,
    [](RuleRun& run, const Action&) {  // DescribeAlternative
      // Only an alternative description above 0 makes the room noticed again.
      if (run.state().altDescription > 0) world::NoticeRoom(run.state());
    },
}};

void Run(LanguageContext& context, const CompiledRule& rule, RuleKind kind) {
  RuleRun run{context, kind};
  for (const Action& action : rule.actions) kHandlers[static_cast<size_t>(action.kind)](run, action);
}

}  // namespace

void CommandRuleActions(LanguageContext& context, const CompiledRule& rule) { Run(context, rule, RuleKind::Command); }

void AutomaticRuleActions(LanguageContext& context, const CompiledRule& rule) { Run(context, rule, RuleKind::Automatic); }

}  // namespace orlimond::language
