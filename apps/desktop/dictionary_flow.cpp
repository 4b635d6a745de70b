// How the shell opens the dictionary window over the screen named by lblOpWin, and where its
// close leads.

#include "dictionary_window.h"
#include "shell.h"
#include "text/letter_case.h"

namespace orlimond::desktop {

QWidget* Shell::ScreenOfOpWin() const {
  const std::string& opWin = store_->flags.lblOpWin;
  if (text::EqualsIgnoringCase(opWin, shell::kGameEnvironment)) return game_;
  if (text::EqualsIgnoringCase(opWin, shell::kIntroScreen)) return title_;
  if (text::EqualsIgnoringCase(opWin, shell::kBegiScreen)) return story_;
  if (text::EqualsIgnoringCase(opWin, shell::kEndScreen)) return victory_;
  return nullptr;
}

void Shell::OpenDictionary() {
  CloseDialog();
  if (QWidget* opener = ScreenOfOpWin()) {
    opener->setEnabled(false);
    if (opener == game_) game_->StopFocusKeeper();
  }
  auto* window = new DictionaryWindow(main_.get(), *store_);
  connect(window, &DictionaryWindow::closeChosen, this, &Shell::DictionaryClose);
  dialog_ = window;
  window->Centre();
  window->ShowInFront();
}

void Shell::DictionaryClose() {
  QWidget* opener = ScreenOfOpWin();
  if (opener && opener == game_) {
    // Showing the game screen again restarts its focus keeper.
    DialogClosedBackToGame();
    return;
  }
  CloseDialog();
  if (opener) opener->setEnabled(true);
}

}  // namespace orlimond::desktop
