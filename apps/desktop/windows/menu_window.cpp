/*
 * Builds the game menu: nine outlined button labels stacked 40 pixels apart, a click spot in the
 * corner, and keys that move a selection frame or emit chosen with an entry. Entry values start at
 * 1, while the looks table, the labels and the frames are indexed from 0, so index i always stands
 * for Entry i + 1. Select only redraws the frames; the owner acts on chosen.
 */
#include "windows/menu_window.h"

#include "shell/control_store.h"
#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

struct EntryLook {
  const char* name;
  const char* text;
};
// Rows follow the Entry order from Resume to Quit, because the constructor turns row i into Entry
// i + 1.
constexpr std::array<EntryLook, MenuWindow::kEntries> kEntryLooks{{
    {"lblResume", "Resume"},
    {"lblSaveGame", "Save Game"},
    {"lblLoadGame", "Load Game"},
    {"lblGameMap", "Game Map"},
    {"lblDictionary", "Dictionary"},
    {"lblReview", "Review Words"},
    {"lblAbout", "About "},
    {"lblTips", "Tips"},
    {"lblQuit", "Quit"},
}};

// Example: row 0 (Resume) has its top at 51, and row 8 (Quit) at 51 + 40 × 8 = 371. The outline
// starts one pixel higher.
int EntryTop(int index) { return 51 + 40 * index; }

}  // namespace

MenuWindow::MenuWindow(QWidget* parent, const ControlStore& store) : DialogWindow(parent, QStringLiteral("frmMenu"), {183, 417}) {
  SetBackground(GamePicture(store, "screens/menu.png"), colour::kDialogUnder);
  for (int i = 0; i < kEntries; ++i) {
    // Index 0 becomes Entry::Resume, whose value is 1.
    const auto entry = static_cast<Entry>(i + 1);
    frames_[static_cast<size_t>(i)] = AddOutline({34, EntryTop(i) - 1, 113, 25});
    auto* label = NewButtonLabel(this, store, QString::fromLatin1(kEntryLooks[static_cast<size_t>(i)].name),
                                 {32, EntryTop(i), 117, 26}, QString::fromLatin1(kEntryLooks[static_cast<size_t>(i)].text), 12,
                                 colour::kNormalText);
    // A click moves the frame to the entry before announcing it, so the menu shows what was
    // picked.
    connect(label, &ClickableLabel::clicked, this, [this, entry] {
      Select(entry);
      emit chosen(entry);
    });
  }
  // The corner spot works as a close box. It chooses Resume and leaves the selection where it is.
  auto* corner = NewClickSpot(this, QStringLiteral("lblCorner"), {168, 0, 17, 17}, store.HandCursor());
  connect(corner, &ClickableLabel::clicked, this, [this] { emit chosen(Entry::Resume); });
  Select(Entry::Resume);
}

void MenuWindow::Select(Entry entry) {
  selected_ = entry;
  // The selected entry's outline is 2 pixels wide; every other one is 1.
  for (int i = 0; i < kEntries; ++i) outline(frames_[static_cast<size_t>(i)]).width = i + 1 == static_cast<int>(entry) ? 2 : 1;
  update();
}

bool MenuWindow::WindowKey(int key) {
  const int index = static_cast<int>(selected_);
  switch (key) {
    case Qt::Key_Escape: emit chosen(Entry::Resume); return true;
    case Qt::Key_Down:
    // Moves forward and wraps. From Quit, 9 % 9 + 1 = 1 (Resume); from Resume, 1 % 9 + 1 = 2.
    case Qt::Key_Tab: Select(static_cast<Entry>(index % kEntries + 1)); return true;
    // Moves backward, and from Resume wraps to Quit.
    case Qt::Key_Up: Select(static_cast<Entry>(index == 1 ? kEntries : index - 1)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit chosen(selected_); return true;
    // The function keys choose an entry directly without moving the selection frame.
    case Qt::Key_F3: emit chosen(Entry::Review); return true;
    case Qt::Key_F4: emit chosen(Entry::Tips); return true;
    case Qt::Key_F5: emit chosen(Entry::Map); return true;
    case Qt::Key_F9: emit chosen(Entry::Save); return true;
    case Qt::Key_F10: emit chosen(Entry::Load); return true;
    case Qt::Key_F12: emit chosen(Entry::Dictionary); return true;
    // False reports the key as not handled by the menu.
    default: return false;
  }
}

}  // namespace orlimond::desktop
