#pragma once
// The save/load window's slots and buttons without the window: which slot is chosen, whether
// the action button is enabled, which button has the focus, and the saves and loads between
// the game in memory and the slot files.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "saves/save_file.h"

namespace orlimond::saves {

class SaveLoadSlots {
 public:
  enum class Mode { Save, Load };
  enum class Focus { Action, Cancel };
  enum class Outcome { Done, Refused, Failed };

  // Reads every slot file and checks it against the world of `game`, the game in memory,
  // which must outlive the slots.
  SaveLoadSlots(std::filesystem::path root, Mode mode, const world::GameState& game);

  Mode mode() const { return mode_; }
  // "<empty>", "<damaged>" or "Room ( 35%)" for slots 1 … 4.
  const std::string& label(int slot) const { return Slot(slot).label; }
  bool IsEmpty(int slot) const { return Slot(slot).kind == SlotContent::Kind::Empty; }
  // Whether the slot holds a game that this world can load.
  bool HoldsGame(int slot) const { return Slot(slot).kind == SlotContent::Kind::Game; }
  // 1 … 4, or 0 when no slot is chosen.
  int chosen() const { return chosen_; }
  bool actionEnabled() const { return actionEnabled_; }
  Focus focus() const { return focus_; }
  // A save or a load has succeeded: the slots are locked and Cancel reads "Exit".
  bool done() const { return done_; }
  // Why a damaged slot cannot be loaded, in words for the player.
  std::string WhyNotLoadable(int slot) const;
  // Whether the slot can be chosen now: never after success; in load mode only a slot that
  // holds a game this world can load.
  bool CanChoose(int slot) const;

  // Chooses the slot, enables the action button and gives it the focus. False when refused.
  bool Choose(int slot);

  // Left arrow: to the action button when it is enabled. Right arrow: to Cancel.
  // Tab: to the other button, the action button only when it is enabled.
  void FocusLeft();
  void FocusRight();
  void FocusTab();

  // The action button. Save writes the game in memory into the chosen slot and labels the
  // slot from it; load reads the slot afresh and keeps the game it holds (loaded()) for the
  // front end to start. Refused while the button is dimmed; Failed when the slot could not be
  // written or read as a game of this world (problem() says why), leaving everything as it was.
  Outcome Act();

  // The game a successful load read.
  const std::optional<SaveData>& loaded() const { return loaded_; }
  // Why the last action failed, in words for the player.
  const std::string& problem() const { return problem_; }

 private:
  const SlotContent& Slot(int slot) const { return slots_[static_cast<size_t>(slot - 1)]; }
  bool Save();
  bool Load();

  std::filesystem::path root_;
  Mode mode_;
  const world::GameState& game_;
  std::array<SlotContent, kSlotCount> slots_;
  int chosen_ = 0;
  bool actionEnabled_ = false;
  Focus focus_ = Focus::Cancel;
  bool done_ = false;
  std::optional<SaveData> loaded_;
  std::string problem_;
};

}  // namespace orlimond::saves
