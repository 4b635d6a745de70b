// The map window over a game: the room shown on opening and on a click, the notes box and its
// limit, and the ways back to the game with the edited notes.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "desktop_fixture.h"
#include "windows/map_window.h"
#include "saves/save_file.h"
#include "text/code_page.h"
#include "text/text_file.h"

using orlimond::desktop::GameScreen;
using orlimond::desktop::MapWindow;
using orlimond::testing::DesktopFixture;
using orlimond::testing::Find;

namespace {

// The small test world with map tags: Hall (1) at 200, 200 pixels, the Garden (2) north of it,
// the Cellar (3) below the Garden.
void AddMapTags(const DesktopFixture& fixture) {
  const auto path = fixture.folder().Path("Orlimond/data/rooms.dat");
  auto rooms = orlimond::text::ReadLines(path).value();
  // Rows 1 to 3 of rooms.dat are rooms 1 to 3, each given a coordinate tag and a map tag; row 0 is
  // left as it is.
  rooms[1] += "coo:3000x3000/map:AA------------------/";
  rooms[2] += "coo:3000x2400/map:--AA--------AB------/";
  rooms[3] += "coo:3000x1800/map:------------hC------/";
  // The joined lines replace the file in one write.
  orlimond::text::WriteFileAtomically(path, orlimond::text::JoinLines(rooms));
}

constexpr QPoint kHall{200, 200};
// Garden's point lies 40 pixels above Hall's, and Cellar's 40 above Garden's, in map-picture
// pixels.
constexpr QPoint kGarden{200, 160};
constexpr QPoint kCellar{200, 120};

struct MapGame {
  DesktopFixture fixture;
  GameScreen* game = nullptr;

  MapGame() {
    AddMapTags(fixture);
    game = &fixture.StartNewGame();
    // Walking north leaves the player in the Garden, with the Cellar never visited.
    fixture.Type(QStringLiteral("n"));
  }

  MapWindow* OpenMap() {
    // F5 in the command box opens the map window.
    QTest::keyClick(fixture.CommandBox(), Qt::Key_F5);
    return qobject_cast<MapWindow*>(fixture.Window(QStringLiteral("frmMap")));
  }

  QString RoomName(MapWindow* map) { return Find<QLabel>(map, QStringLiteral("lblRoomName"))->text(); }
  QPlainTextEdit* Notes(MapWindow* map) { return Find<QPlainTextEdit>(map, QStringLiteral("txtNotes")); }
  QWidget* Picture(MapWindow* map) { return Find(map, QStringLiteral("picMap")); }

  std::string GameNote(int room) {
    // The room's note is stored encoded; DecodeNote then ToUtf8 give the UTF-8 text the tests
    // compare.
    return orlimond::text::ToUtf8(orlimond::saves::DecodeNote(game->game().state().rooms[static_cast<size_t>(room)].note));
  }
};

}  // namespace

class MapWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensAtTheGameScreenShowingTheCurrentRoom() {
    MapGame play;
    MapWindow* map = play.OpenMap();
    QVERIFY(map);
    QCOMPARE(map->pos(), play.game->pos());
    // The map opens at the game screen's position with a fixed 801 by 601 size.
    QCOMPARE(map->size(), QSize(801, 601));
    QVERIFY(play.game->isEnabled());
    // The game stays enabled, but its Timer1 is stopped while the map is open.
    QVERIFY(!Find<QTimer>(play.game, QStringLiteral("Timer1"))->isActive());
    QCOMPARE(play.RoomName(map), QStringLiteral("Garden"));
    // Garden is room 2, the room the player is in after moving north.
    QCOMPARE(map->shownRoom(), 2);
    QVERIFY(!Find<QLabel>(map, QStringLiteral("imgRoomImage"))->pixmap().isNull());
  }

  void onlyALeftClickOnAVisitedRoomShowsIt() {
    MapGame play;
    MapWindow* map = play.OpenMap();
    // A right-click leaves the shown room unchanged.
    QTest::mouseClick(play.Picture(map), Qt::RightButton, {}, kHall);
    QCOMPARE(map->shownRoom(), 2);
    QTest::mouseClick(play.Picture(map), Qt::LeftButton, {}, kCellar);  // never visited
    QCOMPARE(map->shownRoom(), 2);
    // A point 11 pixels right of and above Hall's still selects Hall.
    QTest::mouseClick(play.Picture(map), Qt::LeftButton, {}, kHall + QPoint(11, -11));
    QCOMPARE(map->shownRoom(), 1);
    QCOMPARE(play.RoomName(map), QStringLiteral("Hall"));
  }

  // An edit of two lines with a comma survives clicking another room, returning to the game,
  // the game's next quick save, and reopening the map.
  void editedNotesReachTheGameAndComeBack() {
    MapGame play;
    MapWindow* map = play.OpenMap();
    QTest::mouseClick(play.Picture(map), Qt::LeftButton, {}, kHall);
    QPlainTextEdit* notes = play.Notes(map);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("Statue, cold"));
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("Look behind"));
    QTest::mouseClick(play.Picture(map), Qt::LeftButton, {}, kGarden);
    QCOMPARE(map->shownRoom(), 2);
    const auto saved = orlimond::text::ReadFileBytes(play.fixture.folder().Path(orlimond::saves::kQuickSaveFile)).value();
    // Clicking another room has already written the quick save. The note is found there in the
    // save file's own encoding, with its line break.
    QVERIFY(saved.find("Statue\xB0 cold\xA7\nLook behind\r\n") != std::string::npos);

    QTest::mouseClick(Find(map, QStringLiteral("lblBack")), Qt::LeftButton);
    QVERIFY(!play.fixture.Window(QStringLiteral("frmMap")));
    // In the game state the two lines are joined by CRLF.
    QCOMPARE(play.GameNote(1), std::string("Statue, cold\r\nLook behind"));
    QVERIFY(Find<QTimer>(play.game, QStringLiteral("Timer1"))->isActive());

    // Going south returns to Hall, so the reopened map shows room 1. Its CRLF appears as a single
    // newline in the box.
    play.fixture.Type(QStringLiteral("s"));
    map = play.OpenMap();
    QCOMPARE(map->shownRoom(), 1);
    QCOMPARE(play.Notes(map)->toPlainText(), QStringLiteral("Statue, cold\nLook behind"));
  }

  void theNotesBoxHoldsFiveHundredCharactersTheGameCanStore() {
    MapGame play;
    MapWindow* map = play.OpenMap();
    QPlainTextEdit* notes = play.Notes(map);
    notes->setFocus();
    notes->setPlainText(QString(498, QLatin1Char('a')));
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QStringLiteral("bc"));
    // 498 characters plus "bc" reach the 500 limit exactly.
    QCOMPARE(notes->toPlainText().size(), 500);
    QTest::keyClick(notes, Qt::Key_D);
    QTest::keyClick(notes, Qt::Key_Return);
    // Both a further letter and Return are refused at the limit.
    QCOMPARE(notes->toPlainText().size(), 500);
    QVERIFY(notes->toPlainText().endsWith(QStringLiteral("bc")));

    notes->setPlainText(QStringLiteral("45 m"));
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QString::fromUtf8("° §"));
    // A letter outside the code page.
    QTest::sendKeyEvent(QTest::Click, notes, Qt::Key_unknown, QString::fromUtf8("ж"), Qt::NoModifier);
    QTest::keyClicks(notes, QStringLiteral(" up"));
    // °, § and ж are all refused, leaving only the two typed spaces between "45 m" and "up".
    QCOMPARE(notes->toPlainText(), QStringLiteral("45 m  up"));
  }

  void everyWayBackKeepsTheEdit_data() {
    QTest::addColumn<QString>("control");
    // A key of zero means a left click on the control; any other value is pressed on the control
    // after focusing it.
    QTest::addColumn<int>("key");
    QTest::newRow("Return to Game") << "lblBack" << 0;
    QTest::newRow("corner") << "Label2" << 0;
    QTest::newRow("Esc in the notes") << "txtNotes" << int(Qt::Key_Escape);
    QTest::newRow("F5 in the notes") << "txtNotes" << int(Qt::Key_F5);
    QTest::newRow("Esc on the map") << "picMap" << int(Qt::Key_Escape);
  }

  void everyWayBackKeepsTheEdit() {
    QFETCH(QString, control);
    QFETCH(int, key);
    MapGame play;
    MapWindow* map = play.OpenMap();
    QPlainTextEdit* notes = play.Notes(map);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("gate"));
    QWidget* target = Find(map, control);
    if (key != 0) {
      target->setFocus();
      QTest::keyClick(target, static_cast<Qt::Key>(key));
    } else {
      QTest::mouseClick(target, Qt::LeftButton);
    }
    QVERIFY(!play.fixture.Window(QStringLiteral("frmMap")));
    QVERIFY(play.game->isEnabled());
    // Each way back stores "gate" as the Garden's note and leaves the game screen as the open
    // window.
    QCOMPARE(play.GameNote(2), std::string("gate"));
    QVERIFY(play.fixture.Window(QStringLiteral("frmGameEnvironment")) == play.game);
  }
};

QTEST_MAIN(MapWindowTest)
#include "desktop_map_test.moc"
