#pragma once
// The game screen frmGameEnvironment: the room description and picture, the toolbar, the
// command line and the thirteen transcript lines. It drives the game only through
// play::Game and draws the state after every call; it is the engine's Host, so windows
// the player asks for during a turn open once the turn is over.

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTimer>

#include "play/game_session.h"
#include "world/transcript.h"
#include "widgets/widgets.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace orlimond::desktop {

class ControlStore;
class TextLookup;
class TranscriptWidth;

class GameScreen : public Screen, public world::Host {
  Q_OBJECT

 public:
  GameScreen(QWidget* parent, ControlStore& store);
  ~GameScreen() override;

  // The load sequence: reads the world, and the quick save over it when the load handshake
  // says so, then draws the starting state and starts the focus keeper. The message when no
  // game could be made.
  std::optional<std::string> Load(const saves::SaveData* saved = nullptr);
  // The game a slot held (read into memory by the load window), the automatic save's when
  // continuing, or a new game.
  play::GameSession::Opened LoadGame(const saves::SaveData* saved);
  // The next Load continues the automatic save.
  void ContinueKeptGame() { continuing_ = true; }
  // Why the quick save could not be read when the load sequence began a new game instead.
  const std::optional<std::string>& saveProblem() const { return saveProblem_; }

  play::Game& game() { return session_.game(); }
  play::GameSession& session() { return session_; }
  bool hasGame() const { return session_.hasGame(); }
  TextLookup* textLookup() const { return textLookup_; }

  // Esc and the function keys; true when the key was one of them.
  bool HandleKey(int key);

  // The focus keeper Timer1.
  void StopFocusKeeper();
  // tmrAfterload: types "refresh" once the load window reports a loaded game.
  void StartAfterLoadTimer();

  // The windows of a turn come in its outcome (AfterOutcome).
  void OpenWindow(world::Window) override {}
  void StartVictoryTimer() override;
  // The victory screen has opened once the shared flag names it.
  bool VictoryScreenShown() const override;

  // The count of looked-up words due for review today, read from the review list.
  void ShowDueWords();

  // Ctrl+Z and "/undo": the last turn taken back, its transcript and score with it; the
  // command box says which commands went, or that there was none.
  void UndoTurn();

 signals:
  // The screen has done its part (quick save, disabling itself); the shell opens the window.
  void windowRequested(world::Window window);
  // F4: the tips window again, this time with "Back to Game".
  void tipsOnRequest();
  // F3, "/review" or a click on the count of words due: the review window.
  void reviewRequested();
  void victoryDue();
  void criticalError();
  void lookUp(const QString& selected);
  void dictionaryChosen();
  // A problem the game goes on after, for the player to read.
  void problem(const QString& message);
  // "?WORD" typed in the command box.
  void wordLookUp(const QString& word);
  // "/say" typed in the command box: as F2.
  void readAloudAsked();

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void ConnectParts();
  void WatchTextAreas();
  void EnterCommand();
  void RememberTypedLine(const QString& line);
  bool AnswerLearnerLine(const QString& line);
  // A word to the player in the empty command box until the next turn; empty to clear it.
  void Tell(const QString& message);
  void ClickInventory();
  // The core has written the quick save itself for windows asked for by typed commands.
  void HandOver(world::Window window, bool writeQuickSave = true);
  // Starts the victory timer and hands over to the windows that the turn or the load asked for.
  void AfterOutcome(const play::TurnOutcome& outcome);
  // The transcript goes back to its top when its lines changed or a turn was recorded.
  void Redraw(bool turnRecorded = false);
  // Up and Down in the command box: the lines typed before.
  bool RecallTypedLine(int key);
  void ShowTranscript(int first);
  void KeepFocus();
  void TipsTick();
  void AfterLoadTick();
  void MouseOverText(QPoint position);
  // Runs a call into the game; a critical error ends the program.
  template <typename Call>
  bool Guarded(Call&& call);

  ControlStore& store_;
  play::GameSession session_;
  bool continuing_ = false;
  std::vector<std::string> lines_;
  std::string shownDescription_;  // the markup the room description box holds
  // What each line box holds: "+" and its line, "-" past the last line, empty before any.
  std::array<std::string, world::kTranscriptBoxes> shownLines_;
  std::optional<std::string> saveProblem_;
  QPoint rememberedMouse_;
  int wheelTurn_ = 0;  // eighths of a degree not yet scrolled
  std::deque<QString> typedLines_;  // the last lines typed, oldest first
  size_t recalled_ = 0;             // the position in typedLines_ Up and Down have reached

  TextLookup* textLookup_ = nullptr;
  std::unique_ptr<TranscriptWidth> width_;
  QLabel* roomName_ = nullptr;
  QLabel* dueWords_ = nullptr;
  QTextEdit* roomDescription_ = nullptr;
  QLabel* roomPicture_ = nullptr;
  QLineEdit* commandBox_ = nullptr;
  QPushButton* enterButton_ = nullptr;
  QTextEdit* transcript_ = nullptr;
  std::array<QTextEdit*, world::kTranscriptBoxes> lineBoxes_{};
  QScrollBar* transcriptScroll_ = nullptr;
  QTimer* focusKeeper_;
  QTimer* tipsTimer_;
  QTimer* afterLoadTimer_;
  QTimer* victoryTimer_;
};

}  // namespace orlimond::desktop
