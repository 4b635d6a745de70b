/*
 * Builds the save/load dialog from a fixed table of parts, connects its four slots, the action
 * button and two cancel spots, and keeps their look in step with a saves::SaveLoadSlots. Clicks
 * and keys go through ChooseSlot, Act or the model's focus moves. After each change, ShowSlots
 * repaints slot colours and cursors, and ShowButtons repaints the action colour and the outline
 * widths that mark focus. Act hands the slots to the session, which does the save or load, and the
 * outcome is reported through saved, loaded or failed. ConnectParts must run before ShowSlots,
 * because it fills the slot arrays that ShowSlots reads.
 */
#include "windows/load_save_window.h"

#include <stdexcept>
#include <string_view>

#include "shell/control_store.h"
#include "widgets/layout.h"
#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

// The chosen slot is drawn inverted, with a normal-text ground and black text. The ground only
// shows because MakePart turns on autoFillBackground for slot parts.
void SetSlotColours(QLabel& label, bool chosen) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, chosen ? colour::kNormalText : colour::kBlack);
  palette.setColor(QPalette::WindowText, chosen ? colour::kBlack : colour::kNormalText);
  label.setPalette(palette);
}

// The place the hint line moves to after a successful Act, replacing its place from kParts.
const QRect kMessagePlace{24, 52, 278, 20};

enum class Kind { Title, Caption, Hint, Outline, SlotPart, Button, CloseSpot };
constexpr Font kSlotFont{11.25, true};
using colour::kDimmedText;
using colour::kNormalText;

// The title picture is shown when saving. Outlines are drawn by the window: their names are
// the code's own, no object's. The captions that depend on saving or loading are set after.
constexpr Part<Kind> kParts[] = {
    {Kind::Title, "imgTitle", {0, 0, 296, 52}},
    {Kind::Caption, "lblCaption", {}},
    {Kind::Hint, "lblLittleLbl", {32, 52, 281, 25}, "", {12, true}, kDimmedText},
    {Kind::Outline, "slots", {32, 72, 257, 97}},
    {Kind::SlotPart, "lbl1", {32, 72, 33, 25}, " 1:", kSlotFont},
    {Kind::SlotPart, "lblSlot1", {64, 72, 225, 25}, "", kSlotFont},
    {Kind::SlotPart, "lbl2", {32, 96, 33, 25}, " 2:", kSlotFont},
    {Kind::SlotPart, "lblSlot2", {64, 96, 225, 25}, "", kSlotFont},
    {Kind::SlotPart, "lbl3", {32, 120, 33, 25}, " 3:", kSlotFont},
    {Kind::SlotPart, "lblSlot3", {64, 120, 225, 25}, "", kSlotFont},
    {Kind::SlotPart, "lbl4", {32, 144, 33, 25}, " 4:", kSlotFont},
    {Kind::SlotPart, "lblSlot4", {64, 144, 225, 25}, "", kSlotFont},
    {Kind::Outline, "action", {34, 186, 113, 25}},
    {Kind::Button, "lblSaveLoad", {32, 187, 113, 21}, "", {12, true}, kDimmedText},
    {Kind::Outline, "cancel", {178, 186, 113, 25}},
    {Kind::Button, "lblCancel", {176, 187, 113, 21}, "Cancel", {12, true}, kNormalText},
    {Kind::CloseSpot, "lblCorner", {312, 0, 17, 17}},
};

