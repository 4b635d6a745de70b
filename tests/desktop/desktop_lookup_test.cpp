// Looking words up where they stand: a double-click or the context menu on a text area opens
// the built-in dictionary on the word, or hands it to Verbant when Verbant's setting is there;
// the dictionary image and menu entry; the reading pace.

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "desktop_fixture.h"
#include "windows/dictionary_window.h"
#include "speech/speech.h"

using orlimond::testing::Click;
using orlimond::testing::DesktopFixture;
using orlimond::testing::Find;

namespace {

// English records of seven lines: headword, grammar note, translation, definition, picture, sound, unread.
void WriteDictionary(const DesktopFixture& fixture) {
  const auto& folder = fixture.folder();
  folder.Write("Dictionary/Eng/s.dat", {"stand", "", "stát", "be upright on the feet", "-", "", "",  //
                                        "statue", "", "socha", "a figure carved in stone", "-", "", ""});
  folder.Write("Dictionary/Eng/b.dat", {"bright", "", "jasný", "full of light", "-", "", ""});
  folder.Write("Dictionary/Eng/m.dat", {"missile", "", "střela", "a weapon that flies", "-", "", ""});
  folder.WriteBytes("Dictionary/irreg.dat", "");
  folder.WriteBytes("Dictionary/irregverbs.dat", "");
}

// The middle of the first place the word stands in the area, in the viewport's coordinates.
QPoint PointOf(QTextEdit* area, const QString& word) {
  QTextCursor cursor = area->document()->find(word);
  // Moving two characters past the start of the match puts the point inside any word of three or
  // more letters. For a two-letter word it lands right at the word's end, so a click or menu there
  // picks that word and not the space before it.
  cursor.setPosition(cursor.selectionStart() + 2);
  // cursorRect is in viewport coordinates, so its centre can be sent straight to the viewport as a
  // mouse or menu position.
  return area->cursorRect(cursor).center();
}

QString Headword(DesktopFixture& fixture) {
  QWidget* window = fixture.shell().dialog();
  // A marker string is returned instead of a headword when no dialog is open or the open one is
  // not the dictionary. QTRY_COMPARE then keeps retrying and reports what it saw, rather than
  // dereferencing a missing window.
  if (!window || window->objectName() != QStringLiteral("frmDictionary")) return QStringLiteral("<no dictionary>");
  return window->findChild<QLabel*>(QStringLiteral("lblEng"))->text();
}

QMenu* OpenMenu(QTextEdit* area, QPoint point) {
  qDeleteAll(area->findChildren<QMenu*>());  // menus closed before, not yet deleted
  // The event carries both the viewport-local point and its global position, as a real right-click
  // would.
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, area->viewport()->mapToGlobal(point));
  QApplication::sendEvent(area->viewport(), &event);
  // Because older menus were deleted first, this finds only the menu the event just built; it is
  // null when the area offers no menu there.
  return area->findChild<QMenu*>(QStringLiteral("mnuLookUp"));
}

}  // namespace

class LookupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid());
    // QSettings' user scope and XDG_CONFIG_HOME both point into the temporary folder. Every
    // setting this run writes or reads, Verbant's included, lives there for the whole run.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }

  // Each test starts without Verbant.conf, so only a test that writes the Verbant setting itself
  // sees it.
  void init() { QFile::remove(config_.filePath(QStringLiteral("Verbant.conf"))); }

  void aDoubleClickedWordOpensTheDictionaryAndClosingItReturnsToTheCommandBox() {
    DesktopFixture fixture;
    WriteDictionary(fixture);
    auto& game = fixture.StartNewGame();
    auto* description = Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"));
    QVERIFY(description->toPlainText().contains(QStringLiteral("stands")));

    // "stands" is reduced to its dictionary form, as a typed search is.
    QTest::mouseDClick(description->viewport(), Qt::LeftButton, {}, PointOf(description, QStringLiteral("stands")));
    // The lookup completes after the event is handled, so the headword is polled rather than read
    // at once.
    QTRY_COMPARE(Headword(fixture), QStringLiteral("stand"));
    // The game screen is disabled while the dictionary is open.
    QVERIFY(!game.isEnabled());

    QTest::keyClick(fixture.shell().dialog(), Qt::Key_Escape);
    QTRY_VERIFY(!fixture.shell().dialog());
    QVERIFY(game.isEnabled());
    // Closing with Escape re-enables the game and gives focus back to the command box.
    QTRY_VERIFY(fixture.CommandBox()->hasFocus());

    // A transcript line too.
    fixture.Type(QStringLiteral("x statue"));
    auto* line = Find<QTextEdit>(&game, QStringLiteral("rtbTx(0)"));
    // The reply to "x statue" has to contain the word before it can be double-clicked in that
    // area.
    QVERIFY(line->toPlainText().contains(QStringLiteral("statue")));
    QTest::mouseDClick(line->viewport(), Qt::LeftButton, {}, PointOf(line, QStringLiteral("statue")));
    QTRY_COMPARE(Headword(fixture), QStringLiteral("statue"));
  }

  // A word of the game's text shows the story's sense first and says so; typed into the window,
  // the same word keeps the dictionary's order.
  void aDoubleClickedWordShowsTheStorysSense() {
    DesktopFixture fixture;
    WriteDictionary(fixture);
    // Two senses of "stand" are written, noun first. Plain dictionary order would therefore show
    // "stojan".
    fixture.folder().Write("Dictionary/Eng/s.dat", {"stand", "n.", "stojan", "a support", "-", "", "",  //
                                                    "stand", "v.", "stát", "be upright on the feet", "-", "", ""});
    // The glossary names the verb sense, which is what moves "stát" ahead when the word comes from
    // the game's text.
    fixture.folder().Write("Orlimond/data/glossary.txt", {"stand | v. | stát"});
    auto& game = fixture.StartNewGame();
    auto* description = Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"));
    QTest::mouseDClick(description->viewport(), Qt::LeftButton, {}, PointOf(description, QStringLiteral("stands")));
    // The headword carries the "(in the story)" suffix when the glossary's sense leads.
    QTRY_COMPARE(Headword(fixture), QStringLiteral("stand (in the story)"));
    auto* window = qobject_cast<orlimond::desktop::DictionaryWindow*>(fixture.shell().dialog());
    QVERIFY(window);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblCze"))->text(), QStringLiteral("stát"));

    window->findChild<QLineEdit*>(QStringLiteral("text1"))->setText(QStringLiteral("stand"));
    // A search run from the window's own text box ignores the glossary and shows the noun first,
    // as the file orders it.
    window->RunSearch();
    QCOMPARE(Headword(fixture), QStringLiteral("stand"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblCze"))->text(), QStringLiteral("stojan"));
  }

  void theContextMenuLooksUpHearsAndReadsAloud() {
    DesktopFixture fixture;
    WriteDictionary(fixture);
    auto& game = fixture.StartNewGame();
    auto* description = Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"));
    QMenu* menu = OpenMenu(description, PointOf(description, QStringLiteral("statue")));
    QVERIFY(menu);
    QStringList entries;
    for (QAction* action : menu->actions()) entries << action->text();
    // Four entries in this order: look up and hear the word under the pointer, then the two
    // reading commands with their F2 and Shift+F2 shortcuts.
    QCOMPARE(entries, (QStringList{QStringLiteral("Look up \u201Cstatue\u201D"), QStringLiteral("Hear \u201Cstatue\u201D"),
                                   QStringLiteral("Read aloud\tF2"), QStringLiteral("Read slowly\tShift+F2")}));
    menu->findChild<QAction*>(QStringLiteral("actLookUp"))->trigger();
    // Triggering the action and then closing the menu mimics choosing the entry; the dictionary
    // appears afterwards, hence the polling below.
    menu->close();
    QTRY_COMPARE(Headword(fixture), QStringLiteral("statue"));

    // Over a blank only reading aloud is offered.
    QTest::keyClick(fixture.shell().dialog(), Qt::Key_Escape);
    QTRY_VERIFY(!fixture.shell().dialog());
    // A point four pixels in from the viewport's bottom-right corner is taken as blank space past
    // the text.
    menu = OpenMenu(description, {description->viewport()->width() - 4, description->viewport()->height() - 4});
    QVERIFY(menu);
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("actLookUp")));
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("actReadAloud")));
    menu->close();
  }

  // A selection counts only where the pointer is on it and it holds a word.
  void theContextMenuOffersTheWordUnderThePointerNotAnOldSelection() {
    DesktopFixture fixture;
    auto& game = fixture.StartNewGame();
    auto* description = Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"));
    const auto select = [description](const QString& text) {
      // find returns a cursor spanning the first match, and setting it makes that match the area's
      // selection.
      description->setTextCursor(description->document()->find(text));
    };
    // Yields the look-up entry's text at the point, or "<nothing>" when there is no menu or no
    // look-up entry.
    const auto offered = [description](QPoint point) {
      QMenu* menu = OpenMenu(description, point);
      QAction* lookUp = menu ? menu->findChild<QAction*>(QStringLiteral("actLookUp")) : nullptr;
      const QString text = lookUp ? lookUp->text() : QStringLiteral("<nothing>");
      if (menu) menu->close();
      return text;
    };
    // A selection holding only a full stop has no word, so the word under the pointer is offered.
    select(QStringLiteral("."));
    QCOMPARE(offered(PointOf(description, QStringLiteral("statue"))), QStringLiteral("Look up \u201Cstatue\u201D"));
    select(QStringLiteral("bright hall"));
    // "statue" lies outside the "bright hall" selection, so the selection is ignored there.
    QCOMPARE(offered(PointOf(description, QStringLiteral("statue"))), QStringLiteral("Look up \u201Cstatue\u201D"));
    // "hall" lies inside the selection, so the whole selected text is offered.
    QCOMPARE(offered(PointOf(description, QStringLiteral("hall"))), QStringLiteral("Look up \u201Cbright hall\u201D"));
  }

  // "?WORD" typed in the command box looks the word up as the terminal game does, here in the
  // dictionary window; a Czech word gets its Czech-English entry.
  void aQuestionMarkLineLooksTheWordUp() {
    DesktopFixture fixture;
    WriteDictionary(fixture);
    // The Czech folder gives "socha" a Czech-English entry for the second lookup.
    fixture.folder().Write("Dictionary/Cze/s.dat", {"socha", "statue", "", ""});
    auto& game = fixture.StartNewGame();
    fixture.Type(QStringLiteral("?statue"));
    QTRY_COMPARE(Headword(fixture), QStringLiteral("statue"));
    // Looking a word up costs no turn.
    QCOMPARE(game.game().state().turns, 0);
    QTest::keyClick(fixture.shell().dialog(), Qt::Key_Escape);
    QTRY_VERIFY(!fixture.shell().dialog());
    // A space between the question mark and the word is accepted.
    fixture.Type(QStringLiteral("? socha"));
    QTRY_COMPARE(Headword(fixture), QStringLiteral("socha"));
  }

  void theContextMenuOffersThePhraseAWordMakesWithItsNeighbours() {
    DesktopFixture fixture;
    WriteDictionary(fixture);
    fixture.folder().Write("Dictionary/Eng/s.dat", {"stand", "", "stát", "be upright on the feet", "-", "", "",  //
                                                    "stand in", "v.", "zaskočit", "take the place of another", "-", "", ""});
    auto& game = fixture.StartNewGame();
    auto* description = Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"));
    // "stands in the corner": the form of the verb and the word after it make the phrase.
    QMenu* menu = OpenMenu(description, PointOf(description, QStringLiteral("in the")));
    QVERIFY(menu);
    QAction* phrase = menu->findChild<QAction*>(QStringLiteral("actLookUpPhrase"));
    QVERIFY(phrase);
    QCOMPARE(phrase->text(), QStringLiteral("Look up \u201Cstand in\u201D"));
    phrase->trigger();
    menu->close();
    QTRY_COMPARE(Headword(fixture), QStringLiteral("stand in"));
    QTest::keyClick(fixture.shell().dialog(), Qt::Key_Escape);
    QTRY_VERIFY(!fixture.shell().dialog());
    // A word that makes no phrase is offered alone.
    menu = OpenMenu(description, PointOf(description, QStringLiteral("corner")));
    QVERIFY(menu);
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("actLookUp")));
    // "corner" forms no phrase with its neighbours, so only the single-word entry exists.
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("actLookUpPhrase")));
    menu->close();
  }

  void theSlowPaceIsSwitchedByShiftF2AndRemembered() {
    DesktopFixture fixture;
    auto& game = fixture.StartNewGame();
    const auto before = fixture.shell().pace();
    QTest::keyClick(fixture.CommandBox(), Qt::Key_F2, Qt::ShiftModifier);
    QVERIFY(fixture.shell().pace() != before);
    // The new pace is written to settings at once, so LoadPace reads back the same value.
    QCOMPARE(orlimond::speech::LoadPace(), fixture.shell().pace());
    // F2 is the game screen's no more: the command box keeps its text.
    fixture.CommandBox()->setText(QStringLiteral("look"));
    QTest::keyClick(fixture.CommandBox(), Qt::Key_F2);
    fixture.shell().reader().Stop();
    // Plain F2 goes to the reader, which is stopped straight away; the command box keeps the typed
    // "look".
    QCOMPARE(fixture.CommandBox()->text(), QStringLiteral("look"));
    QVERIFY(game.isEnabled());
  }

  void theDictionaryImageAndMenuEntryOpenTheBuiltInDictionaryWithoutVerbant() {
    DesktopFixture fixture;
    WriteDictionary(fixture);
    auto& game = fixture.StartNewGame();
    // With init having removed Verbant's settings, the image opens the built-in dictionary.
    Click(&game, QStringLiteral("imgDictionary"));
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmDictionary")));
    QTest::keyClick(fixture.shell().dialog(), Qt::Key_Escape);
    QTRY_VERIFY(!fixture.shell().dialog());

    QTest::keyClick(fixture.CommandBox(), Qt::Key_F1);
    // F1 opens the menu window, whose lblDictionary entry is a second way to the same dictionary.
    Click(fixture.Window(QStringLiteral("frmMenu")), QStringLiteral("lblDictionary"));
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmDictionary")));
  }

  void withVerbantSetTheWordGoesToVerbantOnly() {
    QTemporaryDir programDir;
    const QString argsFile = programDir.filePath(QStringLiteral("args.txt"));
    const QString program = programDir.filePath(QStringLiteral("verbant"));
    {
      QFile script(program);
      QVERIFY(script.open(QIODevice::WriteOnly));
      // The script appends each argument it receives, one per line, to args.txt, so the test can
      // read exactly what it was given.
      script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(argsFile).toUtf8());
      // Owner execute permission lets the path be launched as a program.
      script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    // The path is stored under set/path in Verbant's settings, which now sit in the temporary
    // config folder.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Verbant")).setValue(QStringLiteral("set/path"), program);
    DesktopFixture fixture;
    WriteDictionary(fixture);
    auto& game = fixture.StartNewGame();
    auto* description = Find<QTextEdit>(&game, QStringLiteral("txtRoomDesc"));

    QTest::mouseDClick(description->viewport(), Qt::LeftButton, {}, PointOf(description, QStringLiteral("statue")));
    QTRY_VERIFY(QFile::exists(argsFile));
    // The file exists as soon as the script starts writing; the short wait lets the write finish
    // before it is read.
    QTest::qWait(200);
    QFile args(argsFile);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // Only the word itself is passed, and no dictionary dialog opens alongside.
    QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("statue\n"));
    args.close();
    QVERIFY(!fixture.shell().dialog());

    // Removing the file first means its reappearance proves the image click launched the program
    // again.
    QFile::remove(argsFile);
    Click(&game, QStringLiteral("imgDictionary"));
    QTRY_VERIFY(QFile::exists(argsFile));
    QTest::qWait(200);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // From the image, "orlimond" is passed instead of a word.
    QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("orlimond\n"));
    QVERIFY(!fixture.shell().dialog());
  }

  void theStoryTextLooksUpItsWordsToo() {
    DesktopFixture fixture;
    WriteDictionary(fixture);
    fixture.shell().StartWithoutSplash();
    // The story screen is reached from the title without the splash, and its text mentions
    // "missile", which m.dat defines.
    fixture.shell().TitleNewGame();
    auto* story = fixture.shell().story();
    QVERIFY(story);
    QTextEdit* text = story->textArea();
    QVERIFY(text->toPlainText().contains(QStringLiteral("missile")));
    QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, PointOf(text, QStringLiteral("missile")));
    QTRY_COMPARE(Headword(fixture), QStringLiteral("missile"));
    // The story screen is disabled while the dictionary is open and enabled again after Escape.
    QVERIFY(!story->isEnabled());
    QTest::keyClick(fixture.shell().dialog(), Qt::Key_Escape);
    QTRY_VERIFY(story->isEnabled());
  }

 private:
  // Holds the user settings for the whole run, so every test shares the redirection made in
  // initTestCase.
  QTemporaryDir config_;
};

QTEST_MAIN(LookupTest)
#include "desktop_lookup_test.moc"
