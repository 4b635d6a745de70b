/*
 * Builds the title menu. The parts in kParts are made by MakePart, the panel and entries hidden. A
 * 100 ms timer started by StartMenuAnimation then grows the menu panel and shows one entry per
 * tick. A continue panel, when the constructor is asked for one, appears after the last entry.
 * Each entry, the close corner and Escape emit one of the screen's choice signals. Mouse moves
 * over the screen or the panel clear the entries' hover bold. Activation records the intro screen
 * in lblOpWin.
 */
#include "screens/title_screen.h"

#include <stdexcept>

#include <QKeyEvent>

#include "shell/control_store.h"
#include "widgets/layout.h"
#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

constexpr int kMenuPanelWidth = 254;
// The height of the menu panel at ticks 2 to 5 of the animation.
constexpr std::array<int, 4> kPanelHeights{57, 110, 167, 230};

enum class Kind { MenuPanel, Entry, Version, CloseSpot };
using colour::kMenuText;

// The menu panel unrolls over the entries' place; they show one by one.
constexpr Part<Kind> kParts[] = {
    {Kind::MenuPanel, "picMenu", {27, 282, kMenuPanelWidth, kPanelHeights[0]}},
    {Kind::Entry, "lblButton1", {40, 293, 220, 30}, "Start a new game", {15.75}, kMenuText},
    {Kind::Entry, "lblButton2", {40, 349, 220, 30}, "Load a saved game", {15.75}, kMenuText},
    {Kind::Entry, "lblButton3", {40, 405, 220, 30}, "About the game", {15.75}, kMenuText},
    {Kind::Entry, "lblButton4", {40, 461, 220, 31}, "Exit", {15.75}, kMenuText},
    {Kind::Version, "lblVersion", {648, 583, 129, 17}, "version " ORLIMOND_VERSION, {8.25}, colour::kVersionText},
    {Kind::CloseSpot, "lblClose", {776, 0, 25, 20}},
};

// Returns the widget for one part, parented to the screen. The panel and entries start hidden
// until Tick shows them, while the version label is visible at once. A kind outside the switch
// throws.
QWidget* MakePart(QWidget* screen, const ControlStore& store, const Part<Kind>& part) {
  const QString textStyle = QStringLiteral("color: %1; background: transparent;").arg(CssColour(part.text));
  switch (part.kind) {
    case Kind::MenuPanel: {
      auto* panel = new QLabel(screen);
      panel->setPixmap(store.Screen(ScreenPicture::TitleMenu));
      panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      panel->setMouseTracking(true);
      // The panel lies behind the entries and takes the mouse moves there, so the screen's
      // eventFilter watches it to clear hover bold.
      panel->installEventFilter(screen);
      panel->hide();
      return panel;
    }
    case Kind::Entry: {
      auto* entry = new ClickableLabel(screen, {}, {}, QString::fromLatin1(part.caption));
      entry->setAlignment(Qt::AlignCenter);
      entry->setStyleSheet(textStyle);
      entry->setCursor(store.HandCursor());
      entry->SetBoldOnHover(true);
      entry->hide();
      return entry;
    }
    case Kind::Version: {
      auto* version = new QLabel(QString::fromLatin1(part.caption), screen);
      version->setAlignment(Qt::AlignRight | Qt::AlignTop);
      version->setStyleSheet(textStyle);
      return version;
    }
    case Kind::CloseSpot: return NewClickSpot(screen, {}, {}, store.HandCursor());
  }
  throw std::logic_error("unknown part kind");
}

// "Continue your game" in a panel of its own above the menu, drawn as the menu panel is.
QLabel* MakeContinuePanel(QWidget* screen, const ControlStore& store) {
  auto* panel = new QLabel(screen);
  panel->setObjectName(QStringLiteral("picContinue"));
  panel->setGeometry(27, 222, kMenuPanelWidth, 52);
  panel->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0E2440, stop:1 #081626);"
                                      "border: 1px solid rgba(123, 225, 247, 150); border-radius: 2px;"));
  auto* entry = new ClickableLabel(panel, QStringLiteral("lblContinue"), {10, 9, 232, 34}, QStringLiteral("Continue your game"));
  entry->setAlignment(Qt::AlignCenter);
  entry->setStyleSheet(QStringLiteral("color: %1; background: #0F2C4C; border: 1px solid #2E5C82; border-radius: 5px;")
                           .arg(CssColour(kMenuText)));
  entry->setFont(ArialFont(15.75, false));
  entry->setCursor(store.HandCursor());
  entry->SetBoldOnHover(true);
  // Kept hidden until Tick ends the menu animation.
  panel->hide();
  return panel;
}

}  // namespace

