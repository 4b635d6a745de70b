// The windows that open in front of the screens: the game menu, the map, the save and load,
// quit, about, tips and dictionary windows. GameOpenWindow is where the game screen's requests
// arrive; each window's ways out follow the method that opens it.

#include "windows/about_window.h"
#include "windows/dictionary_window.h"
#include "windows/load_save_window.h"
#include "windows/map_window.h"
#include "windows/menu_window.h"
#include "windows/quit_window.h"
#include "windows/review_window.h"
#include "shell/shell.h"
#include "text/letter_case.h"
#include "windows/tips_window.h"

namespace orlimond::desktop {

// Sends each request to the method that opens its window. Save and Load share OpenSaveLoad through
// a mode flag, Tips asked for here opens without SetBackToGame, and Victory moves on to the
// victory screen. A value not listed does nothing.
void Shell::GameOpenWindow(world::Window window) {
  using world::Window;
  switch (window) {
    case Window::Menu: OpenMenu(); break;
    case Window::Map: OpenMap(); break;
    case Window::Save: OpenSaveLoad(true); break;
    case Window::Load: OpenSaveLoad(false); break;
    case Window::Quit: OpenQuit(); break;
    case Window::Dictionary: OpenDictionary(); break;
    case Window::Tips: OpenTips(false); break;
    case Window::Victory: GameVictory(); break;
  }
}

// Keeps one dialog at a time in dialog_. The one before is closed first, and the game screen's
// focus keeper is stopped before the new window is centred and raised.
void Shell::ShowDialog(Screen* window) {
  CloseDialog();
  if (game_) game_->StopFocusKeeper();
  dialog_ = window;
  window->Centre();
  window->ShowInFront();
}

void Shell::CloseDialog() {
  if (dialog_) dialog_->close();
  dialog_ = nullptr;
}

// The common way back to play. It re-enables the game screen, which tips, review and About from
// the menu disable, and raises it. Without a game screen, only the dialog closes.
void Shell::DialogClosedBackToGame() {
  CloseDialog();
  if (!game_) return;
  game_->setEnabled(true);
  game_->ShowInFront();
}

// Each entry opens its next window through ShowDialog, which closes the menu first. Resume simply
// goes back.
void Shell::OpenMenu() {
  auto* menu = new MenuWindow(main_.get(), *store_);
  connect(menu, &MenuWindow::chosen, this, [this](MenuWindow::Entry entry) {
    using Entry = MenuWindow::Entry;
    switch (entry) {
      case Entry::Resume: DialogClosedBackToGame(); break;
      case Entry::Save: OpenSaveLoad(true); break;
      case Entry::Load: OpenSaveLoad(false); break;
      case Entry::Map: OpenMap(); break;
      case Entry::Dictionary: DictionaryChosen(); break;
      case Entry::Review: OpenReview(); break;
      case Entry::About:
        // AboutClose brings the title back only for "Intro", so this keeps the player in the game.
        store_->flags.lblFromWhere = "Game";
        if (game_) game_->setEnabled(false);
        OpenAbout();
        break;
      case Entry::Tips: GameTipsOnRequest(); break;
      case Entry::Quit: OpenQuit(); break;
    }
  });
  ShowDialog(menu);
}

// Needs a game screen, because the map is built on its session. On return, notes changed in the
// map go to the session before the game comes back. When ChangedNotes gives nothing, the session
// keeps its notes.
void Shell::OpenMap() {
  if (!game_) return;
  auto* map = new MapWindow(main_.get(), *store_, game_->session());
  connect(map, &MapWindow::returnChosen, this, [this, map] {
    if (auto notes = map->ChangedNotes(); notes && game_) game_->session().TakeNotes(*notes);
    MapReturn();
  });
  ShowDialog(map);
}

void Shell::MapReturn() { DialogClosedBackToGame(); }

// One window serves both modes. After a save, only the game screen is enabled again and the window
// stays open. A load rebuilds the game screen, and a failure goes to reportProblem when one is
// set.
void Shell::OpenSaveLoad(bool save) {
  if (!game_) return;
  auto* window = new LoadSaveWindow(main_.get(), *store_, save ? LoadSaveWindow::Mode::Save : LoadSaveWindow::Mode::Load,
                                    game_->session());
  connect(window, &LoadSaveWindow::cancelled, this, &Shell::SaveLoadCancel);
  connect(window, &LoadSaveWindow::saved, this, [this] {
    if (game_) game_->setEnabled(true);
  });
  // The slot's loaded data is passed by value, so the new game screen is built from its own copy.
  connect(window, &LoadSaveWindow::loaded, this, [this, window] { RebuildGameScreenWith(*window->saveSlots().loaded()); });
  connect(window, &LoadSaveWindow::failed, this, [this](const QString& message) {
    if (reportProblem) reportProblem(message);
  });
  ShowDialog(window);
}

// lblHidden, which TitleLoadGame sets to kHiddenLoad, is cleared before going back.
void Shell::SaveLoadCancel() {
  store_->flags.lblHidden.clear();
  DialogClosedBackToGame();
}

// The load window and the old game screen close before the new one is built. If the build fails,
// ShowNewGameScreen has already ended the program through Fatal, so nothing more is set.
void Shell::RebuildGameScreenWith(saves::SaveData saved) {
  CloseDialog();
  store_->flags.lblHidden.clear();
  CloseScreen(game_);
  GameScreen* game = ShowNewGameScreen(&saved);
  if (!game) return;
  store_->flags.lblLoaded = "yes";
  game->StartAfterLoadTimer();
}

void Shell::OpenQuit() {
  // Turns since saving are passed only when the game screen holds a game; otherwise the count is
  // 0.
  auto* quit = new QuitWindow(main_.get(), *store_, game_ && game_->hasGame() ? game_->session().turnsSinceSave() : 0);
  connect(quit, &QuitWindow::yes, this, &Shell::QuitYes);
  connect(quit, &QuitWindow::no, this, &Shell::QuitNo);
  ShowDialog(quit);
}

void Shell::QuitYes() {
  ShowTitle();
  CloseScreen(game_);
  CloseDialog();
}

void Shell::QuitNo() { DialogClosedBackToGame(); }

void Shell::OpenAbout() {
  auto* about = new AboutWindow(main_.get(), *store_);
  connect(about, &AboutWindow::closed, this, &Shell::AboutClose);
  ShowDialog(about);
}

// The title comes back only when About was opened from it, since TitleAbout has already closed
// that title. The game screen returns only when lblOpWin names the game environment.
void Shell::AboutClose() {
  CloseDialog();
  if (store_->flags.lblFromWhere == "Intro") ShowTitle();
  if (store_->flags.lblOpWin == kGameEnvironment && game_) {
    game_->setEnabled(true);
    game_->ShowInFront();
  }
}

// onRequest is true when tips are asked for from the menu or the game screen through
// GameTipsOnRequest.
void Shell::OpenTips(bool onRequest) {
  auto* tips = new TipsWindow(main_.get(), *store_);
  if (onRequest) tips->SetBackToGame();
  connect(tips, &TipsWindow::closed, this, &Shell::DialogClosedBackToGame);
  ShowDialog(tips);
  if (game_) game_->setEnabled(false);
}

void Shell::OpenReview() {
  if (!game_) return;
  auto* review = new ReviewWindow(main_.get(), *store_, wordSound_.get());
  connect(review, &ReviewWindow::closed, this, &Shell::DialogClosedBackToGame);
  connect(review, &ReviewWindow::problem, this, [this](const QString& message) {
    if (reportProblem) reportProblem(message);
  });
  ShowDialog(review);
  game_->setEnabled(false);
}

// Maps lblOpWin, compared ignoring case, to the screen that opened a window. The pointer returned
// may itself be null, and any other name gives nullptr.
QWidget* Shell::ScreenOfOpWin() const {
  const std::string& opWin = store_->flags.lblOpWin;
  if (text::EqualsIgnoringCase(opWin, kGameEnvironment)) return game_;
  if (text::EqualsIgnoringCase(opWin, kIntroScreen)) return title_;
  if (text::EqualsIgnoringCase(opWin, kBegiScreen)) return story_;
  if (text::EqualsIgnoringCase(opWin, kEndScreen)) return victory_;
  return nullptr;
}

void Shell::OpenDictionary() {
  // A dictionary window still open writes its lesson before the new one reads it.
  CloseDialog();
  if (QWidget* opener = ScreenOfOpWin()) opener->setEnabled(false);
  auto* window = new DictionaryWindow(main_.get(), *store_);
  connect(window, &DictionaryWindow::closeChosen, this, &Shell::DictionaryClose);
  connect(window, &DictionaryWindow::speakWord, this, [this](const QString& word) { SpeakWord(ToGameText(word)); });
  ShowDialog(window);
}

void Shell::DictionaryClose() {
  // For the game screen, the shared way back also raises it. Any other opener is enabled again,
  // and with no opener the dictionary is only closed.
  QWidget* opener = ScreenOfOpWin();
  if (opener && opener == game_) {
    // Showing the game screen again restarts its focus keeper.
    DialogClosedBackToGame();
    return;
  }
  CloseDialog();
  if (opener) opener->setEnabled(true);
}

void Shell::LookUpExternally(const QString& selected) { externalDictionary_.LookUp(selected); }

}  // namespace orlimond::desktop
