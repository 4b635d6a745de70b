/*
 * Builds and runs the game screen. A fixed table of parts is turned into widgets, and the screen
 * sends typed commands and clicks to the game session, then redraws the room and transcript from
 * the game state after each call. Key presses, mouse moves and wheel turns on the text areas, the
 * command box and the screen itself all pass through one event filter, which handles shortcuts,
 * recall of typed lines, Enter and transcript scrolling. Four timers carry work over time: the
 * focus keeper returns focus to the command box, and the others open tips, type "refresh" after a
 * load and signal victory. Windows asked for during a turn are handed over only after the turn's
 * outcome is known.
 */
#include "screens/game_screen.h"
#include "world/room_description.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "shell/control_store.h"
#include "play/typed_line.h"
#include "review/cards.h"
#include "world/load_error.h"
#include "saves/save_file.h"
#include "widgets/layout.h"
#include "widgets/look.h"
#include "screens/transcript_width.h"
#include "words/text_lookup.h"
#include "text/letter_case.h"
#include "text/delimited_values.h"

namespace orlimond::desktop {
namespace {

// Periods are in milliseconds. The focus keeper ticks every 15 while idle and every 5 after a turn
// or activation.
constexpr int kFocusInterval = 15;
constexpr int kFocusIntervalAfterTurn = 5;
constexpr int kTipsDelay = 100;
constexpr int kAfterLoadInterval = 10;
constexpr int kVictoryDelay = 2000;
constexpr int kIntroRoom = 1;  // the focus keeper leaves the command box alone here
// Up to 50 typed lines are kept for Up and Down recall; the oldest drops off the front.
constexpr size_t kTypedLinesKept = 50;

// A picture that keeps its colours while the screen is disabled: disabling only blocks input.
class PictureLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  // Draws the pixmap itself, stretched over the whole label with smooth scaling, instead of
  // relying on QLabel's own painting.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap());
  }
};

// A plain rectangle outline that lets the mouse through.
class FrameShape : public QWidget {
 public:
  explicit FrameShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(colour::kBlack, 1));
    // Shrinking by one pixel on the right and bottom keeps the 1-pixel pen inside the widget; for
    // example, a 433-wide frame draws from x 0 to x 432.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// Kind chooses how MakePart builds each row of kParts; several rows can share a kind.
enum class Kind { RoomName, DueWords, Panel, Frame, TextArea, LineBox, Picture, ToolSpot, Prompt, CommandBox, EnterButton, ScrollBar };
using colour::kNormalText;
using colour::kPanel;

