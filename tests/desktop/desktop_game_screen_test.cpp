// The game screen: its layout, turns reaching the transcript, scrolling, the keys, the focus
// keeper and the toolbar.

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "desktop_fixture.h"
#include "widgets/look.h"
#include "windows/load_save_window.h"
#include "saves/save_file.h"
#include "text/text_file.h"
#include "world/engine_codes.h"

using orlimond::desktop::GameScreen;
using orlimond::testing::DesktopFixture;
using orlimond::testing::Find;
using orlimond::testing::PlainTextOf;

namespace {

// The text of transcript box k without the line feed that ends every paragraph.
QString Box(GameScreen& game, int k) {
  // PlainTextOf reads the whole document of the named box, where box 0 is the top transcript line.
  // Only one trailing line feed is chopped, so an empty paragraph comes back as an empty string. A
  // separator box that holds blanks keeps them, which is why some checks call trimmed().
  QString text = PlainTextOf(&game, QStringLiteral("rtbTx(%1)").arg(k));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

// The colour and pixel size of the first character of box k.
std::pair<QColor, int> BoxStyle(GameScreen& game, int k) {
  // The helper expects a box that is not empty. The cursor's character format is that of the
  // character before its position, so position 1 reads the first character; position 0 would read
  // the block's format instead.
  QTextCursor at(Find<QTextEdit>(&game, QStringLiteral("rtbTx(%1)").arg(k))->document());
  at.setPosition(1);
  return {at.charFormat().foreground().color(), at.charFormat().font().pixelSize()};
}

}  // namespace

// Each test builds its own DesktopFixture and starts a new game, so nothing carries over from one
// test to the next. A slot ending in _data supplies the rows for the test slot of the same name,
// and that test runs once per row.
class GameScreenTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a widget's object name with the geometry it must have on the 801 by 601 screen.
  // The transcript panel and the scroll bar overlap: the bar starts at x 752, inside the panel
  // that runs to 769.
  void widgetsSitWhereTheScreenPlacesThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("room panel") << "Label1" << QRect(32, 32, 433, 217);
    QTest::newRow("room description") << "txtRoomDesc" << QRect(40, 40, 417, 201);
    QTest::newRow("room picture") << "imgRoomPicture" << QRect(464, 32, 305, 217);
    QTest::newRow("menu") << "imgMenu" << QRect(472, 256, 39, 27);
    QTest::newRow("inventory") << "imgInv" << QRect(512, 256, 47, 29);
    QTest::newRow("map") << "imgMap" << QRect(568, 256, 32, 27);
    QTest::newRow("save") << "imgSave" << QRect(616, 256, 27, 27);
    QTest::newRow("load") << "imgLoad" << QRect(664, 256, 30, 27);
    QTest::newRow("dictionary") << "imgDictionary" << QRect(704, 256, 41, 25);
    QTest::newRow("prompt") << "lblEnterCommandHere" << QRect(32, 288, 17, 25);
    QTest::newRow("command box") << "txtEnterCommand" << QRect(48, 288, 609, 25);
    QTest::newRow("Enter") << "cmdEnterCommand" << QRect(656, 288, 113, 25);
    QTest::newRow("transcript panel") << "txtResult" << QRect(33, 321, 736, 250);
    QTest::newRow("scroll bar") << "vslResult" << QRect(752, 320, 17, 251);
    QTest::newRow("close corner") << "Label2" << QRect(776, 0, 25, 20);
    // Each top is 18 or 19 pixels below the one before, for example 323 then 341, while each box
    // is 23 high. Neighbouring boxes therefore overlap by four or five pixels.
    const std::array<int, 13> tops{323, 341, 360, 379, 397, 416, 435, 453, 472, 491, 509, 528, 547};
    for (int k = 0; k < 13; ++k) {
      QTest::newRow(qPrintable(QStringLiteral("box %1").arg(k))) << QStringLiteral("rtbTx(%1)").arg(k) << QRect(37, tops[static_cast<size_t>(k)], 727, 23);
    }
  }

  // Each row opens a fresh screen, so the size check is repeated for every widget.
  void widgetsSitWhereTheScreenPlacesThem() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    QCOMPARE(game.size(), QSize(801, 601));
    QWidget* widget = Find(&game, name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
  }

  // selectionStart() + 1 reads the first character of the match, by the same cursor rule as
  // BoxStyle. The highlighted object must be drawn white and bold.
  void theStartingRoomIsDescribedWithHighlights() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    auto* description = Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"));
    QVERIFY(description->toPlainText().startsWith(QStringLiteral("A bright hall.")));
    QTextCursor lamp = description->document()->find(QStringLiteral("a lamp"));
    QVERIFY(!lamp.isNull());
    QTextCursor inside(description->document());
    inside.setPosition(lamp.selectionStart() + 1);
    QCOMPARE(inside.charFormat().foreground().color(), QColor(Qt::white));
    QVERIFY(inside.charFormat().font().bold());
  }

  // These are the two ends of the scale: 21:1 for black on white and 1:1 for a colour on itself.
  // The two other pairs are compared within 0.01 because their ratios are not exact.
  void contrastRatiosOfKnownPairs() {
    using orlimond::desktop::ContrastRatio;
    // QCOMPARE on doubles compares fuzzily, so these exact extremes can be written as plain
    // literals.
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(QColor(0x4A, 0x5A, 0x75), QColor(0x4A, 0x5A, 0x75)), 1.0);
    // The grey commands were drawn in before: well short of 4.5:1 on the panel.
    QVERIFY(qAbs(ContrastRatio(QColor(0x80, 0x80, 0x80), QColor(0x4A, 0x5A, 0x75)) - 1.77) < 0.01);
    QVERIFY(qAbs(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
  }

  // Both rows must leave the same transcript and the same log, whether the line goes in through
  // the Return key or the Enter button.
  void aTypedCommandReachesTheTranscript_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Enter key") << false;
    QTest::newRow("Enter button") << true;
  }

  // One turn fills three lines from the top: the command in box 0, the reply in box 1, and a
  // separator in box 2. Nothing appears below them. The command is drawn at 15 pixels and the
  // reply at 17.
  void aTypedCommandReachesTheTranscript() {
    QFETCH(bool, byButton);
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    auto* command = Find<QLineEdit>(&game, QStringLiteral("txtEnterCommand"));
    QTest::keyClicks(command, QStringLiteral("take lamp"));
    if (byButton) {
      QTest::mouseClick(Find(&game, QStringLiteral("cmdEnterCommand")), Qt::LeftButton);
    } else {
      QTest::keyClick(command, Qt::Key_Return);
    }
    QCOMPARE(Box(game, 0), QStringLiteral("take lamp"));
    QCOMPARE(Box(game, 1), QStringLiteral("Okay, I take the lamp. "));
    // Box 2 may hold blanks, so it is trimmed first. Box 3 must be truly empty.
    QCOMPARE(Box(game, 2).trimmed(), QString());
    QCOMPARE(Box(game, 3), QString());
    QCOMPARE(BoxStyle(game, 0).second, 15);
    QCOMPARE(BoxStyle(game, 1), std::make_pair(QColor(0xC9, 0xDD, 0xFE), 17));
    // The typed command reads as clearly as the reply on the transcript's background.
    const QColor back = Find<QTextEdit>(&game, QStringLiteral("txtResult"))->palette().color(QPalette::Base);
    for (int k : {0, 1}) {
      const double ratio = orlimond::desktop::ContrastRatio(BoxStyle(game, k).first, back);
      QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("box %1: %2:1").arg(k).arg(ratio)));
    }
    // A successful turn clears the command box and takes the lamp out of the room description.
    QCOMPARE(command->text(), QString());
    QVERIFY(!Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"))->toPlainText().contains(QStringLiteral("a lamp")));
    // One press, one turn.
    const auto log = orlimond::text::ReadLines(fixture.folder().Path("Orlimond/data/log.txt"));
    // Comparing against an engaged optional makes a missing log fail as well. Exactly two lines
    // show that Return or the button submitted the line only once.
    QCOMPARE(log, std::make_optional(std::vector<std::string>{"take lamp", "-----------Okay, I take the lamp. "}));
  }

  // Every line is cut to what the box shows left of the scroll bar, nothing is lost on the
  // way, and no line starts with a blank.
  void transcriptLinesFitLeftOfTheScrollBar() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    // Four inventory turns make the transcript longer than the thirteen boxes, so the scroll bar
    // must show.
    for (int i = 0; i < 4; ++i) fixture.Type(QStringLiteral("i"));
    // The 70 W's form one word wider than any box, which forces a cut between letters. The !i and
    // i! pairs do not appear as text, which is why they are stripped before the comparison below.
    const std::string reply = "The panel says 'VOICE ACCEPTED. WELCOME, COLONEL.' With a deep rumble the wall of the "
                              "hangar slides aside and !ia long grey shape with WWWWWWW on its wingsi! waits in the dark. " +
                              std::string(70, 'W') + " and the end.";
    // The reply is swapped in the game state directly, and the next typed turn redraws the
    // transcript with it.
    game.game().state().history[0].reply = reply;
    const QString typed = QStringLiteral("look at the long grey shape with the big white letters on both of its wings "
                                         "over there by the old hangar door please");
    fixture.Type(typed);  // the command itself is wider than a line too
    auto* scroll = Find<QScrollBar>(&game, QStringLiteral("vslResult"));
    QVERIFY(scroll->isVisible());
    QStringList shown;
    for (int first = 0; first <= scroll->maximum(); ++first) {
      scroll->setValue(first);
      for (int k = 0; k < (first == scroll->maximum() ? 13 : 1); ++k) {
        auto* box = Find<QTextEdit>(&game, QStringLiteral("rtbTx(%1)").arg(k));
        // This is the right edge of the laid-out text in screen coordinates. A box starts at x 37
        // and is 727 wide, so the box reaches 764, past the bar at 752; only the text has to stop
        // short of the bar.
        const double right = box->x() + box->document()->documentMargin() + box->document()->idealWidth();
        QVERIFY2(right <= scroll->x(), qPrintable(QStringLiteral("line %1 ends at %2: %3").arg(first + k).arg(right).arg(Box(game, k))));
        // A bottom within the box height (23) means the line did not wrap to a second row inside
        // its box.
        const QRectF text = box->document()->documentLayout()->blockBoundingRect(box->document()->firstBlock());
        QVERIFY2(text.bottom() <= box->height(), qPrintable(QStringLiteral("%1 high: %2").arg(text.bottom()).arg(Box(game, k))));
        shown << Box(game, k);
      }
    }
    // A line may start with a blank only when it is entirely blank, as separators are.
    for (const QString& line : shown) QVERIFY2(!line.startsWith(QLatin1Char(' ')) || line.trimmed().isEmpty(), qPrintable(line));
    const QString all = shown.join(QLatin1Char(' '));
    // Joining with single blanks undoes cuts made at blanks, so the full typed command must appear
    // unbroken.
    QVERIFY2(all.contains(typed), qPrintable(all));
    // The word too wide for a line is cut between letters: compare without the blanks.
    QString plain = QString::fromStdString(reply);
    // Cutting the long word inserts a blank inside it once the lines are joined. Removing every
    // blank from both sides compares letters only.
    plain.remove(QStringLiteral("!i")).remove(QStringLiteral("i!")).remove(QLatin1Char(' '));
    QVERIFY2(QString(all).remove(QLatin1Char(' ')).contains(plain), qPrintable(all));
  }

  // Each of the first three turns takes three lines, nine in all, which fits the thirteen boxes,
  // so no bar shows.
  void theTranscriptScrolls() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    auto* scroll = Find<QScrollBar>(&game, QStringLiteral("vslResult"));
    for (const char* line : {"take lamp", "drop lamp", "take lamp"}) fixture.Type(QString::fromLatin1(line));
    QVERIFY(!scroll->isVisible());  // nine lines
    for (const char* line : {"drop lamp", "i"}) fixture.Type(QString::fromLatin1(line));
    // Fifteen lines: the newest turn on top, two more lines below the boxes.
    QVERIFY(scroll->isVisible());
    // Two more turns bring the total to fifteen lines. The maximum is 15 − 13 = 2 and the page
    // step is 12.
    QCOMPARE(scroll->minimum(), 0);
    QCOMPARE(scroll->maximum(), 2);
    QCOMPARE(scroll->pageStep(), 12);
    QCOMPARE(Box(game, 0), QStringLiteral("i"));

    scroll->setValue(2);
    QCOMPARE(Box(game, 0).trimmed(), QString());  // the separator after "i"'s reply
    QCOMPARE(Box(game, 1), QStringLiteral("drop lamp"));
    QCOMPARE(Box(game, 10), QStringLiteral("take lamp"));
    QCOMPARE(Box(game, 11), QStringLiteral("Okay, I take the lamp. "));

    // An angleDelta y of +120 is one notch upward. Sent to the viewport of box 4, it moves the
    // transcript three lines up, which stops at 0.
    QWheelEvent up({10, 10}, {10, 10}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Find<QTextEdit>(&game, QStringLiteral("rtbTx(4)"))->viewport(), &up);
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(Box(game, 0), QStringLiteral("i"));

    // After any new turn the scroll value returns to 0, with the newest command on top.
    scroll->setValue(1);
    fixture.Type(QStringLiteral("drop lamp"));
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(Box(game, 0), QStringLiteral("drop lamp"));
  }

  void smallWheelStepsAddUpToWholeNotches() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    auto* scroll = Find<QScrollBar>(&game, QStringLiteral("vslResult"));
    for (const char* line : {"take lamp", "drop lamp", "take lamp", "drop lamp", "i"}) fixture.Type(QString::fromLatin1(line));
    QCOMPARE(scroll->maximum(), 2);
    QWidget* box = Find<QTextEdit>(&game, QStringLiteral("rtbTx(4)"))->viewport();
    // angleDelta is counted in eighths of a degree, and 120 is one notch. A negative y turns the
    // wheel downward.
    auto turnDown = [box](int eighths) {
      QWheelEvent down({10, 10}, {10, 10}, {}, {0, -eighths}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(box, &down);
    };
    turnDown(40);
    turnDown(40);
    // Two steps of 40 add up to 80, short of a notch, so the value does not move yet.
    QCOMPARE(scroll->value(), 0);
    turnDown(40);  // a whole notch: three lines, as far as the transcript goes
    QCOMPARE(scroll->value(), 2);
    QCOMPARE(Box(game, 1), QStringLiteral("drop lamp"));
  }

  // Each row gives the key, the opened window's object name, a label in it with its caption,
  // whether the game screen is disabled meanwhile, and whether a quick save file is written.
  void functionKeysAndEscHandOverToTheirWindows_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("disables");
    QTest::addColumn<bool>("quickSave");
    QTest::newRow("F1 menu") << int(Qt::Key_F1) << "frmMenu" << "lblResume" << "Resume" << true << true;
    QTest::newRow("F5 map") << int(Qt::Key_F5) << "frmMap" << "lblBack" << "Return to Game" << false << true;
    QTest::newRow("F9 save") << int(Qt::Key_F9) << "frmLoadSave" << "lblCaption" << "Save the Game" << true << true;
    QTest::newRow("F10 load") << int(Qt::Key_F10) << "frmLoadSave" << "lblCaption" << "Load a Saved Game" << true << true;
    QTest::newRow("Esc quit") << int(Qt::Key_Escape) << "frmQuit" << "lblYes" << "YES" << true << false;
    QTest::newRow("F4 tips") << int(Qt::Key_F4) << "frmTips" << "Label4" << "Back to Game" << true << false;
  }

  void functionKeysAndEscHandOverToTheirWindows() {
    QFETCH(int, key);
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(bool, disables);
    QFETCH(bool, quickSave);
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    fixture.Type(QStringLiteral("take lamp"));
    auto* command = Find<QLineEdit>(&game, QStringLiteral("txtEnterCommand"));
    // "half" is typed but never submitted. It must survive the key press unchanged, which shows
    // the keys neither type nor submit anything.
    QTest::keyClicks(command, QStringLiteral("half"));
    QTest::keyClick(command, static_cast<Qt::Key>(key));

    QWidget* opened = fixture.Window(window);
    QVERIFY(opened);
    QCOMPARE(Find<QLabel>(opened, label)->text(), caption);
    QCOMPARE(game.isEnabled(), !disables);
    const auto saved = orlimond::text::ReadLines(fixture.folder().Path("Orlimond/data/quicksave.dat"));
    QCOMPARE(saved.has_value(), quickSave);
    // A written quick save must end with its "!end" line.
    if (quickSave) QVERIFY(saved->back() == "!end");
    QCOMPARE(command->text(), QStringLiteral("half"));  // the keys type nothing
    // Only the one "take lamp" turn counts; the key press itself adds no turn.
    QCOMPARE(game.game().state().turns, 1);
  }

  // The windows work on the game in memory: a quick save that cannot be written keeps none
  // shut, and a save into a slot still holds the game.
  void aQuickSaveThatCannotBeWrittenKeepsNoWindowShut_data() {
    // These are the four ways to reach a save: clicking the save image, pressing F9, pressing F1
    // for the menu, or typing "save".
    QTest::addColumn<QString>("how");
    QTest::newRow("save image") << "imgSave";
    QTest::newRow("F9") << "F9";
    QTest::newRow("F1") << "F1";
    QTest::newRow("typed save") << "save";
  }

  void aQuickSaveThatCannotBeWrittenKeepsNoWindowShut() {
    QFETCH(QString, how);
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    fixture.Type(QStringLiteral("take lamp"));
    // A folder where the quick save belongs: the file cannot be written.
    std::filesystem::create_directories(fixture.folder().Path("Orlimond/data/quicksave.dat"));
    if (how == QStringLiteral("imgSave")) {
      QTest::mouseClick(Find(&game, how), Qt::LeftButton);
    } else if (how.startsWith(QLatin1Char('F'))) {
      QTest::keyClick(fixture.CommandBox(), how == QStringLiteral("F9") ? Qt::Key_F9 : Qt::Key_F1);
    } else {
      fixture.Type(how);
    }
    QVERIFY(fixture.shell().dialog());
    QVERIFY(fixture.fatal.isEmpty());
    // Only when the opened dialog is the load and save window is a slot save tried. Slot 1 must
    // then hold exactly the bytes composed from the game state in memory.
    if (auto* save = qobject_cast<orlimond::desktop::LoadSaveWindow*>(fixture.shell().dialog())) {
      save->ChooseSlot(1);
      save->Act();
      QCOMPARE(save->modeText(), QStringLiteral("Game Saved Successfully!"));
      const auto lines = orlimond::saves::ComposeSaveFile(orlimond::saves::CaptureSaveData(game.game().state()));
      QCOMPARE(fixture.folder().ReadBytes("Orlimond/saved/saved1.sav"), orlimond::text::JoinLines(lines));
    }
  }

  void aDisabledScreenKeepsThePictureInColour() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    QWidget* picture = Find(&game, QStringLiteral("imgRoomPicture"));
    // The picture is grabbed before the screen is disabled and compared pixel by pixel afterwards.
    // Equal images mean disabling does not grey the picture.
    const QImage enabled = picture->grab().toImage();
    game.setEnabled(false);
    QCOMPARE(picture->grab().toImage(), enabled);
  }

  void theTranscriptShowsItsTopAfterEveryTurn() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    auto* scroll = Find<QScrollBar>(&game, QStringLiteral("vslResult"));
    // Twenty turns alike fill the history: one more leaves the lines as they were.
    for (int i = 0; i < 21; ++i) fixture.Type(QStringLiteral("xyzzy"));
    QVERIFY(scroll->isVisible());
    // The lines do not change with the extra turn, yet the scroll must still go back to 0. The
    // reset therefore follows every turn, not only a change of text.
    scroll->setValue(3);
    fixture.Type(QStringLiteral("xyzzy"));
    QCOMPARE(scroll->value(), 0);
  }

  void theGameScreenAnswersWhetherTheVictoryIsShown() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    // The screen is checked through its Host interface. The answer follows the store flag lblOpWin
    // and turns true once the flag is "EndScreen".
    const orlimond::world::Host& host = game;
    QVERIFY(!host.VictoryScreenShown());
    fixture.store().flags.lblOpWin = "EndScreen";
    QVERIFY(host.VictoryScreenShown());
  }

  void ctrlZAndTypedUndoTakeTurnsBack_data() {
    QTest::addColumn<bool>("typed");
    QTest::newRow("Ctrl+Z") << false;
    QTest::newRow("/undo") << true;
  }

  // Each undo says in the command box which command went, or that there was none.
  void ctrlZAndTypedUndoTakeTurnsBack() {
    QFETCH(bool, typed);
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    const auto& state = game.game().state();
    // Each undo returns the command box's placeholder, which is where the outcome is reported. The
    // typed form " /UNDO " carries blanks and capitals, so it must be matched trimmed and without
    // regard to case.
    const auto undo = [&] {
      if (typed) {
        fixture.Type(QStringLiteral(" /UNDO "));
      } else {
        QTest::keyClick(fixture.CommandBox(), Qt::Key_Z, Qt::ControlModifier);
      }
      return fixture.CommandBox()->placeholderText();
    };
    // With no turn yet taken, undo only reports that there is nothing to take back, and turns
    // stays 0.
    QCOMPARE(undo(), QStringLiteral("There is no turn to take back."));
    QCOMPARE(state.turns, 0);
    fixture.Type(QStringLiteral("take lamp"));
    QCOMPARE(fixture.CommandBox()->placeholderText(), QString());  // a turn clears what was said
    fixture.Type(QStringLiteral("n"));
    QCOMPARE(state.currentRoom, 2);
    // The slot file's bytes are kept so it can be shown later that undo never writes slot 1.
    const auto saved = fixture.folder().ReadBytes("Orlimond/saved/saved1.sav");

    // Taken-back commands are quoted with curly quotation marks. The earlier "take lamp" turn is
    // back on top of the transcript.
    QCOMPARE(undo(), QStringLiteral("Taken back: \u201Cn\u201D"));
    QCOMPARE(state.currentRoom, 1);
    QCOMPARE(state.turns, 1);
    QCOMPARE(Box(game, 0), QStringLiteral("take lamp"));
    QVERIFY(PlainTextOf(&game, QStringLiteral("txtRoomDesc")).contains(QStringLiteral("hall")));
    QCOMPARE(undo(), QStringLiteral("Taken back: \u201Ctake lamp\u201D"));
    QCOMPARE(state.turns, 0);
    QCOMPARE(state.items[10].location, 1);
    // With both turns gone, the transcript is empty again.
    QCOMPARE(Box(game, 0), QString());
    QCOMPARE(undo(), QStringLiteral("There is no turn to take back."));
    QCOMPARE(state.turns, 0);
    QCOMPARE(fixture.folder().ReadBytes("Orlimond/saved/saved1.sav"), saved);
    // A line of two sentences is one turn: both commands go back together.
    fixture.Type(QStringLiteral("take lamp and n"));
    // "take lamp and n" is one turn of two commands. One undo removes both, listed in order and
    // separated by a comma.
    QCOMPARE(undo(), QStringLiteral("Taken back: \u201Ctake lamp\u201D, \u201Cn\u201D"));
    QCOMPARE(state.currentRoom, 1);
    // No undo was a turn of the game.
    const auto log = orlimond::text::ReadLines(fixture.folder().Path("Orlimond/data/log.txt"));
    // The log must exist and no line may contain "undo", so neither form of undo was handed to the
    // game as a command.
    QVERIFY(log && std::none_of(log->begin(), log->end(), [](const std::string& line) { return line.find("undo") != std::string::npos; }));
  }

  void otherSlashAndQuestionLinesAreAnsweredWithoutATurn() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    const std::pair<const char*, const char*> cases[] = {
        {"?", "Type the word after the question mark: ?lamp"},
        {"/help", "?WORD looks up, /say (F2), /review (F3), /undo (Ctrl+Z)."},
    };
    // A bare "?" and "/help" are each answered in the placeholder. The command box is cleared, no
    // turn is counted, and the transcript stays empty.
    for (const auto& [line, said] : cases) {
      fixture.Type(QString::fromLatin1(line));
      QCOMPARE(fixture.CommandBox()->placeholderText(), QString::fromLatin1(said));
      QCOMPARE(fixture.CommandBox()->text(), QString());
    }
    QCOMPARE(game.game().state().turns, 0);
    QCOMPARE(Box(game, 0), QString());
  }

  void theScreenNamesTheRoom() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    auto* name = Find<QLabel>(&game, QStringLiteral("lblRoomName"));
    QVERIFY(name->isVisible());
    // The room name follows a move and also follows the undo of that move.
    QCOMPARE(name->text(), QStringLiteral("Hall"));
    fixture.Type(QStringLiteral("n"));
    QCOMPARE(name->text(), QStringLiteral("Garden"));
    QTest::keyClick(fixture.CommandBox(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("Hall"));
  }

  void upAndDownRecallTheTypedLines() {
    DesktopFixture fixture;
    fixture.StartNewGame();
    QLineEdit* command = fixture.CommandBox();
    // The two identical "xyzzy" lines in a row are recalled only once, as the steps below show.
    for (const char* line : {"take lamp", "xyzzy", "xyzzy", "drop lamp"}) fixture.Type(QString::fromLatin1(line));
    QCOMPARE(command->text(), QString());
    // Up walks back from the newest line and stays on the oldest; Up again still gives "take
    // lamp". Down walks forward to an empty box and stays empty.
    const std::vector<std::pair<Qt::Key, const char*>> steps{
        {Qt::Key_Up, "drop lamp"}, {Qt::Key_Up, "xyzzy"}, {Qt::Key_Up, "take lamp"}, {Qt::Key_Up, "take lamp"},
        {Qt::Key_Down, "xyzzy"},   {Qt::Key_Down, "drop lamp"}, {Qt::Key_Down, ""},     {Qt::Key_Down, ""}};
    for (const auto& [key, expected] : steps) {
      QTest::keyClick(command, key);
      QCOMPARE(command->text(), QString::fromLatin1(expected));
    }
    // Only the last fifty lines are kept.
    for (int i = 0; i < 55; ++i) fixture.Type(QStringLiteral("x%1").arg(i));
    for (int i = 0; i < 60; ++i) QTest::keyClick(command, Qt::Key_Up);
    QCOMPARE(command->text(), QStringLiteral("x5"));
  }

  void f12DoesNothing() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    // F12 must open no dialog and leave the screen enabled.
    QTest::keyClick(Find(&game, QStringLiteral("txtEnterCommand")), Qt::Key_F12);
    QVERIFY(!fixture.shell().dialog());
    QVERIFY(game.isEnabled());
  }

  void typedWindowCommandsOpenTheirWindowAfterTheTurn() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    // Typing "map" is a real turn: the transcript shows it and a quick save is written. Only then
    // does the map open, and the screen stays enabled. The "Return to Game" label closes the map.
    fixture.Type(QStringLiteral("map"));
    QVERIFY(fixture.Window(QStringLiteral("frmMap")));
    QVERIFY(game.isEnabled());
    QVERIFY(std::filesystem::exists(fixture.folder().Path("Orlimond/data/quicksave.dat")));
    QCOMPARE(Box(game, 0), QStringLiteral("map"));

    QTest::mouseClick(Find(fixture.Window(QStringLiteral("frmMap")), QStringLiteral("lblBack")), Qt::LeftButton);
    QVERIFY(!fixture.Window(QStringLiteral("frmMap")));
    QVERIFY(game.isEnabled());
  }

  void theCloseCornerAsksToQuitWithoutDisabling() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    // Unlike the Esc row above, the close corner opens the quit window and leaves the game screen
    // enabled.
    QTest::mouseClick(Find(&game, QStringLiteral("Label2")), Qt::LeftButton);
    QVERIFY(fixture.Window(QStringLiteral("frmQuit")));
    QVERIFY(game.isEnabled());
  }

  void theFocusKeeperLeavesRoomOneAlone() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    auto* command = Find<QLineEdit>(&game, QStringLiteral("txtEnterCommand"));
    auto* enter = Find<QPushButton>(&game, QStringLiteral("cmdEnterCommand"));
    // Timer1 is the focus keeper and runs from the start of the game.
    QVERIFY(Find<QTimer>(&game, QStringLiteral("Timer1"))->isActive());

    enter->setFocus();
    // The 60 ms wait lets the keeper fire. In room 1 it must not take the focus away from the
    // Enter button.
    QTest::qWait(60);
    QVERIFY(enter->hasFocus());  // room 1: the command box does not take the focus

    fixture.Type(QStringLiteral("n"));
    QCOMPARE(game.game().state().currentRoom, 2);
    enter->setFocus();
    // After moving to room 2, the keeper pulls the focus back to the command box. QTRY_VERIFY
    // polls until this happens or it times out.
    QTRY_VERIFY(command->hasFocus());
  }

  void movingTheMouseOverTheTextStopsTheFocusKeeper() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    fixture.Type(QStringLiteral("n"));
    auto* keeper = Find<QTimer>(&game, QStringLiteral("Timer1"));
    QWidget* box = Find<QTextEdit>(&game, QStringLiteral("rtbTx(1)"))->viewport();

    // The first move only records the mouse position, and a second move to the same point changes
    // nothing. Only a move to a different point stops the keeper.
    QTest::mouseMove(box, {20, 8});
    QVERIFY(keeper->isActive());  // the first position is only remembered
    QTest::mouseMove(box, {20, 8});
    QVERIFY(keeper->isActive());
    QTest::mouseMove(box, {60, 9});
    QVERIFY(!keeper->isActive());

    auto* description = Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"));
    description->setFocus();
    QTest::qWait(40);
    // With the keeper stopped, the description can keep the focus, so its text can be selected.
    QVERIFY(description->hasFocus());  // text can be selected

    fixture.Type(QStringLiteral("s"));
    // The next turn starts the keeper again.
    QVERIFY(keeper->isActive());
  }

  void selectingTextLooksItUp() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    QSignalSpy lookUp(&game, &GameScreen::lookUp);
    auto* description = Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"));
    // Setting a cursor whose selection covers "statue" counts as a selection. It must emit lookUp
    // with that word as its first argument.
    description->setTextCursor(description->document()->find(QStringLiteral("statue")));
    QVERIFY(!lookUp.isEmpty());
    QCOMPARE(lookUp.last().at(0).toString(), QStringLiteral("statue"));

    QSignalSpy dictionary(&game, &GameScreen::dictionaryChosen);
    QTest::mouseClick(Find(&game, QStringLiteral("imgDictionary")), Qt::LeftButton);
    // Clicking the dictionary image emits dictionaryChosen exactly once.
    QCOMPARE(dictionary.size(), 1);
  }

  void theInventoryImageRecordsATurnWithoutRules() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    fixture.Type(QStringLiteral("take lamp"));
    const auto& state = game.game().state();
    // The location of kCommandCounterItem is read as a number, to show later that the inventory
    // image leaves it untouched.
    const int counter = state.items[orlimond::world::kCommandCounterItem].location;
    const QString description = PlainTextOf(&game, QStringLiteral("txtRoomDesc"));
    auto* keeper = Find<QTimer>(&game, QStringLiteral("Timer1"));
    // The keeper is stopped first, to show that the inventory click restarts it.
    keeper->stop();

    QTest::mouseClick(Find(&game, QStringLiteral("imgInv")), Qt::LeftButton);
    QCOMPARE(Box(game, 0), QStringLiteral("inventory"));
    QVERIFY(Box(game, 1).contains(QStringLiteral("a lamp")));
    // The inventory turn adds three lines on top, so the earlier "take lamp" drops to box 3. turns
    // rises to 2, while the counter item and the room description stay as they were.
    QCOMPARE(Box(game, 3), QStringLiteral("take lamp"));
    QCOMPARE(state.turns, 2);
    QCOMPARE(state.items[orlimond::world::kCommandCounterItem].location, counter);
    QCOMPARE(PlainTextOf(&game, QStringLiteral("txtRoomDesc")), description);
    QVERIFY(keeper->isActive());
  }

  void theAfterLoadTimerTypesRefreshOnce() {
    DesktopFixture fixture;
    GameScreen& game = fixture.StartNewGame();
    fixture.Type(QStringLiteral("take lamp"));
    fixture.store().flags.lblLoaded = "yes";
    // With lblLoaded set to "yes", the after-load timer must fire once and then stop. It sets the
    // flag back to "no" and leaves "refresh" as the last line of the log.
    game.StartAfterLoadTimer();
    auto* timer = Find<QTimer>(&game, QStringLiteral("tmrAfterload"));
    QTRY_VERIFY(!timer->isActive());
    QCOMPARE(fixture.store().flags.lblLoaded, std::string("no"));
    const auto log = orlimond::text::ReadLines(fixture.folder().Path("Orlimond/data/log.txt"));
    QVERIFY(log && !log->empty());
    QCOMPARE(QString::fromStdString(log->back()), QStringLiteral("refresh"));
    // "refresh" is the silent code in this world: nothing is recorded.
    QCOMPARE(game.game().state().turns, 1);
    // The output box has the focus, at its start.
    auto* result = Find<QTextEdit>(&game, QStringLiteral("txtResult"));
    QVERIFY(result->hasFocus());
    // The output panel takes the focus with its cursor at position 0, the start of the text.
    QCOMPARE(result->textCursor().position(), 0);
  }
};

// QTEST_MAIN creates the application and runs every private slot as a test. The moc include
// supplies the Q_OBJECT code for this class, which is declared in a .cpp file.
QTEST_MAIN(GameScreenTest)
#include "desktop_game_screen_test.moc"
