#pragma once
// The title screen frmIntroScreen: the main menu, which unrolls when the screen appears.

#include <array>

#include <QTimer>

#include "widgets/widgets.h"

namespace orlimond::desktop {

class ControlStore;

class TitleScreen : public Screen {
  Q_OBJECT

 public:
  // `canContinue`: a game kept by the automatic save is offered above the menu.
  TitleScreen(QWidget* parent, ControlStore& store, bool canContinue = false);

  // Started by whoever creates the screen: one menu entry every 100 ms.
  void StartMenuAnimation();

  int animationTick() const { return tick_; }

 signals:
  void continueChosen();
  void newGameChosen();
  void loadChosen();
  void aboutChosen();
  void exitChosen();

 protected:
  void Activated() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Tick();
  void SetAllRegular();

  ControlStore& store_;
  QLabel* menuPanel_;
  std::array<ClickableLabel*, 4> menuEntries_{};
  QLabel* continuePanel_ = nullptr;  // with its entry; shown with the last menu entry
  QTimer* menuTimer_;
  int tick_ = 0;
};

}  // namespace orlimond::desktop