// Creates the widget for one table entry. Outlines have no widget, and the constructor's builder
// handles them before calling this, so the throw is reached only if an outline is passed here
// directly. The caption starts hidden, and modeText later reads its text back.
QWidget* MakePart(QWidget* window, const ControlStore& store, const Part<Kind>& part) {
  const QString caption = QString::fromLatin1(part.caption);
  switch (part.kind) {
    case Kind::Title: {
      auto* title = new QLabel(window);
      title->setScaledContents(true);
      title->setPixmap(GamePicture(store, "screens/loadsave-title.png"));
      return title;
    }
    case Kind::Caption: {
      auto* label = new QLabel(window);
      label->hide();
      return label;
    }
    case Kind::Hint: {
      auto* hint = new QLabel(window);
      hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      SetTextColour(*hint, part.text);
      return hint;
    }
    // The slot number and the slot text are separate labels, and either one chooses the slot.
    case Kind::SlotPart: {
      auto* slot = new ClickableLabel(window, {}, {}, caption);
      slot->setAutoFillBackground(true);
      slot->setMouseTracking(true);
      return slot;
    }
    case Kind::Button: return NewButtonLabel(window, store, {}, {}, caption, part.font.points, part.text);
    case Kind::CloseSpot: return NewClickSpot(window, {}, {}, store.HandCursor());
    case Kind::Outline: break;
  }
  throw std::logic_error("a part the window draws itself");
}

}  // namespace

// slots_ is taken from the session for this mode before the body runs. The saved cursors are
// reused each time ShowSlots and ChooseSlot repaint.
LoadSaveWindow::LoadSaveWindow(QWidget* parent, const ControlStore& store, Mode mode, play::GameSession& session)
    : DialogWindow(parent, QStringLiteral("frmLoadSave"), {326, 234}),
      session_(session),
      slots_(session.Slots(mode)),
      point_(store.PointCursor()),
      noDrop_(store.NoDropCursor()),
      hand_(store.HandCursor()) {
  const bool save = mode == Mode::Save;
  SetBackground(GamePicture(store, "screens/loadsave.png"), colour::kDialogUnder);
  // Outlines return no widget; only their indexes are kept, so that ShowButtons can later change
  // their widths. The title picture is skipped when loading, so only the save dialog shows it.
  BuildParts<Kind>(kParts, [&](const Part<Kind>& part) -> QWidget* {
    if (part.kind == Kind::Outline) {
      const size_t outline = AddOutline(part.place);
      if (part.name == std::string_view("action")) actionFrame_ = outline;
      if (part.name == std::string_view("cancel")) cancelFrame_ = outline;
      return nullptr;
    }
    if (part.kind == Kind::Title && !save) return nullptr;
    return MakePart(this, store, part);
  });
  // The caption, hint and action texts depend on the mode; kParts leaves them empty.
  caption_ = FindPart<QLabel>(this, "lblCaption");
  caption_->setText(save ? QStringLiteral("Save the Game") : QStringLiteral("Load a Saved Game"));
  hint_ = FindPart<QLabel>(this, "lblLittleLbl");
  hint_->setText(save ? QStringLiteral("Save as:") : QStringLiteral("Saved games available:"));
  actionButton_ = FindPart<ClickableLabel>(this, "lblSaveLoad");
  actionButton_->setText(save ? QStringLiteral("Save") : QStringLiteral("Load"));
  cancelButton_ = FindPart<ClickableLabel>(this, "lblCancel");
  ConnectParts();

  setMouseTracking(true);
  // The action button shows the no-drop cursor until ChooseSlot accepts a slot.
  actionButton_->setCursor(noDrop_);
  ShowSlots();
  ShowButtons();
}

void LoadSaveWindow::ConnectParts() {
  // Slot k runs from 1 and is stored at index k-1. For example, clicking "lblSlot3" calls
  // ChooseSlot(3), which reads index 2.
  for (int k = 1; k <= saves::kSlotCount; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    slotNumbers_[i] = FindPart<ClickableLabel>(this, QStringLiteral("lbl%1").arg(k));
    slotLabels_[i] = FindPart<ClickableLabel>(this, QStringLiteral("lblSlot%1").arg(k));
    for (ClickableLabel* part : {slotNumbers_[i], slotLabels_[i]}) {
      connect(part, &ClickableLabel::clicked, this, [this, k] { ChooseSlot(k); });
    }
  }
  connect(actionButton_, &ClickableLabel::clicked, this, &LoadSaveWindow::Act);
  connect(cancelButton_, &ClickableLabel::clicked, this, &LoadSaveWindow::cancelled);
  connect(FindPart<ClickableLabel>(this, "lblCorner"), &ClickableLabel::clicked, this, &LoadSaveWindow::cancelled);
}

