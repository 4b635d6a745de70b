#pragma once
// The tips window frmTips: one tip of the day in English and Czech, browsing, and the
// choice whether tips open with the game.

#include <optional>

#include "windows/dialog_window.h"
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
  // The arrows and Tab browse; Esc and Enter close.
  bool WindowKey(int key) override;

 private:
  void ConnectParts();
  void ShowTip();

  std::optional<dictionary::TipsOfTheDay> tips_;
  QLabel* tipCounter_;
  QTextEdit* englishTip_;
  QTextEdit* czechTip_;
  QCheckBox* showAtStart_;
  ClickableLabel* closeLink_;
};

}  // namespace orlimond::desktop