TitleScreen::TitleScreen(QWidget* parent, ControlStore& store, bool canContinue)
    : Screen(parent, QStringLiteral("frmIntroScreen"), kScreenSize), store_(store) {
  SetBackground(store.Screen(ScreenPicture::Title), colour::kBlack);
  setMouseTracking(true);

  BuildParts<Kind>(kParts, [this, &store](const Part<Kind>& part) { return MakePart(this, store, part); });
  menuPanel_ = FindPart<QLabel>(this, "picMenu");
  // Entries are found as lblButton1 to lblButton4, so menuEntries_[0] is Start a new game and [3]
  // is Exit, the order the connections below rely on.
  for (size_t i = 0; i < menuEntries_.size(); ++i) menuEntries_[i] = FindPart<ClickableLabel>(this, QStringLiteral("lblButton%1").arg(i + 1));
  connect(menuEntries_[0], &ClickableLabel::clicked, this, &TitleScreen::newGameChosen);
  connect(menuEntries_[1], &ClickableLabel::clicked, this, &TitleScreen::loadChosen);
  connect(menuEntries_[2], &ClickableLabel::clicked, this, &TitleScreen::aboutChosen);
  connect(menuEntries_[3], &ClickableLabel::clicked, this, &TitleScreen::exitChosen);
  connect(FindPart<ClickableLabel>(this, "lblClose"), &ClickableLabel::clicked, this, &TitleScreen::exitChosen);
  // Without canContinue, continuePanel_ stays null, which Tick checks before showing it.
  if (canContinue) {
    continuePanel_ = MakeContinuePanel(this, store);
    connect(continuePanel_->findChild<ClickableLabel*>(QStringLiteral("lblContinue")), &ClickableLabel::clicked, this,
            &TitleScreen::continueChosen);
  }

  // Each title screen resets this flag, so from here on the tips window counts as not yet shown.
  store_.flags.chkTipShown = false;
  menuTimer_ = NewTimer(this, QStringLiteral("tmrMenu"), 100, false);
  connect(menuTimer_, &QTimer::timeout, this, &TitleScreen::Tick);
}

void TitleScreen::StartMenuAnimation() { menuTimer_->start(); }

void TitleScreen::Tick() {
  ++tick_;
  // Tick 1 only waits, so the panel first appears 200 ms after the start.
  if (tick_ < 2) return;
  // Ticks 2 to 5 map to indexes 0 to 3: at tick 3 the panel is 110 px high and the second entry
  // shows. The min holds any later tick at the last index.
  const size_t shown = static_cast<size_t>(std::min(tick_, 5) - 2);
  menuPanel_->setFixedHeight(kPanelHeights[shown]);
  menuPanel_->show();
  menuEntries_[shown]->show();
  // Raising the entries keeps them drawn above the menu panel behind them.
  for (ClickableLabel* entry : menuEntries_) entry->raise();
  // At tick 5 all four entries are up, so the timer stops and the continue panel, if any, joins
  // them.
  if (tick_ >= 5) {
    menuTimer_->stop();
    if (continuePanel_) continuePanel_->show();
  }
}

void TitleScreen::Activated() { store_.flags.lblOpWin = kIntroScreen; }

void TitleScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    emit exitChosen();
    return;
  }
  // Other keys are ignored so they go on to the parent widget.
  event->ignore();
}

bool TitleScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == menuPanel_ && event->type() == QEvent::MouseMove) SetAllRegular();
  return Screen::eventFilter(watched, event);
}

void TitleScreen::mouseMoveEvent(QMouseEvent*) { SetAllRegular(); }

void TitleScreen::SetAllRegular() {
  for (ClickableLabel* entry : menuEntries_) entry->SetBold(false);
}

}  // namespace orlimond::desktop
