#pragma once
// A working folder with the small test world, and a shell started on it.

#include <memory>

#include <QString>

#include "shell.h"
#include "support/game_folder.h"

class QWidget;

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

// The plain text of a rich-text area or transcript box.
QString PlainTextOf(QWidget* parent, const QString& name);

}  // namespace orlimond::testing
