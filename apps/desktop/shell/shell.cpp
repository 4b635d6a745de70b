/*
 * Runs the program's screens: a short splash, then a main window that hosts the title, story, game
 * and victory screens and the dialogs over them. Shell owns the control store and the main window,
 * and builds each screen as a child of the main window. It connects each screen's signals back to
 * its own slots and closes the screen being replaced, so play moves from title to story or game,
 * then to victory and back to the title. Fatal problems go through reportFatal and then
 * programEnded, whose code main turns into the exit code.
 */
#include "shell/shell.h"

#include "play/game_session.h"
#include "world/room_description.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QKeyEvent>
#include <QTime>
#include <QTimer>

#include "shell/display.h"
#include "widgets/look.h"
#include "text/paths.h"

namespace orlimond::desktop {
namespace {

// The splash stays this long before the main window and title appear.
constexpr int kSplashMs = 1000;
constexpr QSize kSplashSize{276, 153};

// frmSplash: the picture over light grey, with a black line along its top and left edges.
class Splash : public QWidget {
 public:
  // Deleted when closed, shown without taking focus, and centred on the primary screen when there
  // is one.
  explicit Splash(const QPixmap& picture)
      : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), picture_(picture) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kSplashSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    }
  }

 protected:
  // The picture is stretched over the whole widget, and the two lines are drawn last, over it.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), colour::kSplashBack);
    painter.drawPixmap(rect(), picture_);
    painter.setPen(colour::kBlack);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
  }

 private:
  QPixmap picture_;
};

}  // namespace

MainWindow::MainWindow(const QPixmap& icon) {
  setObjectName(QStringLiteral("mdiBlack"));
  setWindowTitle(QStringLiteral("Orlimond"));
  if (!icon.isNull()) setWindowIcon(icon);
  QPalette palette;
  palette.setColor(QPalette::Window, colour::kBlack);
  setPalette(palette);
  setAutoFillBackground(true);
  resize(kScreenSize);
}

// Every resize centres each screen that is a direct child again.
void MainWindow::resizeEvent(QResizeEvent*) {
  for (Screen* screen : findChildren<Screen*>(Qt::FindDirectChildrenOnly)) screen->Centre();
}

// The default reporters show message boxes parented to main_, read when they run, so before
// OpenMainWindow they have no parent. TakeScreenshots replaces reportFatal.
Shell::Shell(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)), store_(std::make_unique<ControlStore>(options_.root)) {
  reportFatal = [this](const QString& message) { QMessageBox::critical(main_.get(), QStringLiteral("Orlimond"), message); };
  reportProblem = [this](const QString& message) { QMessageBox::warning(main_.get(), QStringLiteral("Orlimond"), message); };
}

Shell::~Shell() {
  // Removes a splash still showing when the shell is destroyed.
  if (splash_) delete splash_.data();
}

void Shell::StartUp() {
  auto* splash = new Splash(store_->Screen(ScreenPicture::Splash));
  splash_ = splash;
  splash->show();
  // The timer is tied to this shell, so it does not fire after the shell is gone.
  QTimer::singleShot(kSplashMs, this, [this] {
    OpenMainWindow();
    if (splash_) splash_->close();
    ShowTitle();
  });
}

void Shell::StartWithoutSplash() {
  OpenMainWindow();
  ShowTitle();
}

void Shell::OpenMainWindow() {
  // Must run before any screen is made, since screens are built as children of main_.
  // lexorapresent records whether the Lexora data file is in the root. Full screen is used at
  // start only when a settings file is named and says so.
  store_->flags.lexorapresent = std::filesystem::exists(text::ResolvePath(store_->root(), "Lexora/Data/DataPack.dat"));
  main_ = std::make_unique<MainWindow>(store_->Icon());
  // F11 works on every screen and window, whichever of their parts has the keys.
  qApp->installEventFilter(this);
  if (options_.windowed) main_->setMinimumSize(kScreenSize);
  const bool remembered = !options_.settingsFile.isEmpty() && DisplaySettings(options_.settingsFile).FullScreen();
  ShowMainWindow(remembered);
}

// The main window keeps the desktop's task bar and its own title unless full screen is asked for.
void Shell::ShowMainWindow(bool fullScreen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (fullScreen) {
    // Without a window manager to honour the request the size is set here too.
    if (screen) main_->setGeometry(screen->geometry());
    main_->showFullScreen();
  } else if (options_.windowed) {
    main_->resize(kScreenSize);
    main_->showNormal();
  } else {
    if (screen) main_->setGeometry(screen->availableGeometry());
    main_->showMaximized();
  }
}