// Each transcript line box lies 18 2/3 pixels below the one before; the scroll bar lies over them.
constexpr Part<Kind> kParts[] = {
    {Kind::RoomName, "lblRoomName", {40, 4, 600, 24}, "", {12, true}, colour::kHighlightText},
    {Kind::DueWords, "lblDueWords", {640, 8, 129, 18}, "", {8.25, true}, colour::kEchoText},
    {Kind::Panel, "Label1", {32, 32, 433, 217}, "", {}, kNormalText, kPanel},
    {Kind::Frame, "Shape1", {32, 32, 433, 217}},
    {Kind::TextArea, "txtRoomDesc", {40, 40, 417, 201}},
    {Kind::Picture, "imgRoomPicture", {464, 32, 305, 217}},
    {Kind::Frame, "Shape2", {464, 32, 305, 217}},
    {Kind::ToolSpot, "imgMenu", {472, 256, 39, 27}},
    {Kind::ToolSpot, "imgInv", {512, 256, 47, 29}},
    {Kind::ToolSpot, "imgMap", {568, 256, 32, 27}},
    {Kind::ToolSpot, "imgSave", {616, 256, 27, 27}},
    {Kind::ToolSpot, "imgLoad", {664, 256, 30, 27}},
    {Kind::ToolSpot, "imgDictionary", {704, 256, 41, 25}},
    {Kind::Prompt, "lblEnterCommandHere", {32, 288, 17, 25}, ">", {14.25, true}, kNormalText, kPanel},
    {Kind::CommandBox, "txtEnterCommand", {48, 288, 609, 25}, "", {14.25}, kNormalText, kPanel},
    {Kind::EnterButton, "cmdEnterCommand", {656, 288, 113, 25}, "Enter", {14.25, true}},
    {Kind::TextArea, "txtResult", {33, 321, 736, 250}},
    {Kind::Frame, "Shape3", {32, 320, 737, 252}},
    {Kind::LineBox, "rtbTx(0)", {37, 323, 727, 23}},
    {Kind::LineBox, "rtbTx(1)", {37, 341, 727, 23}},
    {Kind::LineBox, "rtbTx(2)", {37, 360, 727, 23}},
    {Kind::LineBox, "rtbTx(3)", {37, 379, 727, 23}},
    {Kind::LineBox, "rtbTx(4)", {37, 397, 727, 23}},
    {Kind::LineBox, "rtbTx(5)", {37, 416, 727, 23}},
    {Kind::LineBox, "rtbTx(6)", {37, 435, 727, 23}},
    {Kind::LineBox, "rtbTx(7)", {37, 453, 727, 23}},
    {Kind::LineBox, "rtbTx(8)", {37, 472, 727, 23}},
    {Kind::LineBox, "rtbTx(9)", {37, 491, 727, 23}},
    {Kind::LineBox, "rtbTx(10)", {37, 509, 727, 23}},
    {Kind::LineBox, "rtbTx(11)", {37, 528, 727, 23}},
    {Kind::LineBox, "rtbTx(12)", {37, 547, 727, 23}},
    {Kind::ScrollBar, "vslResult", {752, 320, 17, 251}},
    {Kind::ToolSpot, "Label2", {776, 0, 25, 20}},
};
// The table must list exactly as many line boxes as the transcript has, so BuildLayout can fill
// every slot of lineBoxes_.
static_assert(std::ranges::count(kParts, Kind::LineBox, &Part<Kind>::kind) == world::kTranscriptBoxes);

// Returns a new widget parented to the screen for one table row, with colours taken from the row's
// text and back fields. A kind outside the switch throws instead of returning null.
QWidget* MakePart(QWidget* screen, const ControlStore& store, const Part<Kind>& part) {
  switch (part.kind) {
    case Kind::RoomName: {
      auto* name = new QLabel(screen);
      name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      SetTextColour(*name, part.text);
      return name;
    }
    case Kind::DueWords: {
      // Created empty; ShowDueWords sets its text later, and the text stays empty when no words
      // are due.
      auto* due = new ClickableLabel(screen, {}, {}, {});
      due->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      due->setCursor(store.HandCursor());
      due->setToolTip(QStringLiteral("Review the words you looked up (F3)"));
      SetTextColour(*due, part.text);
      return due;
    }
    case Kind::Panel: {
      auto* panel = new QLabel(screen);
      SetColours(*panel, part.text, part.back);
      return panel;
    }
    case Kind::Frame: return new FrameShape(screen);
    case Kind::TextArea: return NewTextArea(screen, {}, {}, kPanel);
    case Kind::LineBox: {
      QTextEdit* box = NewTextArea(screen, {}, {}, kPanel);
      // The boxes overlap: a box over the one above must not paint over its letters' tails.
      // The transcript area under them gives the background.
      box->viewport()->setAutoFillBackground(false);
      QPalette palette = box->palette();
      palette.setColor(QPalette::Base, Qt::transparent);
      box->setPalette(palette);
      // Each box shows exactly one line, with no wrapping or scrolling; Redraw has already cut the
      // lines to fit TranscriptWidth.
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setLineWrapMode(QTextEdit::NoWrap);
      // BuildLayout reads this one-pixel margin back to find where line text starts.
      box->document()->setDocumentMargin(1);
      return box;
    }
    case Kind::Picture: {
      auto* picture = new PictureLabel(screen);
      picture->setScaledContents(true);
      return picture;
    }
    case Kind::ToolSpot: return NewClickSpot(screen, {}, {}, store.PointCursor());
    case Kind::Prompt: {
      auto* prompt = new ClickableLabel(screen, {}, {}, QString::fromLatin1(part.caption));
      prompt->setAttribute(Qt::WA_TranslucentBackground, false);
      SetColours(*prompt, part.text, part.back);
      return prompt;
    }
    case Kind::CommandBox: {
      auto* command = new QLineEdit(screen);
      command->setFrame(false);
      // Typing is capped at play::kMaxTypedLength characters.
      command->setMaxLength(static_cast<int>(play::kMaxTypedLength));
      SetColours(*command, part.text, part.back);
      // What the screen tells the player between turns stands in the empty box.
      QPalette palette = command->palette();
      palette.setColor(QPalette::PlaceholderText, colour::kEchoText);
      command->setPalette(palette);
      return command;
    }
    case Kind::EnterButton: {
      auto* enter = new QPushButton(QString::fromLatin1(part.caption), screen);
      enter->setToolTip(QStringLiteral("Enter the command"));
      // As the default button, it is the one Enter would press; the event filter also clicks it
      // for Enter wherever the focus is.
      enter->setDefault(true);
      enter->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 2px outset #E8F0FF; }"
                                          "QPushButton:pressed { border-style: inset; }")
                               .arg(CssColour(kNormalText)));
      return enter;
    }
    case Kind::ScrollBar: {
      auto* scroll = new QScrollBar(Qt::Vertical, screen);
      // With 13 boxes, a page step of 12 lines keeps one line of the old view visible after
      // paging.
      scroll->setPageStep(world::kTranscriptBoxes - 1);
      // The bar stays hidden until Redraw finds enough lines to need it.
      scroll->hide();
      return scroll;
    }
  }
  throw std::logic_error("unknown part kind");
}

