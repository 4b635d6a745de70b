#pragma once
// The quit window frmQuit: YES leaves the game for the title screen, NO returns to it.

#include "windows/dialog_window.h"

namespace orlimond::desktop {

class QuitWindow : public DialogWindow {
  Q_OBJECT

 public:
  // `turnsSinceSave` above 0 is told below the question.
  QuitWindow(QWidget* parent, const ControlStore& store, int turnsSinceSave = 0);

  // Which answer has the focus frame.
  bool yesFocused() const { return yesFocused_; }

 signals:
  void yes();
  void no();

 protected:
  // Esc, Enter, the arrows and Tab.
  bool WindowKey(int key) override;

 private:
  void FocusYes(bool yes);
  void Answer(bool yes);

  bool yesFocused_ = false;
  size_t yesFrame_;
  size_t noFrame_;
};

}  // namespace orlimond::desktop
