/*
 * Builds the tips window from the kParts table: one tip of the day in English and Czech, stepped
 * through by the arrow spots, the Next Tip label and the keys, plus a tick box for showing tips at
 * start-up. The constructor marks the tips as shown in the store's flags, opens the tips from the
 * game root, ticks the box from the stored choice and shows the current tip. Every move calls Next
 * or Previous on tips_, and ShowTip then reads the counter and both texts afresh.
 */
#include "windows/tips_window.h"

#include <stdexcept>

#include <QCheckBox>

#include "shell/control_store.h"
#include "widgets/layout.h"
#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

constexpr QColor kCounterText{0x80, 0x80, 0xFF};
constexpr QColor kEnglishText{0xC2, 0xD8, 0xF5};
constexpr QColor kCzechText{0xC0, 0xC0, 0xFF};

// The constructor makes Outline and Closing parts itself; MakePart throws for them.
enum class Kind { Counter, TipText, Spot, Outline, ButtonLabel, CheckBox, Caption, Closing };
constexpr Font kSmall{8.25, true};

// The closing label's outline lies one pixel around it.
constexpr Part<Kind> kParts[] = {
    {Kind::Counter, "lblTipCount", {32, 48, 265, 17}, "", {9.75, true}, kCounterText, colour::kDialogUnder},
    {Kind::TipText, "txtTips", {32, 64, 265, 49}, "", kSmall, kEnglishText},
    {Kind::TipText, "txtTipCzech", {32, 112, 265, 49}, "", kSmall, kCzechText},
    {Kind::Spot, "lblLeft", {176, 160, 17, 17}},
    {Kind::Outline, "Shape1", {192, 160, 89, 15}},
    {Kind::ButtonLabel, "Label3", {192, 160, 89, 15}, "Next Tip", kSmall, colour::kNormalText},
    {Kind::Spot, "lblright", {280, 160, 17, 17}},
    {Kind::CheckBox, "chkShowTips", {32, 192, 14, 14}, "", {}, {}, colour::kDimmedText},
    {Kind::Caption, "Label2", {48, 192, 137, 17}, "Show tips on start-up", kSmall, colour::kDimmedText},
    {Kind::Closing, "Label4", {179, 187, 111, 23}, "Close tips", {9.75}, colour::kNormalText},
    {Kind::Spot, "Label1", {312, 0, 17, 17}},
};

// Makes widgets only for the plain kinds. Outline and Closing fall to the default and throw, since
// the constructor handles them before calling here.
QWidget* MakePart(QWidget* window, const ControlStore& store, const Part<Kind>& part) {
  switch (part.kind) {
    case Kind::Counter: {
      auto* counter = new QLabel(window);
      counter->setAlignment(Qt::AlignCenter);
      SetColours(*counter, part.text, part.back);
      return counter;
    }
    case Kind::TipText: {
      QTextEdit* area = NewTextArea(window, {}, {}, colour::kBlack);
      area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      area->viewport()->setCursor(Qt::ArrowCursor);
      QPalette palette = area->palette();
      // The text colour comes from the row, so the English and Czech areas differ only in colour.
      palette.setColor(QPalette::Text, part.text);
      area->setPalette(palette);
      return area;
    }
    case Kind::Spot: return NewClickSpot(window, {}, {}, store.HandCursor());
    case Kind::ButtonLabel: return NewButtonLabel(window, store, {}, {}, QString::fromLatin1(part.caption), part.font.points, part.text);
    case Kind::CheckBox: {
      auto* box = new QCheckBox(window);
      // The box takes no keyboard focus and changes only when clicked.
      box->setFocusPolicy(Qt::NoFocus);
      box->setStyleSheet(QStringLiteral("QCheckBox { background: %1; }").arg(CssColour(part.back)));
      return box;
    }
    case Kind::Caption: {
      auto* caption = new QLabel(QString::fromLatin1(part.caption), window);
      SetTextColour(*caption, part.text);
      return caption;
    }
    default: throw std::logic_error("a part the window makes itself");
  }
}

}  // namespace

TipsWindow::TipsWindow(QWidget* parent, ControlStore& store) : DialogWindow(parent, QStringLiteral("frmTips"), {327, 235}) {
  SetBackground(GamePicture(store, "screens/tips.png"), colour::kDialogUnder);

  BuildParts<Kind>(kParts, [this, &store](const Part<Kind>& part) -> QWidget* {
    // Shape1 is an outline the window draws itself around the Next Tip label, which shares its
    // rectangle. There is no widget, so the callback returns nullptr.
    if (part.kind == Kind::Outline) {
      AddOutline(part.place);
      return nullptr;
    }
    if (part.kind == Kind::Closing) {
      // Made one pixel larger on every side than its row, as the comment on kParts requires.
      return AddClosingLabel(store, {}, part.place.adjusted(-1, -1, 1, 1), QString::fromLatin1(part.caption), part.font.points, part.text);
    }
    return MakePart(this, store, part);
  });
  tipCounter_ = FindPart<QLabel>(this, "lblTipCount");
  englishTip_ = FindPart<QTextEdit>(this, "txtTips");
  czechTip_ = FindPart<QTextEdit>(this, "txtTipCzech");
  showAtStart_ = FindPart<QCheckBox>(this, "chkShowTips");
  closeLink_ = FindPart<ClickableLabel>(this, "Label4");
  ConnectParts();

  // The flag is set as soon as the window is built, whether or not the player moves through the
  // tips.
  store.flags.chkTipShown = true;
  tips_ = dictionary::TipsOfTheDay::Open(store.root());
  // The box starts from the stored choice.
  showAtStart_->setChecked(tips_->showTicked());
  // A click, not a change made by the program, stores the choice.
  connect(showAtStart_, &QCheckBox::clicked, this, [this](bool ticked) { tips_->SetShowOnStart(ticked); });
  ShowTip();
}

void TipsWindow::ConnectParts() {
  TakeKeysOf(englishTip_);
  const auto part = [this](const char* name) { return FindPart<ClickableLabel>(this, name); };
  connect(part("lblLeft"), &ClickableLabel::clicked, this, &TipsWindow::PreviousTip);
  connect(part("Label3"), &ClickableLabel::clicked, this, &TipsWindow::NextTip);
  // lblright and the Next Tip label both go forward; lblLeft goes back.
  connect(part("lblright"), &ClickableLabel::clicked, this, &TipsWindow::NextTip);
  closeLink_->SetBold(true);  // regular once the mouse has passed over it
  KeepClosingRegularOver(czechTip_->viewport());
  KeepClosingRegularOver(part("Label3"));
  connect(closeLink_, &ClickableLabel::clicked, this, &TipsWindow::closed);
  // The corner spot and the closing label both only emit closed.
  connect(part("Label1"), &ClickableLabel::clicked, this, &TipsWindow::closed);
}

// Only the caption changes; a click still emits closed.
void TipsWindow::SetBackToGame() { closeLink_->setText(QStringLiteral("Back to Game")); }

void TipsWindow::NextTip() {
  // Any wrap past the last or first tip is left to tips_; the window just shows what it now points
  // at.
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
    // Tab steps forward like the right arrow.
    case Qt::Key_Tab: NextTip(); return true;
    case Qt::Key_Left: PreviousTip(); return true;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    // Esc and Enter both close the window; the tips stay where they were.
    case Qt::Key_Enter: emit closed(); return true;
    default: return false;
  }
}


}  // namespace orlimond::desktop
