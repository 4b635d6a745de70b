/*
 * Models the save/load window as plain state. The constructor reads and checks every slot once,
 * Choose picks a slot and enables the action button, the Focus methods move between the two
 * buttons, and Act runs Save or Load on the chosen slot. A successful Act sets done_ and clears
 * the choice, after which CanChoose refuses every slot; a failed one keeps the choice and sets
 * problem_.
 */
#include "saves/save_load.h"

namespace orlimond::saves {

SaveLoadSlots::SaveLoadSlots(std::filesystem::path root, Mode mode, const world::GameState& game)
    : root_(std::move(root)), mode_(mode), game_(game) {
  // Slot numbers 1 … 4 map to array indices 0 … 3.
  for (int slot = 1; slot <= kSlotCount; ++slot) slots_[static_cast<size_t>(slot - 1)] = ReadSlot(root_, slot, game_);
}

std::string SaveLoadSlots::WhyNotLoadable(int slot) const {
  const SlotContent& content = Slot(slot);
  if (content.kind == SlotContent::Kind::Game) return {};
  return "The saved game in slot " + std::to_string(slot) + " could not be loaded: " +
         (content.problem ? content.problem->Message() : std::string("the slot is empty."));
}

bool SaveLoadSlots::CanChoose(int slot) const {
  if (slot < 1 || slot > kSlotCount || done_) return false;
  return mode_ == Mode::Save || HoldsGame(slot);
}

bool SaveLoadSlots::Choose(int slot) {
  if (!CanChoose(slot)) return false;
  chosen_ = slot;
  actionEnabled_ = true;
  focus_ = Focus::Action;
  return true;
}

void SaveLoadSlots::FocusLeft() {
  if (actionEnabled_) focus_ = Focus::Action;
}

void SaveLoadSlots::FocusRight() { focus_ = Focus::Cancel; }

void SaveLoadSlots::FocusTab() {
  if (focus_ == Focus::Action) {
    focus_ = Focus::Cancel;
  } else {
    FocusLeft();
  }
}

SaveLoadSlots::Outcome SaveLoadSlots::Act() {
  if (!actionEnabled_ || chosen_ == 0) return Outcome::Refused;
  problem_.clear();
  // On failure, chosen_ and actionEnabled_ stay set, so the player can try again or cancel.
  if (!(mode_ == Mode::Save ? Save() : Load())) return Outcome::Failed;
  actionEnabled_ = false;
  done_ = true;
  chosen_ = 0;
  return Outcome::Done;
}

bool SaveLoadSlots::Save() {
  if (!WriteSlot(root_, chosen_, game_)) {
    problem_ = "The game could not be saved: the file " + SlotFileName(chosen_) +
               " could not be written (is the game folder read-only, or the disk full?).";
    return false;
  }
  // Reading the slot back labels it from what was just written.
  slots_[static_cast<size_t>(chosen_ - 1)] = ReadSlot(root_, chosen_, game_);
  return true;
}

bool SaveLoadSlots::Load() {
  // The slot is read again: it may have changed since the window opened.
  SlotContent content = ReadSlot(root_, chosen_, game_);
  if (!content.data) {
    // The old entry is replaced, so the slot's label shows its present content after the failure.
    slots_[static_cast<size_t>(chosen_ - 1)] = std::move(content);
    problem_ = WhyNotLoadable(chosen_);
    return false;
  }
  loaded_ = std::move(content.data);
  return true;
}

}  // namespace orlimond::saves
