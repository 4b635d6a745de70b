/*
 * Keeps one Game in memory and does the work between its turns. Every way of opening a game,
 * including a slot load, passes through Adopt. Adopt replaces game_ only when the load made a
 * game, resets the counters and then keeps the automatic save. Each turn, inventory click, undo
 * and note-taking ends in KeepAutomatically. That call notes the words shown, then writes the
 * words file and the automatic save, defers both for Keep::Later, or removes the save after a
 * victory. Slot saves and loads go through SaveLoadSlots. Every member but the constructor, Open
 * and CanContinue dereferences game_, so a game must be open first.
 */
#include "play/game_session.h"

#include <algorithm>
#include <utility>

#include "text/paths.h"
#include "text/text_file.h"
#include "world/load_error.h"
#include "world/room_description.h"

namespace orlimond::play {

GameSession::GameSession(std::filesystem::path root, world::Host& host, bool keepAutomatically)
    : root_(std::move(root)), host_(host), keepAutomatically_(keepAutomatically) {
  // The words file is read only for sessions that keep the automatic save; replaying tools leave
  // wordsMet_ as constructed and never write it.
  if (keepAutomatically_) wordsMet_ = review::WordsMet::Load(root_);
}

GameSession::Opened GameSession::Open(Begin begin, Keep keep) {
  switch (begin) {
    case Begin::New: return Adopt(Game::Load(root_, host_), keep);
    case Begin::QuickSave: return Adopt(Game::LoadQuickSave(root_, host_), keep);
    case Begin::Continue: break;
  }
  // An automatic save that is missing or unreadable falls back to a new game; its read error is
  // passed on as saveError only when that new game was made, so a failed load reports error alone.
  auto saved = saves::ReadSaveFile(root_, saves::kAutoSaveFile);
  if (!saved.data) {
    Opened opened = Adopt(Game::Load(root_, host_), keep);
    if (opened.ok) opened.saveError = saved.error;
    return opened;
  }
  return Adopt(Game::Load(root_, host_, *saved.data), keep);
}

GameSession::Opened GameSession::Open(const saves::SaveData& saved) { return Adopt(Game::Load(root_, host_, saved)); }

GameSession::Opened GameSession::Adopt(Game::LoadResult loaded, Keep keep) {
  Opened opened;
  // A failed load returns before game_ is touched, so the game in progress, if any, stays as it
  // was.
  if (!loaded.game) {
    opened.error = std::move(loaded.error);
    return opened;
  }
  opened.ok = true;
  opened.saveError = std::move(loaded.saveError);
  opened.outcome = std::move(loaded.outcome);
  game_ = std::move(loaded.game);
  // A newly adopted game has played no turns since opening, and its room words count as unnoted,
  // so the next KeepAutomatically composes the room view again.
  turnsSinceSave_ = 0;
  roomNoted_ = false;
  // From now on this is the game to continue, also before its first turn.
  KeepAutomatically(opened.outcome, keep);
  return opened;
}

bool GameSession::CanContinue(const std::filesystem::path& root) {
  return saves::ReadSaveFile(root, saves::kAutoSaveFile).data.has_value();
}

TurnOutcome GameSession::RunTurn(std::string_view typedText, Keep keep) {
  TurnOutcome outcome = game_->RunTurn(typedText);
  CountTurn(outcome);
  KeepAutomatically(outcome, keep);
  return outcome;
}

TurnOutcome GameSession::ClickInventory() {
  TurnOutcome outcome = game_->ClickInventory();
  CountTurn(outcome);
  KeepAutomatically(outcome);
  return outcome;
}

bool GameSession::UndoTurn() {
  if (!game_->UndoTurn()) return false;
  // The turn's count goes back with it, floored at 0 because a turn played before the last slot
  // save can still be undone after the count was reset. The empty outcome has no victory, so the
  // automatic save is rewritten from the restored state.
  turnsSinceSave_ = std::max(0, turnsSinceSave_ - 1);
  KeepAutomatically({});
  return true;
}

// Asking to leave is no turn played.
void GameSession::CountTurn(const TurnOutcome& outcome) {
  const bool leaving = std::find(outcome.windows.begin(), outcome.windows.end(), world::Window::Quit) != outcome.windows.end();
  if (outcome.recorded() && !leaving) ++turnsSinceSave_;
}

void GameSession::KeepPending() {
  // Does nothing unless the last kept turn was deferred, so it can be called after every burst of
  // typed-ahead lines.
  if (keepPending_) KeepAutomatically({});
}

// Storage only: a turn is never refused because its automatic save could not be written.
void GameSession::KeepAutomatically(const TurnOutcome& outcome, Keep keep) {
  if (!keepAutomatically_) return;
  // Every turn's words are noted; a burst of turns writes them once, with the automatic save.
  wordsMetChanged_ |= NoteWordsShown(outcome);
  // A victory is never deferred, so its removal of the automatic save cannot be undone by a later
  // KeepPending; words noted during deferred turns wait in wordsMetChanged_.
  keepPending_ = keep == Keep::Later && !outcome.victory;
  if (keepPending_) return;
  // The flag is cleared only when the write succeeds, so a failed words write is tried again on
  // the next kept turn.
  if (wordsMetChanged_ && wordsMet_.Write(root_)) wordsMetChanged_ = false;
  const auto path = text::ResolvePath(root_, saves::kAutoSaveFile);
  if (outcome.victory) {
    // With the file gone, CanContinue reports nothing to continue at the next start.
    text::RemoveFile(path);
    return;
  }
  // Not synced: a turn waits for no disk, and a power loss leaves the previous file or none,
  // never a torn one. Saves to slots are synced.
  try {
    // A CriticalError while capturing, composing or writing is swallowed; the atomic write leaves
    // the previous automatic save in place.
    text::WriteFileAtomically(path, text::JoinLines(saves::ComposeSaveFile(saves::CaptureSaveData(game_->state()))),
                              text::Durability::Unsynced);
  } catch (const world::CriticalError&) {
  }
}

// The turn's replies, and the room as the player sees it when it is new or changed; true when a
// word was new, which after the first rooms is seldom.
bool GameSession::NoteWordsShown(const TurnOutcome& outcome) {
  bool added = false;
  for (const world::HistoryEntry& entry : outcome.replies) added |= wordsMet_.AddText(entry.reply);
  added |= wordsMet_.AddText(outcome.addedToReply);
  // The room view is composed only for the first kept outcome after Adopt, or when the player
  // moved or the room changed, so its words are not noted again every turn.
  if (roomNoted_ && !outcome.movedRoom && !outcome.roomChanged) return added;
  try {
    // When composing throws, roomNoted_ stays false and the next turn tries again.
    added |= wordsMet_.AddText(world::ComposeView(game_->state()).text);
    roomNoted_ = true;
  } catch (const world::CriticalError&) {
  }
  return added;
}

saves::SaveLoadSlots GameSession::Slots(saves::SaveLoadSlots::Mode mode) const {
  return saves::SaveLoadSlots(root_, mode, game_->state());
}

GameSession::SlotResult GameSession::SaveToSlot(int slot) {
  auto slots = Slots(saves::SaveLoadSlots::Mode::Save);
  SlotResult result;
  // A number out of range and a slot Choose refuses give the same message.
  if (slot < 1 || slot > saves::kSlotCount || !slots.Choose(slot)) {
    result.problem = "There is no such slot.";
    return result;
  }
  result.done = Act(slots) == saves::SaveLoadSlots::Outcome::Done;
  result.problem = slots.problem();
  return result;
}

saves::SaveLoadSlots::Outcome GameSession::Act(saves::SaveLoadSlots& slots) {
  const auto outcome = slots.Act();
  if (outcome == saves::SaveLoadSlots::Outcome::Done && slots.mode() == saves::SaveLoadSlots::Mode::Save) {
    // Only a completed save resets the count; a load through Act leaves it to Open(saved), whose
    // Adopt resets it.
    turnsSinceSave_ = 0;
  }
  return outcome;
}

GameSession::SlotResult GameSession::LoadSlot(int slot) {
  SlotResult result;
  if (slot < 1 || slot > saves::kSlotCount) {
    result.problem = "There is no such slot.";
    return result;
  }
  auto slots = Slots(saves::SaveLoadSlots::Mode::Load);
  // An empty slot is checked first so the player gets that reason, not the general one.
  if (slots.IsEmpty(slot)) {
    result.problem = "That slot is empty.";
    return result;
  }
  if (!slots.Choose(slot) || !slots.HoldsGame(slot) || slots.Act() != saves::SaveLoadSlots::Outcome::Done) {
    // A problem reported by Choose or Act takes precedence; otherwise WhyNotLoadable(slot) gives
    // the reason.
    result.problem = slots.problem().empty() ? slots.WhyNotLoadable(slot) : slots.problem();
    return result;
  }
  auto loaded = Game::Load(root_, host_, *slots.loaded());
  // Game::Load still makes a new game when the save does not fit the world, reporting saveError;
  // that game is refused here so the game in progress is kept rather than replaced by a new one.
  if (!loaded.game || loaded.saveError) {
    const world::LoadError& error = loaded.game ? *loaded.saveError : loaded.error;
    result.problem = "That saved game could not be loaded: " + error.Message();
    return result;
  }
  Adopt(std::move(loaded));
  result.done = true;
  // The refresh turn gives the first look at the loaded room as the result's outcome. It also
  // writes the automatic save and may be counted, so the count is reset after it.
  result.outcome = RunTurn("refresh");
  turnsSinceSave_ = 0;
  return result;
}

saves::MapSession GameSession::Map() const {
  return saves::MapSession::OfGame(root_, game_->state(), game_->ExitsOfRooms());
}

void GameSession::TakeNotes(const std::vector<std::string>& notes) {
  game_->TakeNotes(notes);
  // The automatic save is rewritten from the game as it now is, with an empty outcome so no window
  // or victory is implied.
  KeepAutomatically({});
}


}  // namespace orlimond::play
