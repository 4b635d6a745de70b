#pragma once
// The save/load window's slots and buttons without the window: which slot is chosen, whether
// the action button is enabled, which button has the focus, and the copies between the quick
// save and the slots.

#include <array>
#include <filesystem>
#include <string>

#include "saves/save_file.h"

namespace orlimond::saves {

class SaveLoadSlots {
 public:
  enum class Mode { Save, Load };
  enum class Focus { Action, Cancel };
  enum class Outcome { Done, Refused, Failed };

  // Reads the label of every slot file.
  SaveLoadSlots(std::filesystem::path root, Mode mode);

  Mode mode() const { return mode_; }
  // "<empty>" or "Room ( 35%)" for slots 1 … 4.
  const std::string& label(int slot) const { return labels_[static_cast<size_t>(slot - 1)]; }
  bool IsEmpty(int slot) const { return label(slot) == kEmptySlot; }
  // 1 … 4, or 0 when no slot is chosen.
  int chosen() const { return chosen_; }
  bool actionEnabled() const { return actionEnabled_; }
  Focus focus() const { return focus_; }
  // A save or a load has succeeded: the slots are locked and Cancel reads "Exit".
  bool done() const { return done_; }
  // Whether the slot can be chosen now: never after success, an empty slot not in load mode.
  bool CanChoose(int slot) const;

  // Chooses the slot, enables the action button and gives it the focus. False when refused.
  bool Choose(int slot);

  // Left arrow: to the action button when it is enabled. Right arrow: to Cancel.
  // Tab: to the other button, the action button only when it is enabled.
  void FocusLeft();
  void FocusRight();
  void FocusTab();

  // The action button. Save copies the quick save into the chosen slot and labels the slot
  // from it; load copies the slot over the quick save. Refused while the button is dimmed;
  // Failed when a file could not be read or written, leaving everything as it was.
  Outcome Act();

 private:
  std::filesystem::path root_;
  Mode mode_;
  std::array<std::string, kSlotCount> labels_;
  int chosen_ = 0;
  bool actionEnabled_ = false;
  Focus focus_ = Focus::Cancel;
  bool done_ = false;
};

}  // namespace orlimond::saves