// The commands of the turn that an undo took back: the newest entries of the history before
// it, as many as the history after it has moved back by.
QString TakenBackCommands(const std::array<world::HistoryEntry, world::kHistorySize>& before,
                          const std::array<world::HistoryEntry, world::kHistorySize>& after) {
  // Finds the smallest shift at which after, minus its last shift entries, equals before from
  // index shift on. Index 0 is the newest entry. Example with four entries: before [c,b,a,z] and
  // after [b,a,z,x] match at shift 1, so only c was taken back.
  size_t shift = 1;
  while (shift < before.size() && !std::equal(after.begin(), after.end() - static_cast<std::ptrdiff_t>(shift),
                                              before.begin() + static_cast<std::ptrdiff_t>(shift))) {
    ++shift;
  }
  // When no shift matches, only the newest entry is reported.
  if (shift == before.size()) shift = 1;
  QStringList commands;
  // Counts down, so the older of the taken-back commands is listed first. Empty commands are
  // skipped, so the result can be empty.
  for (size_t k = shift; k-- > 0;) {
    if (!before[k].command.empty()) commands << QStringLiteral("\u201C%1\u201D").arg(FromGameText(before[k].command));
  }
  return commands.join(QStringLiteral(", "));
}

// The line after "?" or "/", trimmed; nothing for a line that is neither.
std::optional<QString> LearnerLine(const QString& typed, QChar first) {
  const QString line = typed.trimmed();
  if (!line.startsWith(first)) return std::nullopt;
  // The marker and the spaces after it are dropped: "? lamp " gives "lamp", while "?" alone gives
  // an empty string rather than nothing.
  return line.mid(1).trimmed();
}

}  // namespace

GameScreen::GameScreen(QWidget* parent, ControlStore& store)
    : Screen(parent, QStringLiteral("frmGameEnvironment"), kScreenSize), store_(store), session_(store.root(), *this, true) {
  SetBackground(store.Screen(ScreenPicture::Game), colour::kGameUnder);
  BuildLayout();

  // The timers are created here, but only later calls start them; the connections below send each
  // tick to its handler.
  focusKeeper_ = NewTimer(this, QStringLiteral("Timer1"), kFocusInterval, false);
  tipsTimer_ = NewTimer(this, QStringLiteral("tmrTips"), kTipsDelay, true);
  afterLoadTimer_ = NewTimer(this, QStringLiteral("tmrAfterload"), kAfterLoadInterval, false);
  victoryTimer_ = NewTimer(this, QStringLiteral("tmrEndScreen"), kVictoryDelay, true);
  connect(focusKeeper_, &QTimer::timeout, this, &GameScreen::KeepFocus);
  connect(tipsTimer_, &QTimer::timeout, this, &GameScreen::TipsTick);
  connect(afterLoadTimer_, &QTimer::timeout, this, &GameScreen::AfterLoadTick);
  connect(victoryTimer_, &QTimer::timeout, this, &GameScreen::victoryDue);
}

