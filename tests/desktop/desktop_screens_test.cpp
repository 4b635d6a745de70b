// The title, story and victory screens on their own, and the victory code.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "shell/control_store.h"
#include "widgets/look.h"
#include "support/game_folder.h"
#include "screens/text_screens.h"
#include "screens/title_screen.h"
#include "play/screen_texts.h"

using orlimond::desktop::ClickableLabel;
using orlimond::desktop::ControlStore;
using orlimond::desktop::StoryScreen;
using orlimond::desktop::TextScreen;
using orlimond::desktop::TitleScreen;
using orlimond::play::VictoryNumbers;
using orlimond::desktop::VictoryScreen;

namespace {

// The colour of the character at the start of `text` in the area.
QColor ColourAt(QTextEdit& area, const QString& text) {
  QTextCursor found = area.document()->find(text);
  // A default QColor, which is invalid, is returned when the text is absent.
  if (found.isNull()) return {};
  QTextCursor at(area.document());
  // charFormat reports the character to the left of the cursor, so stepping one in yields the
  // match's first character.
  at.setPosition(found.selectionStart() + 1);
  return at.charFormat().foreground().color();
}

}  // namespace

class ScreensTest : public QObject {
  Q_OBJECT

 private:
  orlimond::testing::GameFolder folder_;
  std::unique_ptr<ControlStore> store_;
  // The folder lives for the whole run, while store_ and main_ are rebuilt by init and dropped by
  // cleanup, giving each test a fresh store and parent window.
  std::unique_ptr<QWidget> main_;

 private slots:
  void init() {
    store_ = std::make_unique<ControlStore>(folder_.root());
    main_ = std::make_unique<QWidget>();
    main_->resize(801, 601);
    main_->show();
    // The window must be exposed before screens created on it can show and take input.
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  }

  void cleanup() {
    // main_ goes first, so the screens parented to it, which are given the store by reference, are
    // destroyed while the store still exists.
    main_.reset();
    store_.reset();
  }

