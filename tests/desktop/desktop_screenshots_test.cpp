// The screenshot mode draws every screen into a picture file.

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "desktop_fixture.h"
#include "shell/screenshots.h"

class ScreenshotsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs the screenshot mode once on a copy of the fixture game folder, then checks each picture
  // file it wrote and the turns left in the game's log.
  void everyScreenIsDrawn() {
    orlimond::testing::GameFolder folder;
    orlimond::testing::CopyGameFolder(folder, ORLIMOND_FIXTURE);
    // The walkthrough holds three commands plus a comment line and an empty line; the log check at
    // the end counts only the three commands as turns.
    folder.Write("walkthrough.txt", {"# the first steps", "take lamp", "", "n", "take key"});
    // QTemporaryDir deletes its folder when out leaves scope, so the pictures last only as long as
    // this test.
    QTemporaryDir out;
    const std::filesystem::path dir = out.path().toStdString();
    // A nonzero result from TakeScreenshots fails the test before any picture is opened.
    QCOMPARE(orlimond::desktop::TakeScreenshots(folder.root(), dir, folder.Path("walkthrough.txt")), 0);

    // story.png and victory.png are expected at 800 by 600 and every other screen at 801 by 601; a
    // picture of any other size fails the comparison.
    const std::vector<std::pair<const char*, QSize>> expected{{"title.png", {801, 601}},
                                                              {"story.png", {800, 600}},
                                                              {"game.png", {801, 601}},
                                                              {"game-turns.png", {801, 601}},
                                                              {"map.png", {801, 601}},
                                                              {"dictionary.png", {801, 601}},
                                                              {"lookup.png", {801, 601}},
                                                              {"menu.png", {801, 601}},
                                                              {"save.png", {801, 601}},
                                                              {"load.png", {801, 601}},
                                                              {"quit.png", {801, 601}},
                                                              {"tips.png", {801, 601}},
                                                              {"review.png", {801, 601}},
                                                              {"about.png", {801, 601}},
                                                              {"victory.png", {800, 600}}};
    for (const auto& [name, size] : expected) {
      const QImage image(QString::fromStdString((dir / name).string()));
      // A null QImage means the file is missing or unreadable; the file name becomes the failure
      // message.
      QVERIFY2(!image.isNull(), name);
      QCOMPARE(image.size(), size);
    }
    const QImage start(QString::fromStdString((dir / "game.png").string()));
    const QImage turns(QString::fromStdString((dir / "game-turns.png").string()));
    // The two game shots must differ, which shows the walkthrough's turns changed the game screen
    // between them.
    QVERIFY(start != turns);
    // Three turns in the log: the walkthrough's commands, its comment and empty line skipped.
    const auto log = folder.ReadBytes("Orlimond/data/log.txt");
    QCOMPARE(QString::fromStdString(log).count(QStringLiteral("-----------")), 3);
  }
};

// QTEST_MAIN supplies main(), which creates the application and runs each private slot in turn.
QTEST_MAIN(ScreenshotsTest)
#include "desktop_screenshots_test.moc"
