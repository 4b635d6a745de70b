#pragma once
// The application shell: start-up, the full-screen main window mdiBlack and the window flow.
// Every change of screen is one method below; the windows tell each other where the player
// came from only through the control store's flags.

#include <filesystem>
#include <functional>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "shell/control_store.h"
#include "world/host.h"
#include "words/external_dictionary.h"
#include "speech/read_aloud_choice.h"
#include "speech/speech.h"
#include "screens/game_screen.h"
#include "screens/text_screens.h"
#include "screens/title_screen.h"
#include "words/word_sound.h"

namespace orlimond::desktop {

// The black main window in which every screen and dialog lives.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(const QPixmap& icon);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

class Shell : public QObject {
  Q_OBJECT

 public:
  struct Options {
    std::filesystem::path root;
    bool windowed = false;  // an ordinary 801 × 601 window instead of a maximised one
    QString settingsFile;   // where display choices are remembered; none when empty
  };

  explicit Shell(Options options, QObject* parent = nullptr);
  ~Shell() override;

  // The splash, and about a second later the main window with the title screen.
  void StartUp();
  // The main window and the title screen at once, without the splash.
  void StartWithoutSplash();

  ControlStore& store() { return *store_; }
  MainWindow* mainWindow() const { return main_.get(); }
  TitleScreen* title() const { return title_; }
  StoryScreen* story() const { return story_; }
  GameScreen* game() const { return game_; }
  VictoryScreen* victory() const { return victory_; }
  // The window above the screens (a dialog, the map or the dictionary), if any.
  QWidget* dialog() const { return dialog_; }

  // How a fatal problem is reported before the program ends; a message box unless replaced.
  std::function<void(const QString& message)> reportFatal;
  // How a problem the game goes on after is reported; a message box unless replaced.
  std::function<void(const QString& message)> reportProblem;

  // F11: full screen and back to the window it was, remembered for the next run.
  void ToggleFullScreen();

  // The window flow (shell.cpp): the full screens.
  void TitleContinue();
  void TitleNewGame();
  void TitleLoadGame();
  void TitleAbout();
  void StoryStartGame();
  void StoryBack();
  void GameTipsOnRequest();
  void GameVictory();
  void VictoryExit();
  void EndProgram(int exitCode = 0);

  // The window flow (game_windows.cpp): the windows over the screens and their ways out.
  // Every window the game screen hands over to opens through GameOpenWindow.
  void GameOpenWindow(world::Window window);
  void QuitYes();
  void QuitNo();
  void AboutClose();
  void SaveLoadCancel();
  // A new game screen with the game a load read from a slot.
  void RebuildGameScreenWith(saves::SaveData saved);
  void MapReturn();
  // The review window over the game screen (F3, the menu's "Review", "/review").
  void OpenReview();
  void DialogClosedBackToGame();
  // The dictionary window over the screen lblOpWin names, and its close.
  void OpenDictionary();
  void DictionaryClose();
  QWidget* ScreenOfOpWin() const;

  // Selected text for the external dictionary program.
  void LookUpExternally(const QString& selected);
  ExternalDictionary& externalDictionary() { return externalDictionary_; }

  // Looking up, hearing and reading aloud from the text areas (shell_lookups.cpp). Without
  // Verbant's setting the built-in dictionary opens on the word; with it, Verbant as before.
  void AttachLookups(TextLookup* lookup);
  // With the line of the game's text the word stands in, the story's sense comes first.
  void OpenDictionaryOn(const QString& word, const std::optional<QString>& line = std::nullopt);
  // The dictionary image and the menu's "Dictionary".
  void DictionaryChosen();
  void HearWord(const QString& word);
  // A word without a recording, spoken and kept in the player's cache for next time.
  void SpeakWord(const std::string& codePageWord);
  void ReadAloud(const QString& text);
  // F2: the room description, or the latest reply while the room stays the same; the text of
  // the story and victory screens. A second press stops.
  void ReadAloudKey();
  // Shift+F2: the normal and the slow pace, remembered.
  void SwitchPace();
  speech::Pace pace() const { return pace_; }
  speech::Reader& reader() { return reader_; }

 signals:
  void programEnded(int exitCode);

 private:
  // Notes whether Lexora is installed and opens the main window.
  void OpenMainWindow();
  void ShowMainWindow(bool fullScreen);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ShowTitle();
  // A new game screen, loaded and shown; null when the world cannot be read.
  // A new game, the game a slot held, or (continuing) the automatic save's.
  GameScreen* ShowNewGameScreen(const saves::SaveData* saved = nullptr, bool continuing = false);
  void CloseScreen(QWidget* screen);
  void Fatal(const QString& message);

  // The window in front of the screens: the one before it closes, and the game screen's
  // focus keeper stops taking the keys.
  void ShowDialog(Screen* window);
  void CloseDialog();
  void OpenMenu();
  void OpenMap();
  void OpenSaveLoad(bool save);
  void OpenQuit();
  void OpenAbout();
  void OpenTips(bool onRequest);

  Options options_;
  std::unique_ptr<ControlStore> store_;
  std::unique_ptr<MainWindow> main_;
  QPointer<QWidget> splash_;
  QPointer<TitleScreen> title_;
  QPointer<StoryScreen> story_;
  QPointer<GameScreen> game_;
  QPointer<VictoryScreen> victory_;
  QPointer<Screen> dialog_;
  ExternalDictionary externalDictionary_;
  speech::Reader reader_;
  speech::Pace pace_ = speech::LoadPace();
  speech::ReadAloudChoice readChoice_;
  std::unique_ptr<WordSoundPlayer> wordSound_ = NewWordSoundPlayer();
};

}  // namespace orlimond::desktop