GameScreen::~GameScreen() = default;

void GameScreen::BuildLayout() {
  // The parts are looked up by name right after they are built, so each name below must match its
  // row in kParts.
  BuildParts<Kind>(kParts, [this](const Part<Kind>& part) { return MakePart(this, store_, part); });
  roomDescription_ = FindPart<QTextEdit>(this, "txtRoomDesc");
  roomPicture_ = FindPart<QLabel>(this, "imgRoomPicture");
  commandBox_ = FindPart<QLineEdit>(this, "txtEnterCommand");
  enterButton_ = FindPart<QPushButton>(this, "cmdEnterCommand");
  transcript_ = FindPart<QTextEdit>(this, "txtResult");
  for (int k = 0; k < world::kTranscriptBoxes; ++k) {
    lineBoxes_[static_cast<size_t>(k)] = FindPart<QTextEdit>(this, QStringLiteral("rtbTx(%1)").arg(k));
  }
  transcriptScroll_ = FindPart<QScrollBar>(this, "vslResult");
  roomName_ = FindPart<QLabel>(this, "lblRoomName");
  dueWords_ = FindPart<QLabel>(this, "lblDueWords");
  // A line may run from the start of its text to the scroll bar, less a pixel or two that
  // rounding at other scales may take.
  const QTextEdit& firstBox = *lineBoxes_[0];
  // Example: the first box sits at x 37 with a margin of 1, so text starts at 38; the scroll bar
  // at x 752 gives a width of 752 - 38 - 2 = 712.
  const double textLeft = firstBox.x() + firstBox.document()->documentMargin();
  width_ = std::make_unique<TranscriptWidth>(transcriptScroll_->x() - textLeft - 2);
  // Connections and event filters need the parts found above, so they come last.
  ConnectParts();
  WatchTextAreas();
}

void GameScreen::ConnectParts() {
  // The tool spots, the prompt and the due-words label are all looked up as ClickableLabels by
  // their table names.
  const auto spot = [this](const char* name) { return FindPart<ClickableLabel>(this, name); };
  // Menu, Map, Save and Load go through HandOver, which may write the quick save and disable the
  // screen first. Label2 asks for the quit window directly, with neither step.
  connect(spot("imgMenu"), &ClickableLabel::clicked, this, [this] { HandOver(world::Window::Menu); });
  connect(spot("imgInv"), &ClickableLabel::clicked, this, &GameScreen::ClickInventory);
  connect(spot("imgMap"), &ClickableLabel::clicked, this, [this] { HandOver(world::Window::Map); });
  connect(spot("imgSave"), &ClickableLabel::clicked, this, [this] { HandOver(world::Window::Save); });
  connect(spot("imgLoad"), &ClickableLabel::clicked, this, [this] { HandOver(world::Window::Load); });
  connect(spot("imgDictionary"), &ClickableLabel::clicked, this, &GameScreen::dictionaryChosen);
  connect(spot("lblEnterCommandHere"), &ClickableLabel::clicked, this, [this] {
    if (commandBox_->isEnabled()) commandBox_->setFocus();
  });
  connect(spot("lblDueWords"), &ClickableLabel::clicked, this, &GameScreen::reviewRequested);
  connect(spot("Label2"), &ClickableLabel::clicked, this, [this] { emit windowRequested(world::Window::Quit); });
  connect(enterButton_, &QPushButton::clicked, this, &GameScreen::EnterCommand);
  // Moving the bar redraws the line boxes starting from the new first line.
  connect(transcriptScroll_, &QScrollBar::valueChanged, this, &GameScreen::ShowTranscript);
}

// Keys and mouse of the text areas come here first; their selections go to the dictionary.
void GameScreen::WatchTextAreas() {
  textLookup_ = new TextLookup(this);
  std::vector<QTextEdit*> areas{roomDescription_, transcript_};
  areas.insert(areas.end(), lineBoxes_.begin(), lineBoxes_.end());
  for (QTextEdit* area : areas) {
    // Filters go on both the area and its viewport: keys reach the area, while mouse moves and
    // wheel turns reach the viewport.
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    // With tracking on, moves arrive even with no button held, so MouseOverText sees the pointer
    // simply passing over the text.
    area->viewport()->setMouseTracking(true);
    // A selection change always emits its text, including an empty string when the selection
    // clears.
    connect(area, &QTextEdit::selectionChanged, this, [this, area] { emit lookUp(area->textCursor().selectedText()); });
    textLookup_->Install(area);
  }
  commandBox_->installEventFilter(this);
  enterButton_->installEventFilter(this);
  // The screen filters its own events as well, so the shortcuts also work when focus is on the
  // screen itself.
  installEventFilter(this);
}