// Installed on the whole application, so it sees key presses for every object. F11 is handled only
// for widgets whose window is the main window, and returning true keeps it from them.
bool Shell::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F11 && main_ &&
      watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == main_.get()) {
    ToggleFullScreen();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void Shell::ToggleFullScreen() {
  if (!main_) return;
  const bool fullScreen = !main_->isFullScreen();
  ShowMainWindow(fullScreen);
  // The new state is saved when a settings file is named, so the next start opens the same way.
  if (!options_.settingsFile.isEmpty()) DisplaySettings(options_.settingsFile).SetFullScreen(fullScreen);
}

void Shell::ShowTitle() {
  // A new title is made each time, with whatever CanContinue reports for the root. Callers close
  // the screen it replaces.
  auto* title = new TitleScreen(main_.get(), *store_, play::GameSession::CanContinue(store_->root()));
  title_ = title;
  connect(title, &TitleScreen::continueChosen, this, &Shell::TitleContinue);
  connect(title, &TitleScreen::newGameChosen, this, &Shell::TitleNewGame);
  connect(title, &TitleScreen::loadChosen, this, &Shell::TitleLoadGame);
  connect(title, &TitleScreen::aboutChosen, this, &Shell::TitleAbout);
  connect(title, &TitleScreen::exitChosen, this, [this] { EndProgram(); });
  title->ShowInFront();
  title->StartMenuAnimation();
}

GameScreen* Shell::ShowNewGameScreen(const saves::SaveData* saved, bool continuing) {
  // When continuing, the kept game is asked for before Load. If Load reports a problem, the screen
  // is dropped, the program ends through Fatal and nullptr is returned. An unreadable save is only
  // reported, and play begins with a new game.
  auto* game = new GameScreen(main_.get(), *store_);
  game_ = game;
  if (continuing) game->ContinueKeptGame();
  connect(game, &GameScreen::windowRequested, this, &Shell::GameOpenWindow);
  connect(game, &GameScreen::tipsOnRequest, this, &Shell::GameTipsOnRequest);
  connect(game, &GameScreen::reviewRequested, this, &Shell::OpenReview);
  connect(game, &GameScreen::victoryDue, this, &Shell::GameVictory);
  connect(game, &GameScreen::lookUp, this, &Shell::LookUpExternally);
  connect(game, &GameScreen::dictionaryChosen, this, &Shell::DictionaryChosen);
  // An external dictionary, when set, takes the word. Otherwise the game's own dictionary opens on
  // it.
  connect(game, &GameScreen::wordLookUp, this, [this](const QString& word) {
    if (externalDictionary_.IsSet()) {
      LookUpExternally(word);
    } else if (game_ && game_->hasGame()) {
      // Asked about in play: the sense of the place's text, where the word stands in it.
      OpenDictionaryOn(word, FromGameText(world::ComposeView(game_->game().state()).text));
    } else {
      OpenDictionaryOn(word);
    }
  });
  connect(game, &GameScreen::readAloudAsked, this, &Shell::ReadAloudKey);
  AttachLookups(game->textLookup());
  connect(game, &GameScreen::problem, this, [this](const QString& message) {
    if (reportProblem) reportProblem(message);
  });
  connect(game, &GameScreen::criticalError, this, [this] { Fatal(QString::fromLatin1(world::CriticalError::kMessage)); });
  if (const auto problem = game->Load(saved)) {
    game->deleteLater();
    Fatal(QString::fromStdString(*problem));
    return nullptr;
  }
  game->ShowInFront();
  if (game->saveProblem() && reportProblem) {
    reportProblem(QStringLiteral("The saved game could not be read, so a new game begins.\n") +
                  QString::fromStdString(*game->saveProblem()));
  }
  return game;
}

void Shell::CloseScreen(QWidget* screen) {
  if (screen) screen->close();
}

void Shell::Fatal(const QString& message) {
  // Reports, then asks main to end with code 1; the caller still returns normally.
  if (reportFatal) reportFatal(message);
  EndProgram(1);
}

void Shell::EndProgram(int exitCode) { emit programEnded(exitCode); }

void Shell::TitleNewGame() {
  auto* story = new StoryScreen(main_.get(), *store_);
  story_ = story;
  connect(story, &StoryScreen::linkChosen, this, &Shell::StoryStartGame);
  connect(story, &StoryScreen::closeChosen, this, &Shell::StoryBack);
  connect(story, &StoryScreen::lookUp, this, &Shell::LookUpExternally);
  AttachLookups(story->textLookup());
  story->ShowInFront();
  CloseScreen(title_);
}

void Shell::TitleContinue() {
  if (!ShowNewGameScreen(nullptr, true)) return;
  CloseScreen(title_);
}

void Shell::TitleLoadGame() {
  // lblHidden is set before the game screen is built; SaveLoadCancel and RebuildGameScreenWith
  // clear it.
  store_->flags.lblHidden = kHiddenLoad;
  GameScreen* game = ShowNewGameScreen();
  if (!game) return;
  game->StopFocusKeeper();
  CloseScreen(title_);
}

void Shell::TitleAbout() {
  // "Intro" makes AboutClose show a new title, since this one closes here.
  store_->flags.lblFromWhere = "Intro";
  OpenAbout();
  CloseScreen(title_);
}

void Shell::StoryStartGame() {
  if (!ShowNewGameScreen()) return;
  CloseScreen(story_);
}

void Shell::StoryBack() {
  ShowTitle();
  CloseScreen(story_);
}

void Shell::GameTipsOnRequest() { OpenTips(true); }

void Shell::GameVictory() {
  // The seed is the milliseconds since midnight, and score and turns are 0 without a game.
  // lblOpWin becomes kEndScreen so a dictionary opened from here belongs to the victory screen.
  // Then the dialog and the game screen close.
  const auto seed = static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay());
  const int score = game_ && game_->hasGame() ? game_->game().state().score : 0;
  const int turns = game_ && game_->hasGame() ? game_->game().state().turns : 0;
  auto* victory = new VictoryScreen(main_.get(), *store_, play::DrawVictoryNumbers(seed), score, turns);
  victory_ = victory;
  connect(victory, &VictoryScreen::linkChosen, this, &Shell::VictoryExit);
  connect(victory, &VictoryScreen::closeChosen, this, &Shell::VictoryExit);
  connect(victory, &VictoryScreen::lookUp, this, &Shell::LookUpExternally);
  AttachLookups(victory->textLookup());
  victory->ShowInFront();
  if (game_) game_->setEnabled(false);
  store_->flags.lblOpWin = kEndScreen;
  CloseDialog();
  CloseScreen(game_);
}

void Shell::VictoryExit() {
  ShowTitle();
  CloseScreen(victory_);
}

}  // namespace orlimond::desktop
