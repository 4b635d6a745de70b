#pragma once
// The save/load window frmLoadSave: four slots, an action button ("Save" or "Load") and
// Cancel. The saves and loads themselves are saves::SaveLoadSlots'.

#include <array>
#include <optional>

#include "windows/dialog_window.h"
#include "play/game_session.h"
#include "saves/save_load.h"

namespace orlimond::desktop {

class LoadSaveWindow : public DialogWindow {
  Q_OBJECT

 public:
  using Mode = saves::SaveLoadSlots::Mode;

  // Saves the session's game, or reads a slot to load in its place; the session outlives the
  // window.
  LoadSaveWindow(QWidget* parent, const ControlStore& store, Mode mode, play::GameSession& session);

  const saves::SaveLoadSlots& saveSlots() const { return slots_; }
  // "Save the Game", "Load a Saved Game", then "Game Saved Successfully!" or "Game Loaded Successfully!".
  QString modeText() const;

  void ChooseSlot(int slot);
  void Act();

 signals:
  void cancelled();
  // The game is in the slot: the game screen may be used again while the window stays.
  void saved();
  // The slot holds a game of this world (saveSlots().loaded()): the game screen is to be rebuilt with it.
  void loaded();
  void failed(const QString& message);

 protected:
  // The slot numbers 1 to 4 and F1 to F4, Esc, F9, F10, Enter, the arrows and Tab.
  bool WindowKey(int key) override;

 private:
  void ConnectParts();
  void ShowSlots();
  void ShowButtons();

  play::GameSession& session_;
  saves::SaveLoadSlots slots_;
  QCursor point_;
  QCursor noDrop_;
  QCursor hand_;
  QLabel* caption_;
  QLabel* hint_;
  std::array<ClickableLabel*, saves::kSlotCount> slotNumbers_{};
  std::array<ClickableLabel*, saves::kSlotCount> slotLabels_{};
  ClickableLabel* actionButton_;
  ClickableLabel* cancelButton_;
  size_t actionFrame_;
  size_t cancelFrame_;
  std::optional<QColor> actionColour_;  // the colour of a finished load
};

}  // namespace orlimond::desktop