play::GameSession::Opened GameScreen::LoadGame(const saves::SaveData* saved) {
  if (saved) return session_.Open(*saved);
  // Once ContinueKeptGame has set continuing_, every load without slot data continues the
  // automatic save.
  return session_.Open(continuing_ ? play::GameSession::Begin::Continue : play::GameSession::Begin::New);
}

std::optional<std::string> GameScreen::Load(const saves::SaveData* saved) {
  play::GameSession::Opened loaded;
  try {
    loaded = LoadGame(saved);
  } catch (const world::CriticalError&) {
    return world::CriticalError::kMessage;
  }
  if (!loaded.ok) return loaded.error.Message();
  // An unreadable quick save does not stop the load; its message is kept for saveProblem.
  if (loaded.saveError) saveProblem_ = loaded.saveError->Message();
  // Clearing the remembered point means the first mouse move after a load only records its
  // position and does not stop the focus keeper.
  rememberedMouse_ = {};
  Redraw();
  commandBox_->setFocus();
  focusKeeper_->start(kFocusInterval);
  // Victory and windows that come from the opening state are handled just as they are after a
  // turn.
  AfterOutcome(loaded.outcome);
  return std::nullopt;
}

template <typename Call>
bool GameScreen::Guarded(Call&& call) {
  try {
    call();
    return true;
  } catch (const world::CriticalError&) {
    // The focus keeper stops before criticalError is emitted. The false result tells callers to
    // skip their redraw.
    focusKeeper_->stop();
    emit criticalError();
    return false;
  }
}

void GameScreen::EnterCommand() {
  if (!hasGame()) return;
  // The faster interval brings focus back to the command box soon after the turn.
  focusKeeper_->start(kFocusIntervalAfterTurn);
  const QString line = commandBox_->text();
  // The line is remembered and the box cleared before learner lines are checked, so "?lamp" and
  // "/undo" can be recalled too.
  RememberTypedLine(line);
  commandBox_->clear();
  if (AnswerLearnerLine(line)) return;
  // The previous hint leaves the placeholder before the turn runs.
  Tell({});
  play::TurnOutcome outcome;
  // After a critical error, the redraw and outcome handling are both skipped.
  if (!Guarded([&] { outcome = session_.RunTurn(ToGameText(line)); })) return;
  Redraw(outcome.recorded());
  AfterOutcome(outcome);
}

void GameScreen::RememberTypedLine(const QString& line) {
  // Blank lines and repeats of the newest line are not stored. Recall moves past the newest line
  // either way, so the next Up brings back the last line.
  if (!line.trimmed().isEmpty() && (typedLines_.empty() || typedLines_.back() != line)) {
    typedLines_.push_back(line);
    if (typedLines_.size() > kTypedLinesKept) typedLines_.pop_front();
  }
  recalled_ = typedLines_.size();
}

// "?WORD" looks the word up, "/undo" takes the last turn back, "/say" reads aloud, "/review"
// opens the review; any other line beginning with "/" lists these. They are no turn of the game.
bool GameScreen::AnswerLearnerLine(const QString& line) {
  // "?" is checked before "/", and each counts as a marker only when it is the first character
  // that is not a space.
  if (const auto word = LearnerLine(line, QLatin1Char('?'))) {
    if (word->isEmpty()) {
      Tell(QStringLiteral("Type the word after the question mark: ?lamp"));
    } else {
      Tell({});
      emit wordLookUp(*word);
    }
    return true;
  }
  const auto command = LearnerLine(line, QLatin1Char('/'));
  if (!command) return false;
  // The names match without regard to case, so "/UNDO" also undoes.
  if (command->compare(QStringLiteral("undo"), Qt::CaseInsensitive) == 0) {
    UndoTurn();
  } else if (command->compare(QStringLiteral("say"), Qt::CaseInsensitive) == 0) {
    Tell({});
    emit readAloudAsked();
  } else if (command->compare(QStringLiteral("review"), Qt::CaseInsensitive) == 0) {
    Tell({});
    emit reviewRequested();
  } else {
    // Short enough for the command box.
    Tell(QStringLiteral("?WORD looks up, /say (F2), /review (F3), /undo (Ctrl+Z)."));
  }
  return true;
}

