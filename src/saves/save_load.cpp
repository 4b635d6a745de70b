#include "saves/save_load.h"

namespace orlimond::saves {

SaveLoadSlots::SaveLoadSlots(std::filesystem::path root, Mode mode) : root_(std::move(root)), mode_(mode) {
  for (int slot = 1; slot <= kSlotCount; ++slot) labels_[static_cast<size_t>(slot - 1)] = ReadSlotLabel(root_, SlotFileName(slot));
}

bool SaveLoadSlots::CanChoose(int slot) const {
  if (slot < 1 || slot > kSlotCount || done_) return false;
  return mode_ == Mode::Save || !IsEmpty(slot);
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
  const std::string slotFile = SlotFileName(chosen_);
  if (mode_ == Mode::Save) {
    if (!CopySaveFile(root_, kQuickSaveFile, slotFile)) return Outcome::Failed;
    labels_[static_cast<size_t>(chosen_ - 1)] = ReadSlotLabel(root_, slotFile);
  } else if (!CopySaveFile(root_, slotFile, kQuickSaveFile)) {
    return Outcome::Failed;
  }
  actionEnabled_ = false;
  done_ = true;
  chosen_ = 0;
  return Outcome::Done;
}

}  // namespace orlimond::saves
