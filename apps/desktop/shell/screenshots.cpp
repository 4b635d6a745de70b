/*
 * Drives a Shell through its screens and windows and grabs each into a PNG file. TakeScreenshots
 * goes from title to story, game, walkthrough turns, map, lookup, dictionary, the windows over the
 * game and victory, in that order, because each step uses the state the one before left. Wait runs
 * a local event loop between steps so timers and painting happen before a grab. The helpers work
 * the real widgets through object names and sent key and mouse events. A failed step makes the
 * exit code 1, though the game.png and game-turns.png grabs do not count.
 */
#include "shell/screenshots.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "dictionary/lookup.h"
#include "screens/game_screen.h"
#include "shell/shell.h"
#include "screens/text_screens.h"
#include "screens/title_screen.h"

namespace orlimond::desktop {
namespace {

// The first five commands run before game-turns.png; commands 6 to 45 follow with shorter waits
// before the map.
constexpr int kWalkthroughTurns = 5;
// The map is drawn after this many commands, when the village, the harbour and the
// lighthouse have been visited.
constexpr int kMapTurns = 45;

// Runs a local event loop for ms milliseconds, so timers, signals and painting are handled before
// the next step.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// A null screen counts as not written and prints nothing; otherwise the outcome is printed to
// standard output.
bool Save(QWidget* screen, const std::filesystem::path& file) {
  if (!screen) return false;
  const bool saved = screen->grab().save(QString::fromStdString(file.string()), "PNG");
  std::printf("%s %s\n", saved ? "wrote" : "could not write", file.string().c_str());
  return saved;
}

// The dictionary window over the game screen, showing the entry of a common word of the game.
bool SaveDictionary(Shell& shell, const std::filesystem::path& file) {
  // Opened the way the game screen asks for it. The word "key" is typed into text1 and searched
  // with Command1, and the main window is grabbed so the game shows behind.
  shell.GameOpenWindow(world::Window::Dictionary);
  QWidget* dictionary = shell.dialog();
  auto* entry = dictionary ? dictionary->findChild<QLineEdit*>(QStringLiteral("text1")) : nullptr;
  auto* search = dictionary ? dictionary->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
  if (!entry || !search) return false;
  entry->setText(QStringLiteral("key"));
  search->click();
  Wait(50);
  const bool saved = Save(shell.mainWindow(), file);
  shell.DictionaryClose();
  return saved;
}

// A word of the room description: the first the dictionary knows, else the first long one.
QTextCursor WordToLookUp(QTextEdit& description, const std::filesystem::path& root) {
  // A new lookup is made for each candidate, and a word counts as known when the history's entry
  // at index 1 has a headword. In "A key lies here", "A" and "key" are skipped as shorter than
  // four, so "lies" is the first long word. The cursor is null when no word qualifies.
  QTextCursor first;
  for (QTextCursor cursor(description.document()); !cursor.atEnd(); cursor.movePosition(QTextCursor::NextWord)) {
    cursor.select(QTextCursor::WordUnderCursor);
    const QString word = cursor.selectedText();
    if (word.size() < 4 || !word.front().isLetter()) continue;
    if (first.isNull()) first = cursor;
    dictionary::DictionaryLookup lookup(root);
    lookup.LookUpEnglish(ToGameText(word.toLower()));
    if (!lookup.history().entries[1].headword.empty()) return cursor;
  }
  return first;
}

// The dictionary opened by a double-click on a word of the room description.
bool SaveLookup(Shell& shell, const std::filesystem::path& file) {
  auto* description = shell.game() ? shell.game()->findChild<QTextEdit*>(QStringLiteral("txtRoomDesc")) : nullptr;
  if (!description) return false;
  QTextCursor word = WordToLookUp(*description, shell.store().root());
  if (word.isNull()) return false;
  // Moves one character into the word, so the click lands inside it rather than at its edge.
  word.setPosition(word.selectionStart() + 1);
  const QPointF at = description->cursorRect(word).center();
  QWidget* viewport = description->viewport();
  const QPointF global = viewport->mapToGlobal(at);
  // The event sequence of a real double click; the releases carry no held button.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  Wait(50);
  // Counts only when the window in front is the dictionary, recognised by its object name.
  if (!shell.dialog() || shell.dialog()->objectName() != QStringLiteral("frmDictionary")) return false;
  const bool saved = Save(shell.mainWindow(), file);
  shell.DictionaryClose();
  return saved;
}

// The commands of a walkthrough file: one a line; empty lines and lines starting with "#" skipped.
std::vector<std::string> Commands(const std::filesystem::path& file) {
  std::vector<std::string> commands;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // A carriage return left by Windows line ends is dropped. A file that cannot be opened gives
    // no commands.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') commands.push_back(line);
  }
  return commands;
}

// A key pressed in the window in front.
void Press(QWidget* window, int key) {
  if (!window) return;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &press);
  Wait(20);
}

