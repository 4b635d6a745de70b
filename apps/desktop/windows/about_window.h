#pragma once
// The about window frmAbout: six tabs of help and credits, each a page file of the game.

#include <array>
#include <filesystem>
#include <string>

#include "windows/dialog_window.h"

namespace orlimond::desktop {

class AboutWindow : public DialogWindow {
  Q_OBJECT

 public:
  static constexpr int kTabs = 6;

  AboutWindow(QWidget* parent, const ControlStore& store);

  // 0 "Credits" … 5 "Dovrane".
  int activeTab() const { return activeTab_; }
  void ChooseTab(int tab);
  QTextEdit* page() const { return page_; }

 signals:
  void closed();

 protected:
  // Tab and Esc.
  bool WindowKey(int key) override;

 private:

  const ControlStore& store_;
  int activeTab_ = 0;
  QTextEdit* page_;
  std::array<ClickableLabel*, kTabs> tabs_{};
  std::array<size_t, kTabs> underlines_{};
};

// A help page as the window shows it: Orlimond/data/<file>, rich text when it looks like
// markup, plain text otherwise. False when the file cannot be read.
bool LoadHelpPage(QTextEdit& page, const std::filesystem::path& root, const std::string& fileName);

}  // namespace orlimond::desktop