QString LoadSaveWindow::modeText() const { return caption_->text(); }

void LoadSaveWindow::ShowSlots() {
  for (int k = 1; k <= saves::kSlotCount; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    slotLabels_[i]->setText(FromGameText(slots_.label(k)));
    // In load mode an empty slot gets the no-drop cursor; in save mode every slot gets the hand.
    const bool noDrop = slots_.mode() == Mode::Load && !slots_.HoldsGame(k);
    for (QLabel* part : {slotNumbers_[i], slotLabels_[i]}) {
      SetSlotColours(*part, slots_.chosen() == k);
      part->setCursor(noDrop ? noDrop_ : hand_);
    }
  }
}

void LoadSaveWindow::ShowButtons() {
  // Once a load has finished, actionColour_ overrides the enabled or dimmed colour, so the button
  // stays brown.
  SetTextColour(*actionButton_, actionColour_.value_or(slots_.actionEnabled() ? colour::kNormalText : colour::kDimmedText));
  const bool actionFocused = slots_.focus() == saves::SaveLoadSlots::Focus::Action;
  // The focused button's outline is 2 wide and the other is 1. update() repaints the outlines,
  // which the window draws itself.
  outline(actionFrame_).width = actionFocused ? 2 : 1;
  outline(cancelFrame_).width = actionFocused ? 1 : 2;
  update();
}

void LoadSaveWindow::ChooseSlot(int slot) {
  // The cursor is reset first, so a choice the model refuses leaves the no-drop cursor. Only an
  // accepted choice restores the pointer and repaints.
  actionButton_->setCursor(noDrop_);
  if (!slots_.Choose(slot)) return;
  actionButton_->setCursor(point_);
  ShowSlots();
  ShowButtons();
}

void LoadSaveWindow::Act() {
  // The mode and slot are read before the session acts, and the success message names that slot.
  const bool save = slots_.mode() == Mode::Save;
  const int slot = slots_.chosen();
  switch (session_.Act(slots_)) {
    // Refused changes nothing on screen. Failed repaints the slots and passes on the model's
    // problem text.
    case saves::SaveLoadSlots::Outcome::Refused: return;
    case saves::SaveLoadSlots::Outcome::Failed:
      ShowSlots();
      emit failed(FromGameText(slots_.problem()));
      return;
    case saves::SaveLoadSlots::Outcome::Done: break;
  }
  // After a load the action button turns brown and takes the no-drop cursor.
  if (!save) actionColour_ = colour::kBrown;
  actionButton_->setCursor(noDrop_);
  caption_->setText(save ? QStringLiteral("Game Saved Successfully!") : QStringLiteral("Game Loaded Successfully!"));
  // The hint line tells the player where the game went, on a ground of its own over the
  // picture's light strip.
  hint_->setText((save ? QStringLiteral("Saved in slot %1.") : QStringLiteral("Loaded from slot %1.")).arg(slot));
  hint_->setGeometry(kMessagePlace);
  hint_->setIndent(8);
  SetColours(*hint_, colour::kBlack, colour::kNormalText);
  ShowSlots();
  ShowButtons();
  if (save) {
    emit saved();
  } else {
    emit loaded();
  }
}

// Qt's digit and function key codes are consecutive. So, for example, Key_3 - Key_1 + 1 gives slot
// 3, and F2 gives slot 2.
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
      // Enter acts when the action button has focus, and otherwise cancels.
      if (slots_.focus() == saves::SaveLoadSlots::Focus::Action) {
        Act();
      } else {
        emit cancelled();
      }
      return true;
    // The arrows and Tab only move focus, so the outline widths are repainted below. Other keys
    // return false and are not handled here.
    case Qt::Key_Left: slots_.FocusLeft(); break;
    case Qt::Key_Right: slots_.FocusRight(); break;
    case Qt::Key_Tab: slots_.FocusTab(); break;
    default: return false;
  }
  ShowButtons();
  return true;
}

}  // namespace orlimond::desktop
