// The shipped story played through the desktop screens, from the title to the victory screen.

#include <fstream>

#include <QLineEdit>
#include <QTest>

#include "desktop_fixture.h"

class WalkthroughTest : public QObject {
  Q_OBJECT

 private slots:
  void theShippedStoryIsWonOnTheGameScreen() {
    orlimond::testing::GameFolder folder;
    orlimond::testing::CopyGameFolder(folder, ORLIMOND_GAME);
    orlimond::desktop::Shell shell({folder.root(), true, {}});
    QString fatal;
    // The fatal-error report is redirected into fatal, so if no game screen appears, its message
    // becomes the failure text.
    shell.reportFatal = [&fatal](const QString& message) { fatal = message; };
    shell.StartWithoutSplash();
    shell.TitleNewGame();
    shell.StoryStartGame();
    QVERIFY2(shell.game(), qPrintable(fatal));

    std::ifstream commands(ORLIMOND_WALKTHROUGH);
    int played = 0;
    // Reading stops at the end of the file or as soon as the victory screen exists, so no command
    // after the win is typed.
    for (std::string line; std::getline(commands, line) && !shell.victory();) {
      if (line.empty() || line[0] == '#') continue;
      auto* command = shell.game()->findChild<QLineEdit*>(QStringLiteral("txtEnterCommand"));
      command->setText(QString::fromStdString(line));
      QTest::keyClick(command, Qt::Key_Return);
      ++played;
      // A disabled game screen means a window opened over it; the command that caused this is
      // named in the failure.
      QVERIFY2(shell.game()->isEnabled(), line.c_str());
    }
    QVERIFY(played > 0);
    // The victory screen can appear only after events are processed, so this waits up to 3000 ms
    // for it.
    QTRY_VERIFY_WITH_TIMEOUT(shell.victory() != nullptr, 3000);
    QCOMPARE(shell.store().flags.lblOpWin, std::string("EndScreen"));
  }
};

QTEST_MAIN(WalkthroughTest)
#include "desktop_walkthrough_test.moc"
