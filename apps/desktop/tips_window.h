#pragma once
// The tips window frmTips: one tip of the day in English and Czech, browsing, and the
// choice whether tips open with the game.

#include <optional>

#include "dialog_window.h"
#include "dictionary/tips.h"

class QCheckBox;

namespace orlimond::desktop {

class TipsWindow : public DialogWindow {
  Q_OBJECT

 public:
  // Opens on the tip after the one shown last and stores its number; sets chkTipShown.
  TipsWindow(QWidget* parent, ControlStore& store);

  // The closing label reads "Back to Game" when the player asked for the tips.
  void SetBackToGame();

  const dictionary::TipsOfTheDay& tips() const { return *tips_; }
  void NextTip();
  void PreviousTip();

 signals:
  void closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void ShowTip();
  // True when the key was one of the window's.
  bool TipKey(int key);

  std::optional<dictionary::TipsOfTheDay> tips_;
  QLabel* counter_;
  QTextEdit* english_;
  QTextEdit* czech_;
  QCheckBox* show_;
  ClickableLabel* close_;
};

}  // namespace orlimond::desktop
