#include "windows/tips_window.h"

#include <QCheckBox>

#include "shell/control_store.h"
#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

const QColor kCounterText{0x80, 0x80, 0xFF};
const QColor kEnglishText{0xC2, 0xD8, 0xF5};
const QColor kCzechText{0xC0, 0xC0, 0xFF};

QTextEdit* NewTipArea(QWidget* parent, const QString& name, const QRect& place, const QColor& text) {
  QTextEdit* area = NewTextArea(parent, name, place, colour::kBlack);
  area->setFont(ArialFont(8.25, true));
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->viewport()->setCursor(Qt::ArrowCursor);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Text, text);
  area->setPalette(palette);
  return area;
}

}  // namespace

TipsWindow::TipsWindow(QWidget* parent, ControlStore& store) : DialogWindow(parent, QStringLiteral("frmTips"), {327, 235}) {
  SetBackground(GamePicture(store, "screens/tips.png"), colour::kDialogUnder);

  tipCounter_ = new QLabel(this);
  tipCounter_->setObjectName(QStringLiteral("lblTipCount"));
  tipCounter_->setGeometry(32, 48, 265, 17);
  tipCounter_->setAlignment(Qt::AlignCenter);
  tipCounter_->setFont(ArialFont(9.75, true));
  SetColours(*tipCounter_, kCounterText, colour::kDialogUnder);

  englishTip_ = NewTipArea(this, QStringLiteral("txtTips"), {32, 64, 265, 49}, kEnglishText);
  czechTip_ = NewTipArea(this, QStringLiteral("txtTipCzech"), {32, 112, 265, 49}, kCzechText);
  TakeKeysOf(englishTip_);

  auto* left = NewClickSpot(this, QStringLiteral("lblLeft"), {176, 160, 17, 17}, store.HandCursor());
  connect(left, &ClickableLabel::clicked, this, &TipsWindow::PreviousTip);
  AddOutline({192, 160, 89, 15});  // Shape1
  auto* next = NewButtonLabel(this, store, QStringLiteral("Label3"), {192, 160, 89, 15}, QStringLiteral("Next Tip"), 8.25,
                              colour::kNormalText);
  connect(next, &ClickableLabel::clicked, this, &TipsWindow::NextTip);
  auto* right = NewClickSpot(this, QStringLiteral("lblright"), {280, 160, 17, 17}, store.HandCursor());
  connect(right, &ClickableLabel::clicked, this, &TipsWindow::NextTip);

  showAtStart_ = new QCheckBox(this);
  showAtStart_->setObjectName(QStringLiteral("chkShowTips"));
  showAtStart_->setGeometry(32, 192, 14, 14);
  showAtStart_->setFocusPolicy(Qt::NoFocus);
  showAtStart_->setStyleSheet(QStringLiteral("QCheckBox { background: %1; }").arg(CssColour(colour::kDimmedText)));
  auto* caption = new QLabel(QStringLiteral("Show tips on start-up"), this);
  caption->setObjectName(QStringLiteral("Label2"));
  caption->setGeometry(48, 192, 137, 17);
  caption->setFont(ArialFont(8.25, true));
  SetTextColour(*caption, colour::kDimmedText);

  closeLink_ = AddClosingLabel(store, QStringLiteral("Label4"), {178, 186, 113, 25}, QStringLiteral("Close tips"), 9.75,
                           colour::kNormalText);
  closeLink_->SetBold(true);  // regular once the mouse has passed over it
  KeepClosingRegularOver(czechTip_->viewport());
  KeepClosingRegularOver(next);
  connect(closeLink_, &ClickableLabel::clicked, this, &TipsWindow::closed);
  auto* corner = NewClickSpot(this, QStringLiteral("Label1"), {312, 0, 17, 17}, store.HandCursor());
  connect(corner, &ClickableLabel::clicked, this, &TipsWindow::closed);

  store.flags.chkTipShown = true;
  tips_ = dictionary::TipsOfTheDay::Open(store.root());
  showAtStart_->setChecked(tips_->showTicked());
  // A click, not a change made by the program, stores the choice.
  connect(showAtStart_, &QCheckBox::clicked, this, [this](bool ticked) { tips_->SetShowOnStart(ticked); });
  ShowTip();
}

void TipsWindow::SetBackToGame() { closeLink_->setText(QStringLiteral("Back to Game")); }

void TipsWindow::NextTip() {
  tips_->Next();
  ShowTip();
}

void TipsWindow::PreviousTip() {
  tips_->Previous();
  ShowTip();
}

void TipsWindow::ShowTip() {
  tipCounter_->setText(FromGameText(tips_->CounterText()));
  englishTip_->setPlainText(FromGameText(tips_->english()));
  czechTip_->setPlainText(FromGameText(tips_->czech()));
}

bool TipsWindow::WindowKey(int key) {
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Tab: NextTip(); return true;
    case Qt::Key_Left: PreviousTip(); return true;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit closed(); return true;
    default: return false;
  }
}


}  // namespace orlimond::desktop
