#pragma once
// The map window frmMap: the plan of the visited rooms drawn over the map picture, and the
// name, picture and notes of one room at a time. It shows the game in memory, writes edited
// notes to the quick save and the notes file, and hands them to the game on the way back.

#include "play/game_session.h"
#include <optional>

#include <QPixmap>
#include <QPlainTextEdit>

#include "saves/map_notes.h"
#include "widgets/widgets.h"

namespace orlimond::desktop {

class ControlStore;

// The notes box txtNotes: refuses an edit that would leave more than the note limit or a
// character the notes file cannot keep; reports losing the focus and the return keys.
class NotesBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit NotesBox(QWidget* parent);

  // The text as the game stores it (code page, line breaks CR LF).
  std::string Note() const;
  void SetNote(const std::string& note);

 signals:
  void focusLost();
  void returnKey();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Runs an edit, and undoes it when its result is no note the game can keep.
  template <typename Edit>
  void Guarded(Edit&& edit);
};

class MapWindow : public Screen {
  Q_OBJECT

 public:
  // Opens over the game screen, in the same place, and shows `game`, the game in memory, which
  // outlives the window.
  MapWindow(QWidget* parent, ControlStore& store, const play::GameSession& game);

  // The notes as the player left them (encoded, room numbers 0 … R); nothing when unchanged.
  std::optional<std::vector<std::string>> ChangedNotes() const;

  // The room whose name, picture and notes are shown; 0 before the first activation.
  int shownRoom() const { return session_ ? session_->shownRoom() : 0; }

 signals:
  // The player returns to the game; the notes are written, and ChangedNotes() has them.
  void returnChosen();

 protected:
  // Reads the game afresh, draws the map and shows the current room.
  void Activated() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void DrawMap();
  void ShowRoom(int room);
  void KeepNotes();
  void ReturnToGame();
  void MouseOverMap(QPoint position);
  void MouseReleasedOverMap(QPoint position, Qt::MouseButton button);

  ControlStore& store_;
  const play::GameSession& game_;
  std::optional<saves::MapSession> session_;
  std::optional<saves::MapPlan> plan_;
  QPixmap background_;

  QLabel* mapPicture_ = nullptr;
  QLabel* roomName_ = nullptr;
  QLabel* roomPicture_ = nullptr;
  NotesBox* notes_ = nullptr;
  ClickableLabel* returnLink_ = nullptr;
};

// The plan drawn over the map picture (801 × 601 pixels; #404040 where the picture is missing).
QPixmap DrawMapPicture(const QPixmap& background, const std::vector<saves::MapShape>& shapes);

}  // namespace orlimond::desktop