// The placeholder shows only while the box is empty, and callers clear the box around each turn.
void GameScreen::Tell(const QString& message) { commandBox_->setPlaceholderText(message); }

void GameScreen::ClickInventory() {
  // The click runs in the session much like a turn; Redraw(true) then returns the transcript to
  // its top.
  if (!hasGame() || !Guarded([this] { session_.ClickInventory(); })) return;
  Tell({});
  commandBox_->clear();
  Redraw(true);
  // Called with no argument, start() keeps whichever interval the timer last had.
  focusKeeper_->start();
}

void GameScreen::UndoTurn() {
  // A won game stays won: the victory screen is on its way.
  if (!hasGame() || victoryTimer_->isActive()) return;
  // A copy of the history taken before the undo; comparing it with the history after shows which
  // commands went.
  const auto before = game().state().history;
  if (!session_.UndoTurn()) {
    Tell(QStringLiteral("There is no turn to take back."));
    return;
  }
  const QString commands = TakenBackCommands(before, game().state().history);
  Tell(commands.isEmpty() ? QStringLiteral("The last turn is taken back.") : QStringLiteral("Taken back: %1").arg(commands));
  Redraw(true);
}

bool GameScreen::RecallTypedLine(int key) {
  if (key == Qt::Key_Up && recalled_ > 0) {
    commandBox_->setText(typedLines_[--recalled_]);
  } else if (key == Qt::Key_Down && recalled_ < typedLines_.size()) {
    ++recalled_;
    commandBox_->setText(recalled_ < typedLines_.size() ? typedLines_[recalled_] : QString());
  }
  // Up and Down are consumed even at either end, so the cursor never moves inside the one-line
  // box.
  return key == Qt::Key_Up || key == Qt::Key_Down;
}

// The shared flag is compared with kEndScreen without regard to case.
bool GameScreen::VictoryScreenShown() const { return text::EqualsIgnoringCase(store_.flags.lblOpWin, kEndScreen); }

void GameScreen::StartVictoryTimer() {
  focusKeeper_->stop();
  victoryTimer_->start();
}

void GameScreen::AfterOutcome(const play::TurnOutcome& outcome) {
  // A victory starts the timer before any window is handed over; a Victory window among them
  // starts it again.
  if (outcome.victory) StartVictoryTimer();
  for (world::Window window : outcome.windows) HandOver(window, false);
}

// What the screen does before each window takes over: the menu, save, load and quit windows
// disable it; the quick save is written when the player leaves the game screen.
void GameScreen::HandOver(world::Window window, bool writeQuickSave) {
  using world::Window;
  // Example: Map writes the quick save but leaves the screen enabled, while Quit disables it
  // without writing a quick save.
  const bool disables = window == Window::Menu || window == Window::Save || window == Window::Load || window == Window::Quit;
  const bool needsQuickSave = window == Window::Menu || window == Window::Map || window == Window::Save || window == Window::Load;
  // The quick save is storage only: the windows work on the game in memory.
  if (needsQuickSave && writeQuickSave && hasGame() && !Guarded([&] { session_.WriteQuickSave(); })) return;
  if (disables) setEnabled(false);
  // Victory opens no window here; victoryDue, emitted when the victory timer fires, takes over
  // later.
  if (window == Window::Victory) {
    StartVictoryTimer();
    return;
  }
  emit windowRequested(window);
}

bool GameScreen::HandleKey(int key) {
  switch (key) {
    case Qt::Key_Escape: HandOver(world::Window::Quit); return true;
    case Qt::Key_F1: HandOver(world::Window::Menu); return true;
    case Qt::Key_F3: emit reviewRequested(); return true;
    case Qt::Key_F4: emit tipsOnRequest(); return true;
    case Qt::Key_F5: HandOver(world::Window::Map); return true;
    case Qt::Key_F9: HandOver(world::Window::Save); return true;
    case Qt::Key_F10: HandOver(world::Window::Load); return true;
    // F12 is consumed, so it reaches no widget.
    case Qt::Key_F12: return true;
    default: return false;
  }
}

