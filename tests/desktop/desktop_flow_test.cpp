// The window flow: start-up, title, story, game and victory screens and the ways back,
// with the flags each screen writes.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "desktop_fixture.h"
#include "shell/display.h"

using orlimond::desktop::ClickableLabel;
using orlimond::testing::Click;
using orlimond::testing::DesktopFixture;
using orlimond::testing::PlainTextOf;

// Each slot builds its own DesktopFixture, so every test starts on a fresh copy of the fixture
// world and a new shell.
class FlowTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpShowsTheSplashThenTheTitle() {
    DesktopFixture fixture;
    // Writing a file under Lexora/Data before start-up is what makes lexorapresent true once the
    // title appears.
    fixture.folder().Write("Lexora/Data/DataPack.dat", {"x"});
    fixture.shell().StartUp();
    // StartUp shows the splash first, so right after the call there is no main window; the title
    // must arrive within 3000 ms.
    QVERIFY(!fixture.shell().mainWindow());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.shell().title() != nullptr, 3000);
    QVERIFY(fixture.store().flags.lexorapresent);
    QTRY_COMPARE(fixture.shell().title()->animationTick(), 5);
    // lblOpWin names the screen now open, its form name without the frm prefix: IntroScreen,
    // BegiScreen, GameEnvironment or EndScreen in these tests.
    QCOMPARE(fixture.store().flags.lblOpWin, std::string("IntroScreen"));
  }

  void lexoraAbsentLeavesItsFlagOff() {
    DesktopFixture fixture;
    fixture.StartAtTitle();
    // The fixture copy alone has no Lexora data, so the flag stays off.
    QVERIFY(!fixture.store().flags.lexorapresent);
  }

  void titleStoryGameVictoryAndBackToTitle() {
    DesktopFixture fixture;
    fixture.StartAtTitle();
    // lblButton1 opens the story screen and closes the title, as the next two checks show.
    Click(fixture.shell().title(), QStringLiteral("lblButton1"));
    QVERIFY(fixture.Window(QStringLiteral("frmBegiScreen")));
    QVERIFY(!fixture.Window(QStringLiteral("frmIntroScreen")));
    QCOMPARE(fixture.store().flags.lblOpWin, std::string("BegiScreen"));

    QTest::keyClick(fixture.shell().story(), Qt::Key_Return);
    QVERIFY(fixture.Window(QStringLiteral("frmGameEnvironment")));
    QVERIFY(!fixture.Window(QStringLiteral("frmBegiScreen")));
    QCOMPARE(fixture.store().flags.lblOpWin, std::string("GameEnvironment"));

    // The fixture world is won by typing the code on the keypad in the garden.
    fixture.Type(QStringLiteral("n"));
    fixture.Type(QStringLiteral("type 1234"));
    // Winning starts tmrEndScreen at 2000 ms and stops Timer1; the end screen only appears when
    // that timer fires.
    auto* endTimer = fixture.shell().game()->findChild<QTimer*>(QStringLiteral("tmrEndScreen"));
    QVERIFY(endTimer->isActive());
    QCOMPARE(endTimer->interval(), 2000);
    QVERIFY(!fixture.shell().game()->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(PlainTextOf(fixture.shell().game(), QStringLiteral("rtbTx(1)")).contains(QStringLiteral("I am free")));

    // The 3000 ms wait leaves room for the 2000 ms end timer.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.Window(QStringLiteral("frmEndScreen")), 3000);
    QCOMPARE(fixture.store().flags.lblOpWin, std::string("EndScreen"));
    QVERIFY(!fixture.Window(QStringLiteral("frmGameEnvironment")));
    QVERIFY(fixture.shell().victory()->textArea()->toPlainText().contains(QStringLiteral("ORL-417")));

    // Label3 on the victory screen goes back to the title, whose animation replays up to tick 5.
    Click(fixture.shell().victory(), QStringLiteral("Label3"));
    QVERIFY(fixture.Window(QStringLiteral("frmIntroScreen")));
    QVERIFY(!fixture.Window(QStringLiteral("frmEndScreen")));
    QTRY_COMPARE(fixture.shell().title()->animationTick(), 5);
    QCOMPARE(fixture.store().flags.lblOpWin, std::string("IntroScreen"));
  }

  void closeCornersLeadBackToTheTitle() {
    DesktopFixture fixture;
    fixture.StartAtTitle();
    fixture.shell().TitleNewGame();
    Click(fixture.shell().story(), QStringLiteral("lblClose"));
    QVERIFY(fixture.Window(QStringLiteral("frmIntroScreen")));
    QVERIFY(!fixture.Window(QStringLiteral("frmBegiScreen")));

    // GameVictory is called directly, so this reaches the victory screen without playing the game.
    fixture.shell().GameVictory();
    Click(fixture.shell().victory(), QStringLiteral("lblClose"));
    QVERIFY(fixture.Window(QStringLiteral("frmIntroScreen")));
    QVERIFY(!fixture.Window(QStringLiteral("frmEndScreen")));
  }

  // Two rows, Esc and the close corner; both must end the program the same way.
  void titleExitCornerAndEscEndTheProgram_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc") << true;
    QTest::newRow("corner") << false;
  }

  void titleExitCornerAndEscEndTheProgram() {
    QFETCH(bool, byKey);
    DesktopFixture fixture;
    fixture.StartAtTitle();
    if (byKey) {
      QTest::keyClick(fixture.shell().title(), Qt::Key_Escape);
    } else {
      Click(fixture.shell().title(), QStringLiteral("lblClose"));
    }
    // programEnded carried code 0, replacing the fixture's starting value of -1.
    QCOMPARE(fixture.ended, 0);
  }

  void loadFromTheTitleOpensTheGameWithTheLoadWindowAbove() {
    DesktopFixture fixture;
    fixture.StartAtTitle();
    Click(fixture.shell().title(), QStringLiteral("lblButton2"));
    // Load from the title sets lblHidden to "Load" and opens the game screen with Timer1 stopped
    // before the load window exists.
    QCOMPARE(fixture.store().flags.lblHidden, std::string("Load"));
    QVERIFY(fixture.Window(QStringLiteral("frmGameEnvironment")));
    QVERIFY(!fixture.Window(QStringLiteral("frmIntroScreen")));
    QVERIFY(!fixture.shell().game()->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

    // The load window appears only later, hence QTRY, and it disables the game screen while open.
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmLoadSave")));
    QVERIFY(!fixture.shell().game()->isEnabled());
    QCOMPARE(fixture.Window(QStringLiteral("frmLoadSave"))->findChild<QLabel*>(QStringLiteral("lblCaption"))->text(),
             QStringLiteral("Load a Saved Game"));

    Click(fixture.Window(QStringLiteral("frmLoadSave")), QStringLiteral("lblCancel"));
    // Cancel clears lblHidden and enables the game screen again.
    QCOMPARE(fixture.store().flags.lblHidden, std::string());
    QVERIFY(fixture.shell().game()->isEnabled());
    QVERIFY(!fixture.Window(QStringLiteral("frmLoadSave")));
  }

  void aboutFromTheTitleReturnsToANewTitle() {
    DesktopFixture fixture;
    fixture.StartAtTitle();
    // QPointer becomes null if the first title is deleted, so the later inequality check still
    // holds without touching a dangling pointer.
    QPointer<QWidget> first = fixture.shell().title();
    Click(fixture.shell().title(), QStringLiteral("lblButton3"));
    QCOMPARE(fixture.store().flags.lblFromWhere, std::string("Intro"));
    QVERIFY(fixture.Window(QStringLiteral("frmAbout")));
    QVERIFY(!fixture.Window(QStringLiteral("frmIntroScreen")));
    Click(fixture.Window(QStringLiteral("frmAbout")), QStringLiteral("lblClose"));
    QVERIFY(fixture.Window(QStringLiteral("frmIntroScreen")));
    // Closing About builds a new title widget rather than showing the old one, and its animation
    // starts again at tick 0.
    QVERIFY(fixture.shell().title() != first);
    QCOMPARE(fixture.shell().title()->animationTick(), 0);
  }

  void quitNoReturnsToTheGameQuitYesToAFreshGame() {
    DesktopFixture fixture;
    fixture.StartNewGame();
    fixture.Type(QStringLiteral("take lamp"));
    // One command makes one turn, which the fresh game later shows has been reset.
    QCOMPARE(fixture.shell().game()->game().state().turns, 1);

    // Esc in the command box opens the quit window and disables the game screen.
    QTest::keyClick(fixture.CommandBox(), Qt::Key_Escape);
    QVERIFY(fixture.Window(QStringLiteral("frmQuit")));
    QVERIFY(!fixture.shell().game()->isEnabled());
    Click(fixture.Window(QStringLiteral("frmQuit")), QStringLiteral("lblNo"));
    QVERIFY(!fixture.Window(QStringLiteral("frmQuit")));
    QVERIFY(fixture.shell().game()->isEnabled());

    // Esc closes the window in front, here as NO.
    QTest::keyClick(fixture.CommandBox(), Qt::Key_Escape);
    QVERIFY(fixture.Window(QStringLiteral("frmQuit")));
    // Focus has moved into the quit window, so the second Esc goes to a widget inside it and
    // counts as NO.
    QVERIFY(QApplication::focusWidget() && fixture.Window(QStringLiteral("frmQuit"))->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!fixture.Window(QStringLiteral("frmQuit")));
    QVERIFY(fixture.shell().game()->isEnabled());

    // Typing quit opens the same window as Esc.
    fixture.Type(QStringLiteral("quit"));
    QVERIFY(fixture.Window(QStringLiteral("frmQuit")));
    QVERIFY(!fixture.shell().game()->isEnabled());
    Click(fixture.Window(QStringLiteral("frmQuit")), QStringLiteral("lblYes"));
    QVERIFY(fixture.Window(QStringLiteral("frmIntroScreen")));
    QVERIFY(!fixture.Window(QStringLiteral("frmGameEnvironment")));

    QTRY_COMPARE(fixture.shell().title()->animationTick(), 5);
    fixture.shell().TitleNewGame();
    fixture.shell().StoryStartGame();
    // A game begun after quitting has zero turns and an empty transcript, so nothing of the old
    // game survives.
    QCOMPARE(fixture.shell().game()->game().state().turns, 0);
    QCOMPARE(PlainTextOf(fixture.shell().game(), QStringLiteral("rtbTx(0)")), QString());
  }

  void tipsOpenOnceAtTheStartOfAGame() {
    DesktopFixture fixture;
    // With this ini.dat the game shows tips; the same lines are written again in the next test.
    fixture.folder().Write("Orlimond/data/ini.dat", {"0", "Yes", " 1 ", "0", "0"});
    fixture.StartNewGame();
    // The tip does not open at once; it appears shortly after the game screen, and it disables
    // that screen.
    QVERIFY(!fixture.Window(QStringLiteral("frmTips")));
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmTips")));
    QVERIFY(fixture.store().flags.chkTipShown);
    QVERIFY(!fixture.shell().game()->isEnabled());

    Click(fixture.Window(QStringLiteral("frmTips")), QStringLiteral("Label4"));
    QVERIFY(!fixture.Window(QStringLiteral("frmTips")));
    // Waiting 200 ms shows the tip does not come back after Label4 closes it.
    QTest::qWait(200);
    QVERIFY(!fixture.Window(QStringLiteral("frmTips")));

    // A new title screen clears the mark, so the next game shows a tip again.
    fixture.shell().QuitYes();
    QVERIFY(!fixture.store().flags.chkTipShown);
    fixture.shell().TitleNewGame();
    fixture.shell().StoryStartGame();
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmTips")));
  }

  void aTipWaitsUntilTheLoadWindowFromTheTitleHasClosed() {
    DesktopFixture fixture;
    fixture.folder().Write("Orlimond/data/ini.dat", {"0", "Yes", " 1 ", "0", "0"});
    fixture.StartAtTitle();
    Click(fixture.shell().title(), QStringLiteral("lblButton2"));
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmLoadSave")));
    // After 200 ms with the load window open, no tip has been shown and ini.dat still begins with
    // the 0 written above.
    QTest::qWait(200);
    QVERIFY(!fixture.store().flags.chkTipShown);
    QCOMPARE(fixture.folder().ReadBytes("Orlimond/data/ini.dat").substr(0, 1), std::string("0"));
    Click(fixture.Window(QStringLiteral("frmLoadSave")), QStringLiteral("lblCancel"));
    // Cancelling the load window lets the held-back tip open.
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmTips")));
    QVERIFY(fixture.store().flags.chkTipShown);
  }

  void theMainWindowIsMaximisedWithItsTitleAndF11SwitchesToFullScreen() {
    orlimond::testing::GameFolder folder;
    orlimond::testing::CopyGameFolder(folder, ORLIMOND_FIXTURE);
    const QString settings = QString::fromStdString(folder.Path("display.ini").string());
    {
      orlimond::desktop::Shell shell({folder.root(), false, settings});
      shell.StartWithoutSplash();
      QWidget* main = shell.mainWindow();
      // With false in the options and a settings path, the main window has a frame and starts
      // maximised.
      QVERIFY(!(main->windowFlags() & Qt::FramelessWindowHint));
      QVERIFY(main->windowState() & Qt::WindowMaximized);
      QTest::keyClick(main, Qt::Key_F11);
      QVERIFY(main->isFullScreen());
    }
    {
      orlimond::desktop::Shell shell({folder.root(), false, settings});
      shell.StartWithoutSplash();
      QWidget* main = shell.mainWindow();
      // The second shell starts full screen because the first one saved that state.
      QVERIFY(main->isFullScreen());  // remembered
      QTest::keyClick(main, Qt::Key_F11);
      QVERIFY(!main->isFullScreen());
      QVERIFY(main->windowState() & Qt::WindowMaximized);
    }
    // Leaving full screen with F11 is stored too, so the file reads back as not full screen.
    QVERIFY(!orlimond::desktop::DisplaySettings(settings).FullScreen());
  }

  void theScaleFitsTheScreen_data() {
    QTest::addColumn<QSizeF>("available");
    QTest::addColumn<double>("scale");
    // At 1.72 the game needs 801 x 1.72 = 1377.72 by 601 x 1.72 = 1033.72, which fits inside 1920
    // by 1080.
    QTest::newRow("1920 x 1080") << QSizeF(1920, 1080) << 1.72;
    QTest::newRow("1024 x 768") << QSizeF(1024, 768) << 1.22;
    // In portrait, width limits the scale: 801 x 1.34 = 1073.34 fits inside 1080.
    QTest::newRow("portrait") << QSizeF(1080, 1920) << 1.34;
    // An area smaller than the game, or one of unknown size, never scales below 1.0.
    QTest::newRow("smaller than the game") << QSizeF(640, 480) << 1.0;
    QTest::newRow("unknown") << QSizeF() << 1.0;
  }

  void theScaleFitsTheScreen() {
    QFETCH(QSizeF, available);
    QFETCH(double, scale);
    const double fit = orlimond::desktop::FitScale(available);
    QVERIFY2(qAbs(fit - scale) < 1e-9, qPrintable(QString::number(fit)));
    // The fit check runs only when scaling up; at 1.0 a small screen would fail it.
    if (scale > 1.0) QVERIFY(801 * fit <= available.width() && 601 * fit <= available.height());
  }

  void aTypedScaleIsAFactorOrAuto() {
    using orlimond::desktop::ParseScale;
    // Numbers give a factor, while auto gives no factor and no problem text.
    QCOMPARE(ParseScale(QStringLiteral("2")).factor, std::optional<double>(2.0));
    QCOMPARE(ParseScale(QStringLiteral("1.5")).factor, std::optional<double>(1.5));
    QVERIFY(!ParseScale(QStringLiteral("auto")).factor);
    QVERIFY(ParseScale(QStringLiteral("auto")).problem.isEmpty());
    // Empty text, words, zero, negatives, 100 and nan each produce problem text.
    for (const char* bad : {"", "big", "0", "-1", "100", "nan"}) {
      QVERIFY2(!ParseScale(QString::fromLatin1(bad)).problem.isEmpty(), bad);
    }
  }

  void aWorldThatCannotBeReadIsFatal() {
    DesktopFixture fixture;
    // Removing rooms.dat lets the title start but makes starting a game fatal, with a message
    // naming the file and exit code 1.
    std::filesystem::remove(fixture.folder().Path("Orlimond/data/rooms.dat"));
    fixture.StartAtTitle();
    fixture.shell().TitleNewGame();
    fixture.shell().StoryStartGame();
    QVERIFY2(fixture.fatal.contains(QStringLiteral("rooms.dat")), qPrintable(fixture.fatal));
    QCOMPARE(fixture.ended, 1);
  }
};

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// FlowTest, a Q_OBJECT class, is declared in this .cpp file.
QTEST_MAIN(FlowTest)
#include "desktop_flow_test.moc"