  void victoryCode_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("code");
    // The last number is a + b + c (0, 24 and 10), and a, b and c each appear inside the code as
    // the next test's pattern places them.
    QTest::newRow("all zero ends in -0") << 0 << 0 << 0 << "!iORL-4170x0620-0i!";
    QTest::newRow("all eight ends in -24") << 8 << 8 << 8 << "!iORL-4178x8628-24i!";
    QTest::newRow("mixed") << 3 << 0 << 7 << "!iORL-4173x0627-10i!";
  }

  void victoryCode() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(QString, code);
    QCOMPARE(QString::fromStdString(orlimond::play::VictoryCode({a, b, c})), code);
  }

  void everyVictoryCodeHasTheForm() {
    // Capture 2 is a, 3 is b after the x, 5 is c, and 6 the sum.
    const QRegularExpression form(QStringLiteral("^!i([A-Z]{3}-[0-9]{3})([0-8])x([0-8])([0-9]{2})([0-8])-([0-9]{1,2})i!$"));
    for (int a = 0; a <= 8; ++a) {
      for (int b = 0; b <= 8; ++b) {
        for (int c = 0; c <= 8; ++c) {
          const QString code = QString::fromStdString(orlimond::play::VictoryCode({a, b, c}));
          const auto match = form.match(code);
          QVERIFY2(match.hasMatch(), qPrintable(code));
          QCOMPARE(match.captured(6).toInt(), a + b + c);
          // Without the four wrapper characters, the length is 15 with a one-digit sum and 16 with
          // a two-digit one.
          const qsizetype bare = code.size() - 4;
          QVERIFY2(bare == 15 || bare == 16, qPrintable(code));
        }
      }
    }
  }

  void drawnNumbersCoverZeroToEight() {
    std::array<int, 9> seen{};
    for (unsigned seed = 0; seed < 500; ++seed) {
      const VictoryNumbers n = orlimond::play::DrawVictoryNumbers(seed);
      for (int value : {n.a, n.b, n.c}) {
        QVERIFY(value >= 0 && value <= 8);
        ++seen[static_cast<size_t>(value)];
      }
    }
    // 1500 draws: each value about 167 times.
    for (int count : seen) QVERIFY2(count > 100 && count < 240, qPrintable(QString::number(count)));
  }

  void arialHasTheMetricsTheLayoutNeeds() {
    const QFontInfo info(orlimond::desktop::ArialFont(13, true));
    QVERIFY2(info.family() == QStringLiteral("Arial") || info.family() == QStringLiteral("Liberation Sans"), qPrintable(info.family()));
    // Bold 13 must resolve to a 17-pixel font in either family.
    QCOMPARE(info.pixelSize(), 17);
    QVERIFY(info.bold());
  }

  void cursorFilesKeepTheirHotSpot() {
    // A cursor file is an icon file of type 2 whose directory entry holds the hot spot.
    QImage arrow(32, 32, QImage::Format_ARGB32);
    arrow.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(arrow.save(&buffer, "ICO"));
    // The ICO header's type word sits at offset 2. The first directory entry starts at 6, and its
    // fields at offsets 10 and 12 hold the hot spot's x and y for a cursor, here 6 and 1.
    bytes[2] = 2;
    bytes[10] = 6;
    bytes[11] = 0;
    bytes[12] = 1;
    bytes[13] = 0;
    folder_.WriteBytes("point.cur", bytes.toStdString());

    const auto cursor = orlimond::desktop::LoadCursorFile(folder_.Path("point.cur"));
    QVERIFY(cursor.has_value());
    QCOMPARE(cursor->hotSpot(), QPoint(6, 1));
    QCOMPARE(cursor->pixmap().size(), QSize(32, 32));
    // A missing file gives an empty optional rather than a cursor.
    QVERIFY(!orlimond::desktop::LoadCursorFile(folder_.Path("missing.cur")).has_value());
  }

  void missingPicturesShowBlack() {
    // An absent room picture comes back as a black 302 by 217 pixmap, and the game screen picture
    // has the full 801 by 601.
    QCOMPARE(store_->RoomPicture(3).size(), QSize(302, 217));
    QCOMPARE(store_->RoomPicture(3).toImage().pixelColor(150, 100), QColor(Qt::black));
    QCOMPARE(store_->Screen(orlimond::desktop::ScreenPicture::Game).size(), QSize(801, 601));
  }

  void titleMenuUnrollsOneEntryPerTick() {
    store_->flags.chkTipShown = true;
    auto* title = new TitleScreen(main_.get(), *store_);
    // Constructing the title screen clears chkTipShown.
    QVERIFY(!store_->flags.chkTipShown);
    title->ShowInFront();
    // Showing it records IntroScreen as the open screen in the flags.
    QCOMPARE(store_->flags.lblOpWin, std::string("IntroScreen"));
    auto* panel = title->findChild<QLabel*>(QStringLiteral("picMenu"));
    auto* timer = title->findChild<QTimer*>(QStringLiteral("tmrMenu"));
    QVERIFY(panel && timer);
    QVERIFY(!panel->isVisible());

    // After each tick: the panel's visibility and height, and how many entries are visible.
    struct Seen {
      bool panel;
      int height;
      int entries;
      bool running;
    };
    std::vector<Seen> seen;
    // Connected after the screen's own handler, this slot runs second on each timeout and records
    // that tick's result.
    connect(timer, &QTimer::timeout, this, [&] {
      int entries = 0;
      for (int i = 1; i <= 4; ++i) entries += title->findChild<QLabel*>(QStringLiteral("lblButton%1").arg(i))->isVisible() ? 1 : 0;
      seen.push_back({panel->isVisible(), panel->height(), entries, timer->isActive()});
    });
    QElapsedTimer clock;
    clock.start();
    title->StartMenuAnimation();
    QTRY_COMPARE(seen.size(), size_t{5});
    // Five ticks take no less than 450 ms.
    QVERIFY(clock.elapsed() >= 450);
    const std::vector<std::tuple<bool, int, int, bool>> expected{
        {false, 57, 0, true}, {true, 57, 1, true}, {true, 110, 2, true}, {true, 167, 3, true}, {true, 230, 4, false}};
    for (size_t i = 0; i < expected.size(); ++i) {
      QCOMPARE(std::make_tuple(seen[i].panel, seen[i].height, seen[i].entries, seen[i].running), expected[i]);
    }
    QTest::qWait(150);
    // Waiting past the last tick shows no further tick runs: the counter stays at 5.
    QCOMPARE(title->animationTick(), 5);
  }

  void titleKeysEscEndsEnterDoesNothing() {
    auto* title = new TitleScreen(main_.get(), *store_);
    title->ShowInFront();
    QSignalSpy exit(title, &TitleScreen::exitChosen);
    QSignalSpy newGame(title, &TitleScreen::newGameChosen);
    QTest::keyClick(title, Qt::Key_Return);
    // Return emits neither exitChosen nor newGameChosen.
    QCOMPARE(exit.count() + newGame.count(), 0);
    QTest::keyClick(title, Qt::Key_Escape);
    QCOMPARE(exit.count(), 1);
  }

  void titleEntriesTurnBoldUnderTheMouse() {
    auto* title = new TitleScreen(main_.get(), *store_);
    title->ShowInFront();
    title->StartMenuAnimation();
    // All four entries are visible only once the animation reaches tick 5.
    QTRY_COMPARE(title->animationTick(), 5);
    auto* load = title->findChild<ClickableLabel*>(QStringLiteral("lblButton2"));
    QSignalSpy chosen(title, &TitleScreen::loadChosen);
    QTest::mouseMove(load);
    QTRY_VERIFY(load->font().bold());
    // Moving the mouse to a point clear of the entries takes the bold away.
    QTest::mouseMove(title, {600, 100});
    QTRY_VERIFY(!load->font().bold());
    QTest::mouseClick(load, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
  }

  void storyTextIsRenderedInParagraphs() {
    auto* story = new StoryScreen(main_.get(), *store_);
    story->ShowInFront();
    // Showing the story records BegiScreen as the open screen.
    QCOMPARE(store_->flags.lblOpWin, std::string("BegiScreen"));
    QTextDocument& text = *story->textArea()->document();
    // "!p" at the start gives a short empty line; "!p !p" a line holding one space.
    QCOMPARE(text.findBlockByNumber(0).text(), QString());
    QVERIFY(text.findBlockByNumber(1).text().startsWith(QStringLiteral("Thick black smoke")));
    QCOMPARE(text.findBlockByNumber(2).text(), QStringLiteral(" "));
    QVERIFY(text.findBlockByNumber(3).text().startsWith(QStringLiteral("A horrifying image!")));
    // No "!i" markup is left in the shown text.
    QVERIFY(!story->textArea()->toPlainText().contains(QStringLiteral("!i")));
    // The opening text is tinted pale blue, while the "Help me prevent" passage is white.
    QCOMPARE(ColourAt(*story->textArea(), QStringLiteral("Thick")), QColor(0xC9, 0xDD, 0xFE));
    QCOMPARE(ColourAt(*story->textArea(), QStringLiteral("Help me prevent")), QColor(Qt::white));
  }

  void storyAndVictoryOpenWithAShortEmptyLine() {
    auto* story = new StoryScreen(main_.get(), *store_);
    auto* victory = new VictoryScreen(main_.get(), *store_, {}, 0, 0);
    for (TextScreen* screen : std::initializer_list<TextScreen*>{story, victory}) {
      QTextDocument& text = *screen->textArea()->document();
      text.setTextWidth(screen->textArea()->viewport()->width());  // lays the text out
      const qreal opening = text.documentLayout()->blockBoundingRect(text.findBlockByNumber(0)).height();
      // For both screens the opening block must be under three quarters of the height of block 2.
      const qreal line = text.documentLayout()->blockBoundingRect(text.findBlockByNumber(2)).height();
      QVERIFY2(opening < line * 0.75, qPrintable(QStringLiteral("%1 against %2").arg(opening).arg(line)));
    }
  }

  void storyEnterStartsTheGame() {
    auto* story = new StoryScreen(main_.get(), *store_);
    story->ShowInFront();
    QSignalSpy start(story, &StoryScreen::linkChosen);
    QTest::keyClick(story, Qt::Key_Return);
    QCOMPARE(start.count(), 1);
    QTest::keyClick(story, Qt::Key_Escape);
    // Enter emits linkChosen once; Escape emits nothing further.
    QCOMPARE(start.count(), 1);
  }

  void selectingStoryTextLooksItUp() {
    auto* story = new StoryScreen(main_.get(), *store_);
    story->ShowInFront();
    QSignalSpy lookUp(story, &StoryScreen::lookUp);
    QTextCursor cursor = story->textArea()->document()->find(QStringLiteral("missile"));
    // Setting the selection from code is enough for lookUp to be emitted with the selected word.
    story->textArea()->setTextCursor(cursor);
    QVERIFY(!lookUp.isEmpty());
    QCOMPARE(lookUp.last().at(0).toString(), QStringLiteral("missile"));
  }

  void victoryScreenShowsTheScoreAndItsCodeHighlighted() {
    // The numbers 2, 5 and 8 give the code ending ORL-4172x5628-15; 95 is the score and 157 the
    // turns.
    auto* victory = new VictoryScreen(main_.get(), *store_, {2, 5, 8}, 95, 157);
    victory->ShowInFront();
    QCOMPARE(store_->flags.lblOpWin, std::string("EndScreen"));
    const QString text = victory->textArea()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Your final score is 95 out of 100, in 157 turns.")), qPrintable(text));
    // The score line comes before the victory code.
    QVERIFY(text.indexOf(QStringLiteral("final score")) < text.indexOf(QStringLiteral("VICTORY CODE:")));
    QVERIFY2(text.trimmed().endsWith(QStringLiteral("ORL-4172x5628-15")), qPrintable(text));
    QCOMPARE(ColourAt(*victory->textArea(), QStringLiteral("ORL-417")), QColor(Qt::white));
    QCOMPARE(ColourAt(*victory->textArea(), QStringLiteral("95")), QColor(Qt::white));
    // The whole text shows without scrolling.
    QTextDocument& document = *victory->textArea()->document();
    document.setTextWidth(victory->textArea()->viewport()->width());
    // Laid out at the viewport's width, the document must be no taller than the viewport.
    QVERIFY2(document.size().height() <= victory->textArea()->viewport()->height(),
             qPrintable(QStringLiteral("%1 high").arg(document.size().height())));
  }

  // The EXIT link stands inside the frame, clear of its lines.
  void victoryExitLiesInsideTheFrame() {
    auto* victory = new VictoryScreen(main_.get(), *store_, {}, 0, 0);
    auto* exit = victory->findChild<QLabel*>(QStringLiteral("Label3"));
    QCOMPARE(exit->text(), QStringLiteral("EXIT"));
    // Shrinking kFrame by one pixel on each side leaves out its border lines.
    const QRect inside = VictoryScreen::kFrame.adjusted(1, 1, -1, -1);
    QVERIFY2(inside.contains(exit->geometry()), qPrintable(QStringLiteral("EXIT at %1,%2 %3x%4")
                                                               .arg(exit->x()).arg(exit->y()).arg(exit->width()).arg(exit->height())));
    // EXIT also keeps clear of the text area.
    QVERIFY(!exit->geometry().intersects(victory->textArea()->geometry()));
  }
};

QTEST_MAIN(ScreensTest)
#include "desktop_screens_test.moc"
