#include "screens/title_screen.h"

#include <QKeyEvent>

#include "shell/control_store.h"
#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

constexpr int kMenuPanelWidth = 254;
// The height of the menu panel at ticks 2 to 5 of the animation.
constexpr std::array<int, 4> kPanelHeights{57, 110, 167, 230};

struct Entry {
  const char* name;
  const char* text;
  QRect place;
};
const std::array<Entry, 4> kEntries{{
    {"lblButton1", "Start a new game", {40, 293, 220, 30}},
    {"lblButton2", "Load a saved game", {40, 349, 220, 30}},
    {"lblButton3", "About the game", {40, 405, 220, 30}},
    {"lblButton4", "Exit", {40, 461, 220, 31}},
}};

}  // namespace

TitleScreen::TitleScreen(QWidget* parent, ControlStore& store)
    : Screen(parent, QStringLiteral("frmIntroScreen"), kScreenSize), store_(store) {
  SetBackground(store.Screen(ScreenPicture::Title), colour::kBlack);
  setMouseTracking(true);

  menuPanel_ = new QLabel(this);
  menuPanel_->setObjectName(QStringLiteral("picMenu"));
  menuPanel_->setPixmap(store.Screen(ScreenPicture::TitleMenu));
  menuPanel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  menuPanel_->setGeometry(27, 282, kMenuPanelWidth, kPanelHeights[0]);
  menuPanel_->setMouseTracking(true);
  menuPanel_->installEventFilter(this);
  menuPanel_->hide();

  for (size_t i = 0; i < kEntries.size(); ++i) {
    auto* entry = new ClickableLabel(this, kEntries[i].name, kEntries[i].place, kEntries[i].text);
    entry->setFont(ArialFont(15.75));
    entry->setAlignment(Qt::AlignCenter);
    entry->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(CssColour(colour::kMenuText)));
    entry->setCursor(store.HandCursor());
    entry->SetBoldOnHover(true);
    entry->hide();
    menuEntries_[i] = entry;
  }
  connect(menuEntries_[0], &ClickableLabel::clicked, this, &TitleScreen::newGameChosen);
  connect(menuEntries_[1], &ClickableLabel::clicked, this, &TitleScreen::loadChosen);
  connect(menuEntries_[2], &ClickableLabel::clicked, this, &TitleScreen::aboutChosen);
  connect(menuEntries_[3], &ClickableLabel::clicked, this, &TitleScreen::exitChosen);

  auto* version = new QLabel(QStringLiteral("version " ORLIMOND_VERSION), this);
  version->setObjectName(QStringLiteral("lblVersion"));
  version->setGeometry(648, 583, 129, 17);
  version->setFont(ArialFont(8.25));
  version->setAlignment(Qt::AlignRight | Qt::AlignTop);
  version->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(CssColour(colour::kVersionText)));

  auto* corner = NewClickSpot(this, QStringLiteral("lblClose"), {776, 0, 25, 20}, store.HandCursor());
  connect(corner, &ClickableLabel::clicked, this, &TitleScreen::exitChosen);

  store_.flags.chkTipShown = false;
  menuTimer_ = NewTimer(this, QStringLiteral("tmrMenu"), 100, false);
  connect(menuTimer_, &QTimer::timeout, this, &TitleScreen::Tick);
}

void TitleScreen::StartMenuAnimation() { menuTimer_->start(); }

void TitleScreen::Tick() {
  ++tick_;
  if (tick_ < 2) return;
  const size_t shown = static_cast<size_t>(std::min(tick_, 5) - 2);
  menuPanel_->setFixedHeight(kPanelHeights[shown]);
  menuPanel_->show();
  menuEntries_[shown]->show();
  for (ClickableLabel* entry : menuEntries_) entry->raise();
  if (tick_ >= 5) menuTimer_->stop();
}

void TitleScreen::Activated() { store_.flags.lblOpWin = world::kIntroScreen; }

void TitleScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    emit exitChosen();
    return;
  }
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
