#pragma once
// A working folder with the small test world, a shell started on it, and the look-ups the
// desktop tests share.

#include <filesystem>
#include <memory>

#include <QString>
#include <QWidget>

#include "shell/shell.h"
#include "support/game_folder.h"

class QLineEdit;

namespace orlimond::testing {

class DesktopFixture {
 public:
  DesktopFixture();

  const GameFolder& folder() const { return folder_; }
  desktop::Shell& shell() { return *shell_; }
  desktop::ControlStore& store() { return shell_->store(); }

  // The title screen, its menu fully unrolled.
  void StartAtTitle();
  // Through the title and story screens to a new game screen.
  desktop::GameScreen& StartNewGame();

  // The game screen's command box, where its keys are typed.
  QLineEdit* CommandBox() const;
  // Types the line into the command box and presses Enter.
  void Type(const QString& line);

  // The open child window of the main window with this name, or null.
  QWidget* Window(const QString& name) const;

  QString fatal;  // the last fatal message the shell reported
  int ended = -1;  // the exit code the shell asked for, -1 while running

 private:
  GameFolder folder_;
  std::unique_ptr<desktop::Shell> shell_;
};

// Copies the game folder "Orlimond" of `from` into the working folder.
void CopyGameFolder(const GameFolder& folder, const std::filesystem::path& from);

// The child widget of that name; a warning names it when there is none.
template <typename T = QWidget>
T* Find(QWidget* parent, const QString& name) {
  auto* found = parent->findChild<T*>(name);
  if (!found) qWarning("no widget %s", qPrintable(name));
  return found;
}

// A left click on the child widget of that name; the test fails when there is none.
void Click(QWidget* parent, const QString& name);

// The plain text of a rich-text area or transcript box.
QString PlainTextOf(QWidget* parent, const QString& name);

}  // namespace orlimond::testing
