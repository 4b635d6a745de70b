/*
 * Builds the quit question from a background picture, an optional line counting the turns since
 * the last save, and the YES and NO outlined labels. FocusYes keeps the focus flag and both
 * outline widths in step. Answer first moves the focus to the given answer and then emits yes or
 * no, so keys and clicks end the same way.
 */
#include "windows/quit_window.h"

#include <QLabel>

#include "shell/control_store.h"
#include "widgets/look.h"

namespace orlimond::desktop {

QuitWindow::QuitWindow(QWidget* parent, const ControlStore& store, int turnsSinceSave)
    : DialogWindow(parent, QStringLiteral("frmQuit"), {327, 99}) {
  SetBackground(GamePicture(store, "screens/quit.png"), colour::kDialogUnder);
  // Only a positive count adds the line; 0 or below leaves just the question. Example: 1 reads "1
  // turn since…", 3 reads "3 turns since…".
  if (turnsSinceSave > 0) {
    auto* turns = new QLabel(QStringLiteral("%1 %2 since you last saved. The game is kept for Continue.")
                                 .arg(turnsSinceSave)
                                 .arg(turnsSinceSave == 1 ? QStringLiteral("turn") : QStringLiteral("turns")),
                             this);
    turns->setObjectName(QStringLiteral("lblTurnsSinceSave"));
    turns->setGeometry(4, 78, 319, 17);
    turns->setAlignment(Qt::AlignCenter);
    turns->setFont(ArialFont(8.25));
    turns->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(CssColour(colour::kNormalText)));
  }
  yesFrame_ = AddOutline({34, 50, 113, 25});
  noFrame_ = AddOutline({178, 50, 113, 25});
  auto* yes = NewButtonLabel(this, store, QStringLiteral("lblYes"), {32, 52, 113, 20}, QStringLiteral("YES"), 12, colour::kNormalText);
  auto* no = NewButtonLabel(this, store, QStringLiteral("lblNo"), {178, 52, 113, 20}, QStringLiteral("NO"), 12, colour::kNormalText);
  connect(yes, &ClickableLabel::clicked, this, [this] { Answer(true); });
  connect(no, &ClickableLabel::clicked, this, [this] { Answer(false); });
  // NO starts with the focus, so an immediate Enter keeps the game.
  FocusYes(false);
}

void QuitWindow::FocusYes(bool yes) {
  yesFocused_ = yes;
  // Exactly one outline is 2 pixels wide at any time: the focused answer's.
  outline(yesFrame_).width = yes ? 2 : 1;
  outline(noFrame_).width = yes ? 1 : 2;
  update();
}

void QuitWindow::Answer(bool yes) {
  FocusYes(yes);
  if (yes) {
    emit this->yes();
  } else {
    emit no();
  }
}

bool QuitWindow::WindowKey(int key) {
  switch (key) {
    // Esc always answers NO, whichever answer has the focus.
    case Qt::Key_Escape: Answer(false); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: Answer(yesFocused_); return true;
    case Qt::Key_Left: FocusYes(true); return true;
    case Qt::Key_Right: FocusYes(false); return true;
    // Tab flips the focus between the two answers.
    case Qt::Key_Tab: FocusYes(!yesFocused_); return true;
    default: return false;
  }
}

}  // namespace orlimond::desktop
