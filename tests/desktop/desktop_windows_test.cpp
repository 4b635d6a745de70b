// The windows over the game screen: save and load, the game menu, the quit and about windows,
// the tips of the day, and the external dictionary launcher.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "windows/about_window.h"
#include "shell/control_flags.h"
#include "desktop_fixture.h"
#include "windows/load_save_window.h"
#include "windows/menu_window.h"
#include "windows/quit_window.h"
#include "saves/save_file.h"
#include "text/delimited_values.h"
#include "widgets/look.h"
#include "windows/tips_window.h"
#include "widgets/widgets.h"
#include "screens/game_screen.h"

using orlimond::desktop::AboutWindow;
using orlimond::desktop::LoadSaveWindow;
using orlimond::desktop::MenuWindow;
using orlimond::desktop::QuitWindow;
using orlimond::desktop::TipsWindow;
using orlimond::testing::Click;
using orlimond::testing::DesktopFixture;
using orlimond::testing::PlainTextOf;

namespace {

const QString kQuickSave = QString::fromLatin1(orlimond::saves::kQuickSaveFile);

// Returns the label's text, or "<no name>" when the parent is null or has no such child, so a
// missing label shows up as a readable mismatch in QCOMPARE.
QString LabelText(QWidget* parent, const QString& name) {
  auto* label = parent ? parent->findChild<QLabel*>(name) : nullptr;
  return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// Reads the WindowText colour from the label's palette; unlike LabelText, this needs both the
// parent and the label to exist.
QColor TextColour(QWidget* parent, const QString& name) { return parent->findChild<QLabel*>(name)->palette().color(QPalette::WindowText); }

// Sends times key clicks in a row; times defaults to 1, and zero or a negative count sends none.
void Key(QWidget* window, Qt::Key key, int times = 1) {
  for (int i = 0; i < times; ++i) QTest::keyClick(window, key);
}

// Splits the game folder's ini.dat into its values; the values come back without their surrounding
// spaces (" 1 " is read as "1"), and [2] is the stored tip number.
std::vector<std::string> Settings(const DesktopFixture& fixture) {
  return orlimond::text::ReadAllValues(fixture.folder().ReadBytes("Orlimond/data/ini.dat"));
}

// Selects the text from `from` to `to` in a text area, as a drag of the mouse does.
void Select(QTextEdit* area, int from, int to) {
  // setPosition(from) moves both the anchor and the position; KeepAnchor then moves only the
  // position. textCursor() returns a copy, so the cursor has to be set back on the area for the
  // selection to apply.
  QTextCursor cursor = area->textCursor();
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  area->setTextCursor(cursor);
}

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before all tests and points native user-scope QSettings at config_'s folder, so
  // every QSettings read or write in these tests lands there.
  void initTestCase() {
    // Verbant's setting is looked for here, never in the real home folder.
    QVERIFY(config_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
  }

  // Runs before each test. Removing Verbant.conf starts each test with no dictionary program set,
  // and the launcher test's first step relies on that.
  void init() { QFile::remove(config_.filePath(QStringLiteral("Verbant.conf"))); }

  void controlFlagsStartValues() {
    const orlimond::desktop::ControlFlags flags;
    QCOMPARE(flags.lblOpWin, std::string("opened win"));
    QCOMPARE(flags.lblHidden, std::string());
    QCOMPARE(flags.lblLoaded, std::string("no"));
    QCOMPARE(flags.lblFromWhere, std::string("Label2"));
    QVERIFY(!flags.chkTipShown && !flags.lexorapresent);
  }

  void saveQuitToTheTitleLoadAndGoOn() {
    DesktopFixture fixture;
    fixture.StartNewGame();
    fixture.Type(QStringLiteral("take lamp"));

    // F9 in the command box opens the load-save window in save mode.
    Key(fixture.CommandBox(), Qt::Key_F9);
    auto* save = qobject_cast<LoadSaveWindow*>(fixture.Window(QStringLiteral("frmLoadSave")));
    QVERIFY(save);
    // Save mode shows "Save as:" and the title picture; the load window further down shows
    // neither.
    QCOMPARE(LabelText(save, QStringLiteral("lblLittleLbl")), QStringLiteral("Save as:"));
    QVERIFY(save->findChild<QLabel*>(QStringLiteral("imgTitle")));
    QCOMPARE(LabelText(save, QStringLiteral("lblSlot2")), QStringLiteral("<empty>"));
    // With no slot chosen, the save button has the dimmed colour 4A5A75; choosing slot 2 turns
    // both it and the slot's background to C9DDFE.
    QCOMPARE(TextColour(save, QStringLiteral("lblSaveLoad")), QColor(0x4A, 0x5A, 0x75));
    Key(save, Qt::Key_2);  // an empty slot can be saved into
    QCOMPARE(save->saveSlots().chosen(), 2);
    QCOMPARE(TextColour(save, QStringLiteral("lblSaveLoad")), QColor(0xC9, 0xDD, 0xFE));
    QCOMPARE(save->findChild<QLabel*>(QStringLiteral("lblSlot2"))->palette().color(QPalette::Window), QColor(0xC9, 0xDD, 0xFE));
    Key(save, Qt::Key_Return);

    // Saving also writes the quick-save file, and slot 2's file must match it byte for byte.
    const std::string saved = fixture.folder().ReadBytes(orlimond::saves::kQuickSaveFile);
    QCOMPARE(fixture.folder().ReadBytes(orlimond::saves::SlotFileName(2)), saved);
    // A filled slot shows its room and a percentage, which is "Hall ( 0%)" for this fresh game.
    QCOMPARE(LabelText(save, QStringLiteral("lblSlot2")), QStringLiteral("Hall ( 0%)"));
    // The window says where the game went; Cancel stays Cancel.
    QCOMPARE(LabelText(save, QStringLiteral("lblLittleLbl")), QStringLiteral("Saved in slot 2."));
    QVERIFY(save->findChild<QLabel*>(QStringLiteral("lblLittleLbl"))->isVisible());
    {
      // Readable where it stands: against the window's picture under the line.
      const QRect hint = save->findChild<QLabel*>(QStringLiteral("lblLittleLbl"))->geometry();
      // Samples one pixel just inside the label's right edge, one row below its top, as the
      // background behind the text. The text colour's contrast ratio against it must be at least
      // 4.5 to 1.
      const QColor under = save->grab(QRect(hint.right() - 2, hint.top() + 1, 1, 1)).toImage().pixelColor(0, 0);
      const double ratio = orlimond::desktop::ContrastRatio(TextColour(save, QStringLiteral("lblLittleLbl")), under);
      QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1:1 on %2").arg(ratio).arg(under.name())));
    }
    QCOMPARE(LabelText(save, QStringLiteral("lblCancel")), QStringLiteral("Cancel"));
    QCOMPARE(save->modeText(), QStringLiteral("Game Saved Successfully!"));
    // After saving, the window stays open and the game screen is still enabled.
    QVERIFY(fixture.shell().game()->isEnabled());
    Key(save, Qt::Key_3);  // the slots are locked now
    // The chosen slot falls back to 0 after the save, and pressing 3 does not change it.
    QCOMPARE(save->saveSlots().chosen(), 0);
    // F10 closes the window at this point.
    Key(save, Qt::Key_F10);
    QVERIFY(!fixture.Window(QStringLiteral("frmLoadSave")));

    // Leave the game for the title screen, from another room.
    fixture.Type(QStringLiteral("n"));
    // "n" leads from room 1 to room 2, so the load below has to bring back room 1.
    QCOMPARE(fixture.shell().game()->game().state().currentRoom, 2);
    Key(fixture.CommandBox(), Qt::Key_F1);
    auto* menu = fixture.Window(QStringLiteral("frmMenu"));
    QVERIFY(menu);
    // Up from the first entry wraps to Quit, as the menu test shows, and Return opens the quit
    // window.
    Key(menu, Qt::Key_Up);
    Key(menu, Qt::Key_Return);
    auto* quit = fixture.Window(QStringLiteral("frmQuit"));
    QVERIFY(quit);
    // Left gives Yes the focus, so Return leaves the game for the title screen.
    Key(quit, Qt::Key_Left);
    Key(quit, Qt::Key_Return);
    QVERIFY(fixture.Window(QStringLiteral("frmIntroScreen")));
    QVERIFY(!fixture.Window(QStringLiteral("frmGameEnvironment")));

    // Load from the title: no quick save is needed for it.
    QFile::remove(QString::fromStdString(fixture.folder().Path(orlimond::saves::kQuickSaveFile).string()));
    // The title's second button opens the load window; QTRY is used because the window appears
    // only after events are processed.
    Click(fixture.shell().title(), QStringLiteral("lblButton2"));
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmLoadSave")));
    auto* load = qobject_cast<LoadSaveWindow*>(fixture.Window(QStringLiteral("frmLoadSave")));
    QCOMPARE(LabelText(load, QStringLiteral("lblLittleLbl")), QStringLiteral("Saved games available:"));
    QVERIFY(!load->findChild<QLabel*>(QStringLiteral("imgTitle")));
    Click(load, QStringLiteral("lblSlot2"));
    // The old game screen's address is kept only for comparison; loading has to build a new game
    // screen.
    auto* before = fixture.shell().game();
    Click(load, QStringLiteral("lblSaveLoad"));

    // The quick-save file was deleted above, so its matching bytes now show the load copied slot 2
    // back into it.
    QCOMPARE(fixture.folder().ReadBytes(orlimond::saves::kQuickSaveFile), saved);
    QVERIFY(fixture.shell().game() != before);
    QTRY_VERIFY(!fixture.Window(QStringLiteral("frmLoadSave")));
    // lblLoaded returns to "no" once the load finishes, and lblHidden stays empty.
    QTRY_COMPARE(fixture.store().flags.lblLoaded, std::string("no"));
    QCOMPARE(fixture.store().flags.lblHidden, std::string());
    QVERIFY(fixture.shell().game()->isEnabled());
    const auto& state = fixture.shell().game()->game().state();
    QCOMPARE(state.currentRoom, 1);
    QCOMPARE(state.items[10].location, 0);  // the lamp is carried
    QVERIFY(PlainTextOf(fixture.shell().game(), QStringLiteral("txtRoomDesc")).contains(QStringLiteral("bright hall")));
    // history[0] holds the newest command, so the loaded game ends at "take lamp"; the "n" typed
    // after saving is gone.
    QCOMPARE(state.history[0].command, std::string("take lamp"));
    // After 50 ms the log must contain "refresh" exactly once, so the load redraws the screen once
    // and not more.
    QTest::qWait(50);
    QCOMPARE(QString::fromStdString(fixture.folder().ReadBytes("Orlimond/data/log.txt")).count(QStringLiteral("refresh")), 1);

    // And the game goes on.
    fixture.Type(QStringLiteral("n"));
    QCOMPARE(fixture.shell().game()->game().state().currentRoom, 2);
  }

  void emptyAndDamagedSlotsCannotBeChosenInLoadMode() {
    DesktopFixture fixture;
    // A slot file with only two lines is read as damaged.
    fixture.folder().Write(orlimond::saves::SlotFileName(3), {"Hall", " 10 "});  // damaged
    fixture.StartNewGame();
    Key(fixture.CommandBox(), Qt::Key_F10);
    auto* load = qobject_cast<LoadSaveWindow*>(fixture.Window(QStringLiteral("frmLoadSave")));
    QVERIFY(load);
    QCOMPARE(LabelText(load, QStringLiteral("lblSlot3")), QStringLiteral("<damaged>"));
    // In load mode, neither clicking empty slot 1 or the damaged slot's lbl3 nor pressing 2 or F4
    // chooses a slot, so chosen() stays 0 and Load stays dimmed.
    Click(load, QStringLiteral("lblSlot1"));
    Click(load, QStringLiteral("lbl3"));
    Key(load, Qt::Key_2);
    Key(load, Qt::Key_F4);
    QCOMPARE(load->saveSlots().chosen(), 0);
    QCOMPARE(TextColour(load, QStringLiteral("lblSaveLoad")), QColor(0x4A, 0x5A, 0x75));
    // Tab and then Left move the focus onto Cancel, which the Return below then carries out.
    Key(load, Qt::Key_Tab);
    Key(load, Qt::Key_Left);
    QCOMPARE(load->saveSlots().focus(), orlimond::saves::SaveLoadSlots::Focus::Cancel);
    Click(load, QStringLiteral("lblSaveLoad"));  // dimmed: nothing happens
    QVERIFY(fixture.Window(QStringLiteral("frmLoadSave")));

    Key(load, Qt::Key_Return);  // the focus is on Cancel
    QVERIFY(!fixture.Window(QStringLiteral("frmLoadSave")));
    QVERIFY(fixture.shell().game()->isEnabled());
  }

  void menuArrowKeysWrapAndEnterCarriesOutTheEntry() {
    DesktopFixture fixture;
    fixture.StartNewGame();
    // Clicking imgMenu opens the menu and disables the game screen underneath it.
    Click(fixture.shell().game(), QStringLiteral("imgMenu"));
    auto* menu = qobject_cast<MenuWindow*>(fixture.Window(QStringLiteral("frmMenu")));
    QVERIFY(menu);
    QVERIFY(!fixture.shell().game()->isEnabled());
    QCOMPARE(menu->selected(), MenuWindow::Entry::Resume);
    // kEntries presses of Down go all the way round back to Resume. Up from Resume wraps to Quit,
    // and Tab moves from Quit forward to Resume.
    Key(menu, Qt::Key_Down, MenuWindow::kEntries);
    QCOMPARE(menu->selected(), MenuWindow::Entry::Resume);
    Key(menu, Qt::Key_Up);
    QCOMPARE(menu->selected(), MenuWindow::Entry::Quit);
    Key(menu, Qt::Key_Tab);
    QCOMPARE(menu->selected(), MenuWindow::Entry::Resume);
    // Two Downs from Resume reach Load, so Load is the third entry.
    Key(menu, Qt::Key_Down, 2);
    QCOMPARE(menu->selected(), MenuWindow::Entry::Load);
    Key(menu, Qt::Key_Up, 2);
    // Two Ups bring the selection back to Resume. Its Return closes the menu, enables the game
    // again and restarts Timer1.
    Key(menu, Qt::Key_Return);
    QVERIFY(!fixture.Window(QStringLiteral("frmMenu")));
    QVERIFY(fixture.shell().game()->isEnabled());
    QVERIFY(fixture.shell().game()->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

    // The function keys of the menu open their windows in its place.
    Key(fixture.CommandBox(), Qt::Key_F1);
    // F10 pressed in the menu closes it and opens the load window in load mode, and the game stays
    // disabled.
    Key(fixture.Window(QStringLiteral("frmMenu")), Qt::Key_F10);
    QVERIFY(!fixture.Window(QStringLiteral("frmMenu")));
    QCOMPARE(qobject_cast<LoadSaveWindow*>(fixture.Window(QStringLiteral("frmLoadSave")))->modeText(), QStringLiteral("Load a Saved Game"));
    QVERIFY(!fixture.shell().game()->isEnabled());
  }

  // Quitting tells the turns since the last save; the title then offers the game kept.
  void quitTellsTheTurnsAndTheTitleContinuesTheGame() {
    DesktopFixture fixture;
    fixture.StartNewGame();
    fixture.Type(QStringLiteral("look"));
    fixture.Type(QStringLiteral("inventory"));
    // history is copied before "quit" is typed so it can be compared after the game is continued.
    const auto history = fixture.shell().game()->game().state().history;
    fixture.Type(QStringLiteral("quit"));
    auto* quit = qobject_cast<QuitWindow*>(fixture.Window(QStringLiteral("frmQuit")));
    QVERIFY(quit);
    auto* turns = quit->findChild<QLabel*>(QStringLiteral("lblTurnsSinceSave"));
    QVERIFY(turns);
    // "look" and "inventory" make the count 2 when nothing has been saved; the quit command itself
    // is not counted yet.
    QVERIFY2(turns->text().startsWith(QStringLiteral("2 turns since you last saved")), qPrintable(turns->text()));
    // Tab moves the focus from No to Yes.
    Key(quit, Qt::Key_Tab);
    Key(quit, Qt::Key_Return);
    // Waits until the title's animation reaches tick 5 before lblContinue is checked and clicked.
    QTRY_COMPARE(fixture.shell().title()->animationTick(), 5);
    auto* resume = fixture.shell().title()->findChild<orlimond::desktop::ClickableLabel*>(QStringLiteral("lblContinue"));
    QVERIFY(resume && resume->isVisible());
    QTest::mouseClick(resume, Qt::LeftButton);
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmGameEnvironment")));
    // The continued game puts "quit" at history[0], and the command typed before it ("inventory")
    // moves to history[1].
    QCOMPARE(fixture.shell().game()->game().state().history[1].command, history[0].command);
    QCOMPARE(fixture.shell().game()->game().state().history[0].command, std::string("quit"));
  }

  void quitWindowKeys() {
    DesktopFixture fixture;
    fixture.StartNewGame();
    fixture.Type(QStringLiteral("quit"));
    auto* quit = qobject_cast<QuitWindow*>(fixture.Window(QStringLiteral("frmQuit")));
    QVERIFY(quit);
    // No has the focus when the window opens; Left moves it to Yes and Right moves it back.
    QVERIFY(!quit->yesFocused());
    Key(quit, Qt::Key_Left);
    QVERIFY(quit->yesFocused());
    Key(quit, Qt::Key_Right);
    QVERIFY(!quit->yesFocused());
    Key(quit, Qt::Key_Escape);  // Esc keeps the game
    QVERIFY(!fixture.Window(QStringLiteral("frmQuit")));
    QVERIFY(fixture.Window(QStringLiteral("frmGameEnvironment")));
    QVERIFY(fixture.shell().game()->isEnabled());

    fixture.Type(QStringLiteral("quit"));
    quit = qobject_cast<QuitWindow*>(fixture.Window(QStringLiteral("frmQuit")));
    Key(quit, Qt::Key_Return);  // NO has the focus
    QVERIFY(fixture.Window(QStringLiteral("frmGameEnvironment")));

    fixture.Type(QStringLiteral("quit"));
    quit = qobject_cast<QuitWindow*>(fixture.Window(QStringLiteral("frmQuit")));
    // Tab gives Yes the focus, so Return leaves for the title screen this time.
    Key(quit, Qt::Key_Tab);
    Key(quit, Qt::Key_Return);
    QVERIFY(!fixture.Window(QStringLiteral("frmQuit")));
    QVERIFY(!fixture.Window(QStringLiteral("frmGameEnvironment")));
    QVERIFY(fixture.Window(QStringLiteral("frmIntroScreen")));
    QTRY_COMPARE(fixture.shell().title()->animationTick(), 5);
  }

  void aboutReturnsWhereItWasOpened() {
    DesktopFixture fixture;
    // The expected page shows that the [terminal] line is dropped, the [window] line appears
    // without its tag, and the untagged line appears as it is.
    fixture.folder().Write("Orlimond/data/About.dat", {"ORLIMOND", "[terminal] Not here.", "[window] Credits page"});
    fixture.folder().Write("Orlimond/data/JakHrat.dat", {"<p>Jak <b>hr\u00e1t</b></p>"});
    fixture.StartAtTitle();
    Click(fixture.shell().title(), QStringLiteral("lblButton3"));
    auto* about = qobject_cast<AboutWindow*>(fixture.Window(QStringLiteral("frmAbout")));
    QVERIFY(about);
    // Opening About from the title hides the title screen.
    QVERIFY(!fixture.Window(QStringLiteral("frmIntroScreen")));
    QCOMPARE(about->activeTab(), 0);
    QCOMPARE(about->page()->toPlainText(), QStringLiteral("ORLIMOND\nCredits page\n"));
    // Each Tab moves one tab forward: 4 presses reach tab 4, and 2 more go 4 to 5 to 0, so there
    // are six tabs, 0 to 5.
    Key(about->page(), Qt::Key_Tab, 4);
    QCOMPARE(about->activeTab(), 4);
    QCOMPARE(about->page()->toPlainText().trimmed(), QStringLiteral("Jak hr\u00e1t"));  // rich text, shown as such
    Key(about->page(), Qt::Key_Tab, 2);
    QCOMPARE(about->activeTab(), 0);
    // Clicking lblDovrane selects tab 5 directly.
    Click(about, QStringLiteral("lblDovrane"));
    QCOMPARE(about->activeTab(), 5);
    // Esc closes About, brings the title back and sets lblOpWin to "IntroScreen".
    Key(about->page(), Qt::Key_Escape);
    QVERIFY(!fixture.Window(QStringLiteral("frmAbout")));
    QVERIFY(fixture.Window(QStringLiteral("frmIntroScreen")));
    QCOMPARE(fixture.store().flags.lblOpWin, std::string("IntroScreen"));
    QTRY_COMPARE(fixture.shell().title()->animationTick(), 5);

    // From the game menu it returns to the enabled game screen, without the menu.
    Click(fixture.shell().title(), QStringLiteral("lblButton1"));
    // The title's first button leads to the story screen, and StoryStartGame goes on from it to
    // the game screen.
    fixture.shell().StoryStartGame();
    Key(fixture.CommandBox(), Qt::Key_F1);
    auto* menu = qobject_cast<MenuWindow*>(fixture.Window(QStringLiteral("frmMenu")));
    Click(menu, QStringLiteral("lblAbout"));
    // lblFromWhere records that About was opened from the game, and closing About returns to the
    // enabled game screen.
    QCOMPARE(fixture.store().flags.lblFromWhere, std::string("Game"));
    QVERIFY(!fixture.Window(QStringLiteral("frmMenu")));
    about = qobject_cast<AboutWindow*>(fixture.Window(QStringLiteral("frmAbout")));
    QVERIFY(about);
    QVERIFY(!fixture.shell().game()->isEnabled());
    Click(about, QStringLiteral("lblClose"));
    QVERIFY(!fixture.Window(QStringLiteral("frmAbout")));
    QVERIFY(!fixture.Window(QStringLiteral("frmMenu")));
    QVERIFY(!fixture.Window(QStringLiteral("frmIntroScreen")));
    QVERIFY(fixture.shell().game()->isEnabled());
  }

  // The six tabs are spaced evenly across the page; Close keeps clear of the page's frame.
  void aboutTabsAreEvenAndCloseClearsTheFrame() {
    DesktopFixture fixture;
    fixture.StartAtTitle();
    Click(fixture.shell().title(), QStringLiteral("lblButton3"));
    auto* about = qobject_cast<AboutWindow*>(fixture.Window(QStringLiteral("frmAbout")));
    QVERIFY(about);
    QList<QRect> tabs;
    for (const char* name : {"lblCred", "lblForS", "lblProS", "lblHowT", "lblJakH", "lblDovrane"}) {
      tabs << about->findChild<QLabel*>(QString::fromLatin1(name))->geometry();
    }
    // gap is the space between the first two tabs; every later tab must have the first tab's width
    // and the same gap before it.
    const int gap = tabs[1].left() - tabs[0].right();
    for (qsizetype i = 1; i < tabs.size(); ++i) {
      QCOMPARE(tabs[i].width(), tabs[0].width());
      QCOMPARE(tabs[i].left() - tabs[i - 1].right(), gap);
    }
    // The page frame: its sides at x 32 and 768, its foot at y 544.
    QVERIFY(tabs.first().left() > 32 && tabs.last().right() < 768);
    // The label's rectangle is grown by one pixel on each side to cover its outline.
    const QRect close = about->findChild<QLabel*>(QStringLiteral("lblClose"))->geometry().adjusted(-1, -1, 1, 1);
    QVERIFY2(close.top() > 544, qPrintable(QStringLiteral("Close's outline at y %1").arg(close.top())));
    // The outline must also end above the bottom of the window.
    QVERIFY(close.bottom() < about->height());
  }

  void tipsNumberingAndTheStoredNumber() {
    DesktopFixture fixture;
    std::vector<std::string> lines;
    // Each tip is a pair of lines, English first and then the line shown in txtTipCzech, so
    // tips.dat holds 24 lines for 12 tips.
    for (int i = 1; i <= 12; ++i) {
      lines.push_back("Tip " + std::to_string(i) + ".");
      lines.push_back("Rada " + std::to_string(i) + ".");
    }
    fixture.folder().Write("Orlimond/data/tips.dat", lines);
    // "Yes" makes the tips window open when the game starts, and the stored number 4 makes it open
    // on tip 5.
    fixture.folder().Write("Orlimond/data/ini.dat", {" 1 ", "Yes", " 4 ", " 0 ", " 0 "});
    fixture.StartNewGame();
    QTRY_VERIFY(fixture.Window(QStringLiteral("frmTips")));
    auto* tips = qobject_cast<TipsWindow*>(fixture.Window(QStringLiteral("frmTips")));
    QCOMPARE(LabelText(tips, QStringLiteral("Label4")), QStringLiteral("Close tips"));
    QVERIFY(tips->findChild<QLabel*>(QStringLiteral("Label4"))->font().bold());  // bold until the mouse passes over
    // Both numbers are padded to width 2, which gives "Tip  5 of  12".
    QCOMPARE(LabelText(tips, QStringLiteral("lblTipCount")), QStringLiteral("Tip  5 of  12"));
    QCOMPARE(PlainTextOf(tips, QStringLiteral("txtTips")), QStringLiteral("Tip 5."));
    QCOMPARE(PlainTextOf(tips, QStringLiteral("txtTipCzech")), QStringLiteral("Rada 5."));
    QVERIFY(tips->findChild<QCheckBox*>(QStringLiteral("chkShowTips"))->isChecked());
    QVERIFY(!fixture.shell().game()->isEnabled());
    Key(tips, Qt::Key_Right, 3);
    Key(tips, Qt::Key_Tab);
    // Three Rights and one Tab go from 5 to 9, so Tab also moves forward one tip; lblLeft then
    // goes back one, to 8.
    QCOMPARE(LabelText(tips, QStringLiteral("lblTipCount")), QStringLiteral("Tip  9 of  12"));
    Click(tips, QStringLiteral("lblLeft"));
    QCOMPARE(LabelText(tips, QStringLiteral("lblTipCount")), QStringLiteral("Tip  8 of  12"));
    Key(tips, Qt::Key_Escape);
    QVERIFY(!fixture.Window(QStringLiteral("frmTips")));
    QVERIFY(fixture.shell().game()->isEnabled());
    // Closing on tip 8 stores 5, the tip the window opened on, not the last one viewed.
    QCOMPARE(Settings(fixture)[2], std::string("5"));

    // F4 opens the next tip, with "Back to Game"; unticking the box stores "No" at once.
    Key(fixture.CommandBox(), Qt::Key_F4);
    tips = qobject_cast<TipsWindow*>(fixture.Window(QStringLiteral("frmTips")));
    QVERIFY(tips);
    QCOMPARE(LabelText(tips, QStringLiteral("Label4")), QStringLiteral("Back to Game"));
    // F4 opens one past the stored 5.
    QCOMPARE(LabelText(tips, QStringLiteral("lblTipCount")), QStringLiteral("Tip  6 of  12"));
    Click(tips, QStringLiteral("chkShowTips"));
    // Unticking writes all five values at once, and Settings reads them back without their spaces.
    QCOMPARE(Settings(fixture), (std::vector<std::string>{"1", "No", "6", "0", "0"}));
    Key(tips, Qt::Key_Return);
    QVERIFY(!fixture.Window(QStringLiteral("frmTips")));

    // The menu's entry, on the last tip: the next opening wraps to the first.
    fixture.folder().Write("Orlimond/data/ini.dat", {" 1 ", "No", " 12 ", " 0 ", " 0 "});
    Key(fixture.CommandBox(), Qt::Key_F1);
    Click(fixture.Window(QStringLiteral("frmMenu")), QStringLiteral("lblTips"));
    QVERIFY(!fixture.Window(QStringLiteral("frmMenu")));
    tips = qobject_cast<TipsWindow*>(fixture.Window(QStringLiteral("frmTips")));
    // With 12 of 12 stored, the next opening wraps to tip 1, and the box starts unticked because
    // the setting is "No".
    QCOMPARE(LabelText(tips, QStringLiteral("lblTipCount")), QStringLiteral("Tip  1 of  12"));
    QCOMPARE(LabelText(tips, QStringLiteral("Label4")), QStringLiteral("Back to Game"));
    QVERIFY(!tips->findChild<QCheckBox*>(QStringLiteral("chkShowTips"))->isChecked());
  }

  void theLauncherStartsVerbantWithTheSelectedWords() {
    QTemporaryDir programDir;
    const QString argsFile = programDir.filePath(QStringLiteral("args.txt"));
    const QString program = programDir.filePath(QStringLiteral("verbant"));
    {
      QFile script(program);
      QVERIFY(script.open(QIODevice::WriteOnly));
      script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(argsFile).toUtf8());
      // The owner's execute permission is added so the script can be started as a program.
      script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    DesktopFixture fixture;
    fixture.StartNewGame();
    QStringList failures;
    // Launch failures are collected in failures instead of being shown to the user.
    fixture.shell().externalDictionary().reportFailure = [&failures](const QString& message) { failures << message; };
    auto* description = fixture.shell().game()->findChild<QTextEdit*>(QStringLiteral("txtRoomDesc"));
    QVERIFY(description->toPlainText().startsWith(QStringLiteral("A bright hall")));

    // Without the setting nothing happens.
    Select(description, 0, 8);
    // With no set/path (init removed it), the selection starts nothing, and the 200 ms wait gives
    // a launch time to happen.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(argsFile));
    QVERIFY(failures.isEmpty());

    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Verbant")).setValue(QStringLiteral("set/path"), program);
    // Selecting "A bright hall" (characters 0 to 13) passes each word lowercased as its own
    // argument: "a", "bright", "hall".
    Select(description, 0, 13);
    QTRY_VERIFY(QFile::exists(argsFile));
    QFile args(argsFile);
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("a\nbright\nhall\n"));
    args.close();
    // The file is removed so the next QTRY waits for a file written by a new launch.
    QFile::remove(argsFile);

    // The dictionary entry of the menu sends the game's name and leaves the menu open.
    Key(fixture.CommandBox(), Qt::Key_F1);
    // F12 in the menu launches the dictionary with the game's name, and the menu stays open.
    Key(fixture.Window(QStringLiteral("frmMenu")), Qt::Key_F12);
    QTRY_VERIFY(QFile::exists(argsFile));
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("orlimond\n"));
    QVERIFY(fixture.Window(QStringLiteral("frmMenu")));

    // A setting that names no program is reported, once for each attempt.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Verbant"))
        .setValue(QStringLiteral("set/path"), programDir.filePath(QStringLiteral("missing")));
    Click(fixture.Window(QStringLiteral("frmMenu")), QStringLiteral("lblDictionary"));
    Click(fixture.Window(QStringLiteral("frmMenu")), QStringLiteral("lblDictionary"));
    // Two clicks with a missing program give two reports, and the check below compares the first
    // report's message.
    QCOMPARE(failures.size(), 2);
    QCOMPARE(failures[0], QStringLiteral("Nastala chyba p\u0159i pokusu o otev\u0159en\u00ed slovn\u00edku programu Verbant"));
  }

 private:
  // This temporary folder holds the native user settings for the whole test object; init clears
  // the Verbant file from it before each test.
  QTemporaryDir config_;
};

QTEST_MAIN(WindowsTest)
#include "desktop_windows_test.moc"
