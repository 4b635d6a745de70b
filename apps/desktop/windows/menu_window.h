#pragma once
// The game menu frmMenu: nine entries over the game screen, chosen by mouse or keys.

#include <array>

#include "windows/dialog_window.h"

namespace orlimond::desktop {

class MenuWindow : public DialogWindow {
  Q_OBJECT

 public:
  enum class Entry { Resume = 1, Save, Load, Map, Dictionary, Review, About, Tips, Quit };
  static constexpr int kEntries = 9;

  MenuWindow(QWidget* parent, const ControlStore& store);

  Entry selected() const { return selected_; }
  void Select(Entry entry);

 signals:
  void chosen(Entry entry);

 protected:
  // Esc, the arrows, Tab, Enter and the game screen's function keys.
  bool WindowKey(int key) override;

 private:
  Entry selected_ = Entry::Resume;
  std::array<size_t, kEntries> frames_{};
};

}  // namespace orlimond::desktop