// The windows over the game screen, each drawn with the screen behind it.
bool SaveGameWindows(Shell& shell, const std::filesystem::path& outDir) {
  // Each key sent to the game screen opens the window grabbed after it, and Escape closes that
  // window before the next. About is reached through the menu with three Ups and Return. The
  // result is true only when every grab worked and the game screen ends up enabled again.
  bool saved = true;
  auto shoot = [&](const char* name) {
    if (!shell.dialog() || !Save(shell.mainWindow(), outDir / name)) saved = false;
  };
  auto game = [&shell] { return shell.game(); };
  if (!game()) return false;
  game()->HandleKey(Qt::Key_F1);
  Wait(20);
  Press(shell.dialog(), Qt::Key_Down);
  shoot("menu.png");
  Press(shell.dialog(), Qt::Key_Escape);
  game()->HandleKey(Qt::Key_F9);
  Wait(20);
  Press(shell.dialog(), Qt::Key_1);
  shoot("save.png");
  Press(shell.dialog(), Qt::Key_Escape);
  game()->HandleKey(Qt::Key_F10);
  Wait(20);
  shoot("load.png");
  Press(shell.dialog(), Qt::Key_Escape);
  game()->HandleKey(Qt::Key_Escape);
  Wait(20);
  shoot("quit.png");
  Press(shell.dialog(), Qt::Key_Escape);
  game()->HandleKey(Qt::Key_F4);
  Wait(20);
  shoot("tips.png");
  Press(shell.dialog(), Qt::Key_Escape);
  game()->HandleKey(Qt::Key_F3);
  Wait(20);
  shoot("review.png");
  Press(shell.dialog(), Qt::Key_Escape);
  game()->HandleKey(Qt::Key_F1);
  Wait(20);
  for (int i = 0; i < 3; ++i) Press(shell.dialog(), Qt::Key_Up);  // "About "
  Press(shell.dialog(), Qt::Key_Return);
  shoot("about.png");
  Press(shell.dialog(), Qt::Key_Escape);
  return saved && game() && game()->isEnabled();
}

}  // namespace

int TakeScreenshots(const std::filesystem::path& root, const std::filesystem::path& outDir,
                    const std::filesystem::path& walkthrough) {
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  // The shell is windowed and has no settings file, so no full-screen choice is read or written.
  // Fatal errors are printed and mark the run failed instead of showing a box.
  Shell shell({root, true, {}});
  bool failed = false;
  shell.reportFatal = [&failed](const QString& message) {
    std::fprintf(stderr, "%s\n", message.toStdString().c_str());
    failed = true;
  };
  shell.StartWithoutSplash();
  // Gives the title's menu animation time to finish before the grab.
  Wait(700);
  if (!Save(shell.title(), outDir / "title.png")) failed = true;

  shell.TitleNewGame();
  Wait(50);
  if (!Save(shell.story(), outDir / "story.png")) failed = true;

  shell.store().flags.chkTipShown = true;  // the tips window is drawn on its own below
  shell.StoryStartGame();
  Wait(50);
  if (GameScreen* game = shell.game()) {
    Save(game, outDir / "game.png");
    const std::vector<std::string> commands = Commands(walkthrough);
    if (!commands.empty()) {
      auto* command = game->findChild<QLineEdit*>(QStringLiteral("txtEnterCommand"));
      auto* enter = game->findChild<QPushButton*>(QStringLiteral("cmdEnterCommand"));
      // Stops early when the game screen is gone or disabled.
      for (size_t i = 0; i < commands.size() && i < kWalkthroughTurns && shell.game() && shell.game()->isEnabled(); ++i) {
        command->setText(QString::fromStdString(commands[i]));
        enter->click();
        Wait(20);
      }
      if (shell.game()) Save(shell.game(), outDir / "game-turns.png");
      for (size_t i = kWalkthroughTurns; i < commands.size() && i < kMapTurns && shell.game() && shell.game()->isEnabled(); ++i) {
        command->setText(QString::fromStdString(commands[i]));
        enter->click();
        Wait(5);
      }
      if (shell.game()) {
        shell.game()->HandleKey(Qt::Key_F5);
        Wait(50);
        // Only the map window is grabbed, not the main window behind it.
        if (!Save(shell.dialog(), outDir / "map.png")) failed = true;
        shell.MapReturn();
      }
    }
    if (!SaveLookup(shell, outDir / "lookup.png")) failed = true;
    if (!SaveDictionary(shell, outDir / "dictionary.png")) failed = true;
    if (!SaveGameWindows(shell, outDir)) failed = true;
    // The victory screen closes the game screen and any dialog. Without a game screen, it shows a
    // score and turns of 0.
    shell.GameVictory();
  } else {
    shell.GameVictory();
  }
  Wait(50);
  if (!Save(shell.victory(), outDir / "victory.png")) failed = true;
  return failed ? 1 : 0;
}

}  // namespace orlimond::desktop