void GameScreen::ShowDueWords() {
  const review::LoadedReviewList loaded = review::LoadReviewList(store_.root());
  // A problem reading the list is reported, and the count is still shown from whatever list came
  // back.
  if (!loaded.problem.empty()) emit problem(FromGameText(loaded.problem));
  const int due = review::DueWordCount(loaded.list, review::Today());
  dueWords_->setText(due > 0 ? QStringLiteral("Words to review: %1").arg(due) : QString());
}

void GameScreen::StopFocusKeeper() { focusKeeper_->stop(); }

void GameScreen::StartAfterLoadTimer() { afterLoadTimer_->start(); }

void GameScreen::Activated() {
  // Marks the game screen as the open screen in the shared flags, which the dictionary flow and
  // VictoryScreenShown read.
  store_.flags.lblOpWin = kGameEnvironment;
  focusKeeper_->start(kFocusIntervalAfterTurn);
  roomDescription_->setEnabled(true);
  transcript_->setEnabled(true);
  ShowDueWords();
  // Tips are scheduled when the game shows them at start or when the title screen asked for the
  // load window; TipsTick tells the two cases apart.
  if ((hasGame() && game().showTipsAtStart()) || text::EqualsIgnoringCase(store_.flags.lblHidden, kHiddenLoad)) {
    tipsTimer_->start();
  }
}

void GameScreen::KeepFocus() {
  // In the intro room, or while the command box is disabled, focus is left where it is.
  if (hasGame() && game().state().currentRoom != kIntroRoom && commandBox_->isEnabled()) commandBox_->setFocus();
}

void GameScreen::TipsTick() {
  tipsTimer_->stop();
  // The load window asked for on the title screen comes first; the tip waits until the
  // screen is shown again.
  if (text::EqualsIgnoringCase(store_.flags.lblHidden, kHiddenLoad)) {
    setEnabled(false);
    emit windowRequested(world::Window::Load);
    return;
  }
  // Once chkTipShown is set, the automatic tip does not open.
  if (hasGame() && game().showTipsAtStart() && !store_.flags.chkTipShown) emit windowRequested(world::Window::Tips);
}

void GameScreen::AfterLoadTick() {
  // The timer keeps polling until the load window sets lblLoaded to "yes"; the flag is then reset,
  // so "refresh" is typed once for each load.
  if (!text::EqualsIgnoringCase(store_.flags.lblLoaded, "yes")) return;
  store_.flags.lblLoaded = "no";
  afterLoadTimer_->stop();
  commandBox_->setText(QStringLiteral("refresh"));
  // "refresh" runs as an ordinary turn, so the screen redraws from the loaded state; focus then
  // moves to the start of the transcript.
  EnterCommand();
  transcript_->setFocus();
  transcript_->moveCursor(QTextCursor::Start);
}

// Only what changed is laid out and painted again: text layout is most of a turn's time.
void GameScreen::Redraw(bool turnRecorded) {
  const world::GameState& state = game().state();
  std::string description = world::ComposeView(state).text;
  // The description is rebuilt only when its markup changed or the box is empty, but the box still
  // scrolls back to the top on every call.
  if (description != shownDescription_ || roomDescription_->document()->isEmpty()) {
    shownDescription_ = std::move(description);
    roomDescription_->clear();
    AppendRuns(*roomDescription_, world::RenderMarkup(shownDescription_, true));
  }
  roomDescription_->verticalScrollBar()->setValue(0);
  const QPixmap& picture = store_.Picture(state.picture);
  // The pixmap is replaced only when its cache key differs, so an unchanged picture is not set
  // again.
  if (picture.cacheKey() != roomPicture_->pixmap().cacheKey()) roomPicture_->setPixmap(picture);
  roomName_->setText(FromGameText(world::RoomName(state, state.currentRoom)));

  std::vector<std::string> lines = world::BuildTranscriptLines(
      state.history, [this](std::string_view shownText, world::TextStyle style) { return width_->Fits(shownText, style); });
  // Unchanged lines keep the current scroll position unless a turn was recorded; an empty list is
  // always drawn.
  if (lines == lines_ && !lines_.empty() && !turnRecorded) return;
  lines_ = std::move(lines);
  // Blocking signals stops setRange and setValue from calling ShowTranscript partway through; it
  // runs once, below.
  const QSignalBlocker blocker(transcriptScroll_);
  // Fewer lines than the 13 boxes need no scrolling; from 13 lines on, the range ends at
  // world::LastScrollPosition.
  if (static_cast<int>(lines_.size()) < world::kTranscriptBoxes) {
    transcriptScroll_->hide();
    transcriptScroll_->setRange(0, 0);
  } else {
    transcriptScroll_->setRange(0, world::LastScrollPosition(lines_));
    transcriptScroll_->show();
  }
  transcriptScroll_->setValue(0);
  ShowTranscript(0);
}

