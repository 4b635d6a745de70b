#include "windows/load_save_window.h"

#include "shell/control_store.h"
#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

constexpr int kSlotTop = 72;
constexpr int kSlotStep = 24;

void SetSlotColours(QLabel& label, bool chosen) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, chosen ? colour::kNormalText : colour::kBlack);
  palette.setColor(QPalette::WindowText, chosen ? colour::kBlack : colour::kNormalText);
  label.setPalette(palette);
}

}  // namespace

LoadSaveWindow::LoadSaveWindow(QWidget* parent, const ControlStore& store, Mode mode, const world::GameState& game)
    : DialogWindow(parent, QStringLiteral("frmLoadSave"), {326, 234}),
      slots_(store.root(), mode, game),
      point_(store.PointCursor()),
      noDrop_(store.NoDropCursor()),
      hand_(store.HandCursor()) {
  const bool save = mode == Mode::Save;
  SetBackground(GamePicture(store, "screens/loadsave.png"), colour::kDialogUnder);
  if (save) {
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("imgTitle"));
    title->setGeometry(0, 0, 296, 52);
    title->setScaledContents(true);
    title->setPixmap(GamePicture(store, "screens/loadsave-title.png"));
  }
  caption_ = new QLabel(save ? QStringLiteral("Save the Game") : QStringLiteral("Load a Saved Game"), this);
  caption_->setObjectName(QStringLiteral("lblCaption"));
  caption_->hide();

  auto* little = new QLabel(save ? QStringLiteral("Save as:") : QStringLiteral("Saved games available:"), this);
  little->setObjectName(QStringLiteral("lblLittleLbl"));
  little->setGeometry(32, 52, 281, 25);
  little->setFont(ArialFont(12, true));
  little->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColour(*little, colour::kDimmedText);

  AddOutline({32, kSlotTop, 288 - 32 + 1, 168 - kSlotTop + 1});
  for (int k = 1; k <= saves::kSlotCount; ++k) {
    const int top = kSlotTop + kSlotStep * (k - 1);
    const size_t i = static_cast<size_t>(k - 1);
    auto* number = new ClickableLabel(this, QStringLiteral("lbl%1").arg(k), {32, top, 33, 25}, QStringLiteral(" %1:").arg(k));
    auto* label = new ClickableLabel(this, QStringLiteral("lblSlot%1").arg(k), {64, top, 225, 25});
    for (ClickableLabel* part : {number, label}) {
      part->setFont(ArialFont(11.25, true));
      part->setAutoFillBackground(true);
      part->setMouseTracking(true);
      connect(part, &ClickableLabel::clicked, this, [this, k] { ChooseSlot(k); });
    }
    slotNumbers_[i] = number;
    slotLabels_[i] = label;
  }

  actionFrame_ = AddOutline({34, 186, 113, 25});
  actionButton_ = NewButtonLabel(this, store, QStringLiteral("lblSaveLoad"), {32, 187, 113, 21}, save ? QStringLiteral("Save") : QStringLiteral("Load"),
                           12, colour::kDimmedText);
  connect(actionButton_, &ClickableLabel::clicked, this, &LoadSaveWindow::Act);
  cancelFrame_ = AddOutline({178, 186, 113, 25});
  cancelButton_ = NewButtonLabel(this, store, QStringLiteral("lblCancel"), {176, 187, 113, 21}, QStringLiteral("Cancel"), 12, colour::kNormalText);
  connect(cancelButton_, &ClickableLabel::clicked, this, &LoadSaveWindow::cancelled);
  auto* corner = NewClickSpot(this, QStringLiteral("lblCorner"), {312, 0, 17, 17}, hand_);
  connect(corner, &ClickableLabel::clicked, this, &LoadSaveWindow::cancelled);

  setMouseTracking(true);
  actionButton_->setCursor(noDrop_);
  ShowSlots();
  ShowButtons();
}

QString LoadSaveWindow::modeText() const { return caption_->text(); }

void LoadSaveWindow::ShowSlots() {
  for (int k = 1; k <= saves::kSlotCount; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    slotLabels_[i]->setText(FromGameText(slots_.label(k)));
    const bool noDrop = slots_.mode() == Mode::Load && !slots_.HoldsGame(k);
    for (QLabel* part : {slotNumbers_[i], slotLabels_[i]}) {
      SetSlotColours(*part, slots_.chosen() == k);
      part->setCursor(noDrop ? noDrop_ : hand_);
    }
  }
}

void LoadSaveWindow::ShowButtons() {
  SetTextColour(*actionButton_, actionColour_.value_or(slots_.actionEnabled() ? colour::kNormalText : colour::kDimmedText));
  const bool actionFocused = slots_.focus() == saves::SaveLoadSlots::Focus::Action;
  outline(actionFrame_).width = actionFocused ? 2 : 1;
  outline(cancelFrame_).width = actionFocused ? 1 : 2;
  update();
}

void LoadSaveWindow::ChooseSlot(int slot) {
  actionButton_->setCursor(noDrop_);
  if (!slots_.Choose(slot)) return;
  cancelButton_->setText(QStringLiteral("Cancel"));
  actionButton_->setCursor(point_);
  ShowSlots();
  ShowButtons();
}

void LoadSaveWindow::Act() {
  const bool save = slots_.mode() == Mode::Save;
  switch (slots_.Act()) {
    case saves::SaveLoadSlots::Outcome::Refused: return;
    case saves::SaveLoadSlots::Outcome::Failed:
      ShowSlots();
      emit failed(FromGameText(slots_.problem()));
      return;
    case saves::SaveLoadSlots::Outcome::Done: break;
  }
  if (!save) actionColour_ = colour::kBrown;
  actionButton_->setCursor(noDrop_);
  cancelButton_->setText(QStringLiteral("Exit"));
  caption_->setText(save ? QStringLiteral("Game Saved Successfully!") : QStringLiteral("Game Loaded Successfully!"));
  ShowSlots();
  ShowButtons();
  if (save) {
    emit saved();
  } else {
    emit loaded();
  }
}

bool LoadSaveWindow::WindowKey(int key) {
  if (key >= Qt::Key_1 && key <= Qt::Key_4) {
    ChooseSlot(key - Qt::Key_1 + 1);
    return true;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F4) {
    ChooseSlot(key - Qt::Key_F1 + 1);
    return true;
  }
  switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_F9:
    case Qt::Key_F10: emit cancelled(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (slots_.focus() == saves::SaveLoadSlots::Focus::Action) {
        Act();
      } else {
        emit cancelled();
      }
      return true;
    case Qt::Key_Left: slots_.FocusLeft(); break;
    case Qt::Key_Right: slots_.FocusRight(); break;
    case Qt::Key_Tab: slots_.FocusTab(); break;
    default: return false;
  }
  ShowButtons();
  return true;
}

}  // namespace orlimond::desktop
