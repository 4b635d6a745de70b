// The windows that open over the game screen and the about window: how the shell creates
// them and where each of their ways out leads.

#include "about_window.h"
#include "load_save_window.h"
#include "menu_window.h"
#include "quit_window.h"
#include "shell.h"
#include "tips_window.h"

namespace orlimond::desktop {

// Only one dialog is kept at a time: CloseDialog ends the previous one before dialog_ is replaced.
// The game's focus keeper is stopped so it cannot pull focus back to the command box behind the
// new window. A window that is not a Screen is recorded in dialog_ but is not centred or shown
// here.
void Shell::ShowDialog(QWidget* window) {
  CloseDialog();
  if (game_) game_->StopFocusKeeper();
  dialog_ = window;
  if (auto* screen = qobject_cast<Screen*>(window)) {
    screen->Centre();
    screen->ShowInFront();
  }
}

void Shell::OpenMenu() {
  auto* menu = new MenuWindow(main_.get(), *store_);
  // Save, Load, About and Quit each reach ShowDialog, which closes the menu before their window
  // appears.
  connect(menu, &MenuWindow::chosen, this, [this](MenuWindow::Entry entry) {
    using Entry = MenuWindow::Entry;
    switch (entry) {
      case Entry::Resume: DialogClosedBackToGame(); break;
      case Entry::Save: OpenSaveLoad(true); break;
      case Entry::Load: OpenSaveLoad(false); break;
      case Entry::Map: GameOpenWindow(engine::Window::Map); break;
      case Entry::Dictionary: LookUpExternally(QStringLiteral("Orlimond")); break;
      case Entry::About:
        store_->flags.lblFromWhere = "Game";
        // The about window opens over a game screen that is already disabled, and lblFromWhere
        // records that it came from the game.
        if (game_) game_->setEnabled(false);
        OpenAbout();
        break;
      case Entry::Tips: GameTipsOnRequest(); break;
      case Entry::Quit: OpenQuit(); break;
    }
  });
  ShowDialog(menu);
}

void Shell::OpenSaveLoad(bool save) {
  auto* window = new LoadSaveWindow(main_.get(), *store_, save ? LoadSaveWindow::Mode::Save : LoadSaveWindow::Mode::Load);
  connect(window, &LoadSaveWindow::cancelled, this, &Shell::SaveLoadCancel);
  // Saving leaves the game in memory as it was, so only re-enabling the game screen is needed.
  connect(window, &LoadSaveWindow::saved, this, [this] {
    if (game_) game_->setEnabled(true);
  });
  connect(window, &LoadSaveWindow::loaded, this, &Shell::RebuildGameScreenFromQuickSave);
  // reportProblem is an optional callback; when it is unset, the failure message is dropped.
  connect(window, &LoadSaveWindow::failed, this, [this](const QString& message) {
    if (reportProblem) reportProblem(message);
  });
  ShowDialog(window);
}

void Shell::OpenQuit() {
  auto* quit = new QuitWindow(main_.get(), *store_);
  connect(quit, &QuitWindow::yes, this, &Shell::QuitYes);
  connect(quit, &QuitWindow::no, this, &Shell::QuitNo);
  ShowDialog(quit);
}

void Shell::OpenAbout() {
  auto* about = new AboutWindow(main_.get(), *store_);
  connect(about, &AboutWindow::closed, this, &Shell::AboutClose);
  ShowDialog(about);
}

void Shell::OpenTips(bool onRequest) {
  auto* tips = new TipsWindow(main_.get(), *store_);
  // A tips window asked for by the player gets a way back to the game; either way, its close leads
  // to DialogClosedBackToGame.
  if (onRequest) tips->SetBackToGame();
  connect(tips, &TipsWindow::closed, this, &Shell::DialogClosedBackToGame);
  ShowDialog(tips);
  if (game_) game_->setEnabled(false);
}

void Shell::LookUpExternally(const QString& selected) { externalDictionary_.LookUp(selected); }

}  // namespace orlimond::desktop