void GameScreen::ShowTranscript(int first) {
  for (int k = 0; k < world::kTranscriptBoxes; ++k) {
    const size_t box = static_cast<size_t>(k);
    // first + k can run past the last line; boxes beyond it are emptied.
    const size_t n = static_cast<size_t>(first + k);
    // A box that shows this line already keeps it: its runs depend on the line alone.
    std::string key = n < lines_.size() ? "+" + lines_[n] : "-";
    // The "+" prefix separates an empty line from a box past the end, and both from the initial
    // empty string, so every box is drawn the first time.
    if (key == shownLines_[box]) continue;
    lineBoxes_[box]->clear();
    AppendRuns(*lineBoxes_[box], world::TranscriptLineRuns(lines_, first + k));
    shownLines_[box] = std::move(key);
  }
}

void GameScreen::MouseOverText(QPoint position) {
  // Only the low 16 bits of each coordinate are compared. A move to a new point stops the focus
  // keeper until a turn, a load or activation starts it again.
  const QPoint at(position.x() & 0xFFFF, position.y() & 0xFFFF);
  if (rememberedMouse_.isNull()) {
    rememberedMouse_ = at;
  } else if (at != rememberedMouse_) {
    rememberedMouse_ = at;
    focusKeeper_->stop();
  }
}

bool GameScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    // Shortcuts come first, from any watched object, and are consumed.
    if (HandleKey(key)) return true;
    if (key == Qt::Key_Z && press->modifiers() == Qt::ControlModifier) {
      UndoTurn();
      return true;
    }
    // Recall works only in the command box; elsewhere Up and Down keep their usual effect.
    if (watched == commandBox_ && RecallTypedLine(key)) return true;
    // Enter presses the Enter button wherever the focus is; the key goes no further.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      enterButton_->click();
      return true;
    }
    return false;
  }
  if (event->type() == QEvent::MouseMove) {
    const bool overResult = watched == transcript_->viewport();
    const bool overText = watched == roomDescription_->viewport() || overResult ||
                          std::any_of(lineBoxes_.begin(), lineBoxes_.end(), [watched](QTextEdit* box) { return watched == box->viewport(); });
    // Moves over the transcript area are ignored in the intro room; moves over the room text or
    // the line boxes count in every room.
    if (overText && !(overResult && hasGame() && game().state().currentRoom == kIntroRoom)) {
      MouseOverText(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return false;
  }
  if (event->type() == QEvent::Wheel && transcriptScroll_->isVisible() &&
      std::any_of(lineBoxes_.begin(), lineBoxes_.end(), [watched](QTextEdit* box) { return watched == box->viewport(); })) {
    // A touchpad turns the wheel in small steps; they add up to whole notches.
    wheelTurn_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
    // Example: two touchpad steps of 60 add up to 120, one notch, which scrolls three lines up; a
    // lone step of 50 waits in wheelTurn_.
    const int notches = wheelTurn_ / 120;
    wheelTurn_ -= notches * 120;
    transcriptScroll_->setValue(transcriptScroll_->value() - 3 * notches);
    // The wheel event is consumed, so the line boxes themselves never scroll.
    return true;
  }
  // Every other event goes on to Screen's filter.
  return Screen::eventFilter(watched, event);
}

}  // namespace orlimond::desktop
