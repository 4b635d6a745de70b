// The review window: cards turned and graded by keys, the grades written to the review list,
// the recordings and pictures of the cards, and the ways to it from the game screen.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "desktop_fixture.h"
#include "review/cards.h"
#include "review/review_list.h"
#include "text/code_page.h"
#include "windows/menu_window.h"
#include "review/words_met.h"
#include "widgets/progress_chart.h"
#include "windows/review_window.h"
#include "words/word_sound.h"

using orlimond::desktop::MenuWindow;
using orlimond::desktop::ProgressChart;
using orlimond::desktop::ReviewWindow;
using orlimond::testing::DesktopFixture;
namespace review = orlimond::review;

namespace {

class RecordingPlayer : public orlimond::desktop::WordSoundPlayer {
 public:
  void Play(const std::filesystem::path& file) override { played.push_back(file.filename().string()); }
  std::vector<std::string> played;
};

// The list holds "lamp" (with its picture and recording) and "key", both added yesterday.
void WriteList(const DesktopFixture& fixture) {
  review::ReviewList list;
  const review::Day yesterday = review::Today() - 1;
  review::AddWord(list, review::MakeReviewWord({"lamp", "", "lampa", "", "lamp.png", "lamp.wav|lomp"}, false,
                                               "An old lamp stands here.", yesterday));
  review::AddWord(list, review::MakeReviewWord({"key", "", orlimond::text::FromUtf8("klíč"), "", "", ""}, false, "", yesterday));
  QVERIFY(review::WriteReviewList(fixture.folder().root(), list));
  std::filesystem::create_directories(fixture.folder().Path("Dictionary/PicBank"));
  std::filesystem::create_directories(fixture.folder().Path("Dictionary/SndBank"));
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  QVERIFY(picture.save(QString::fromStdString(fixture.folder().Path("Dictionary/PicBank/lamp.png").string())));
  fixture.folder().WriteBytes("Dictionary/SndBank/lamp.wav", "RIFF");
}

review::ReviewList ListOnDisk(const DesktopFixture& fixture) {
  const auto loaded = review::LoadReviewList(fixture.folder().root());
  [&] { QVERIFY2(loaded.problem.empty(), loaded.problem.c_str()); }();
  return loaded.list;
}

QString Text(QWidget* window, const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

void Key(QWidget* window, Qt::Key key) { QTest::keyClick(window, key); }

}  // namespace

class ReviewTest : public QObject {
  Q_OBJECT

 private slots:
  void cardsAreTurnedGradedAndWrittenByKeys() {
    DesktopFixture fixture;
    WriteList(fixture);
    const review::Day today = review::Today();
    RecordingPlayer player;
    ReviewWindow window(nullptr, fixture.store(), &player);
    window.show();

    // The English card: its word, sound and sentence; the grades wait for the turn.
    QCOMPARE(Text(&window, "lblFront"), QStringLiteral("lamp [lɒmp]"));
    QVERIFY(Text(&window, "lblSentence").contains(QStringLiteral("An old lamp stands here.")));
    QCOMPARE(player.played, std::vector<std::string>{"lamp.wav"});
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("lblGrade3"))->isVisible());
    Key(&window, Qt::Key_3);
    QVERIFY(!window.turned());
    QCOMPARE(ListOnDisk(fixture).words[0].cards[0].reviews, 0);

    // Space turns it: the Czech, the picture, and each grade's next interval.
    Key(&window, Qt::Key_Space);
    QVERIFY(window.turned());
    QCOMPARE(Text(&window, "lblBack"), QStringLiteral("lampa"));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("imgWordPicture"))->isVisible());
    const auto days = review::NextIntervals(review::Card{0, 0, {}, today - 1, today - 1}, today);
    QCOMPARE(Text(&window, "lblGrade1"), QStringLiteral("1 Again\nnow"));
    QCOMPARE(Text(&window, "lblGrade3"), QStringLiteral("3 Good\n%1 d").arg(days[2]));
    QCOMPARE(Text(&window, "lblGrade4"), QStringLiteral("4 Easy\n%1 d").arg(days[3]));
    Key(&window, Qt::Key_3);
    review::Card lamp = ListOnDisk(fixture).words[0].cards[0];
    QCOMPARE(lamp.reviews, 1);
    QCOMPARE(lamp.lastReview, today);
    QCOMPARE(lamp.due, today + days[2]);

    // The Czech card is answered by typing: digits are letters of the answer until it is checked.
    QCOMPARE(Text(&window, "lblFront"), QStringLiteral("lampa"));
    auto* answer = window.findChild<QLineEdit*>(QStringLiteral("txtAnswer"));
    QVERIFY(answer->isVisible());
    QTest::keyClicks(answer, QStringLiteral("The Lamp 1"));
    QVERIFY(!window.turned());
    answer->clear();
    QTest::keyClicks(answer, QStringLiteral("The Lamp"));
    Key(answer, Qt::Key_Return);
    QVERIFY(window.turned());
    QVERIFY(Text(&window, "lblHint").startsWith(QStringLiteral("Right")));
    QCOMPARE(player.played.size(), 2u);
    Key(answer, Qt::Key_1);  // Again: a lapse-free first review, due today and back at the end
    QCOMPARE(ListOnDisk(fixture).words[0].cards[1].due, today);
    QCOMPARE(ListOnDisk(fixture).words[0].cards[1].reviews, 1);

    // "key" both ways, then the Again card once more, typed wrong.
    Key(&window, Qt::Key_Space);
    Key(&window, Qt::Key_4);
    QTest::keyClicks(answer, QStringLiteral("key"));
    Key(answer, Qt::Key_Return);
    Key(&window, Qt::Key_Space);  // Space on a turned card is Good
    QCOMPARE(Text(&window, "lblFront"), QStringLiteral("lampa"));
    QTest::keyClicks(answer, QStringLiteral("lump"));
    Key(answer, Qt::Key_Return);
    QVERIFY(Text(&window, "lblHint").startsWith(QStringLiteral("Not quite")));
    QCOMPARE(Text(&window, "lblBack"), QStringLiteral("lamp [lɒmp]"));
    Key(&window, Qt::Key_2);

    // Once nothing is due the window shows the progress, this sitting's reviews in today's bar.
    QVERIFY(window.session().done());
    QVERIFY(window.progressShown());
    auto* chart = window.findChild<ProgressChart*>(QStringLiteral("imgProgress"));
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->Rows().mid(1), (QStringList{QStringLiteral("Looked up\t2"), QStringLiteral("In review\t2"),
                                                QStringLiteral("Known (both ways)\t0"), QStringLiteral("Due today\t0")}));
    QCOMPARE(chart->progress().reviewsPerDay.back(), std::make_pair(today, 5));
    QVERIFY(!chart->BarRect(13).isEmpty());
    QVERIFY(chart->BarRect(12).isEmpty());
    const review::ReviewList list = ListOnDisk(fixture);
    QCOMPARE(list.reviewsPerDay.at(today), 5);
    QCOMPARE(list.words[0].cards[1].reviews, 2);
    QVERIFY(list.words[0].cards[1].due > today);
    QCOMPARE(list.words[1].cards[0].reviews, 1);
    QCOMPARE(list.words[1].cards[1].reviews, 1);
    QCOMPARE(review::DueWordCount(list, today), 0);
  }

  void anEmptyListSaysWhereWordsComeFrom() {
    DesktopFixture fixture;
    ReviewWindow window(nullptr, fixture.store(), nullptr);
    QVERIFY(Text(&window, "lblHint").startsWith(QStringLiteral("No words yet")));
    QVERIFY(window.progressShown());
    QVERIFY(!window.GradeCard(review::Grade::Good));
  }

  // Tab shows the progress in place of the card and the card again; the grades keys rest.
  void tabShowsTheProgressAndTheCardAgain() {
    DesktopFixture fixture;
    WriteList(fixture);
    fixture.folder().Write(std::string(review::kWordsMetFile), {"Orlimond words met 1", "hall", "lamp", "statue"});
    ReviewWindow window(nullptr, fixture.store(), nullptr);
    window.show();
    auto* chart = window.findChild<ProgressChart*>(QStringLiteral("imgProgress"));
    QVERIFY(!chart->isVisible());
    Key(&window, Qt::Key_Tab);
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->Rows().first(), QStringLiteral("Words met in the story\t3"));
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("lblFront"))->isVisible());
    Key(&window, Qt::Key_Space);
    Key(&window, Qt::Key_3);
    QCOMPARE(window.session().reviewed(), 0);
    Key(&window, Qt::Key_Tab);
    QVERIFY(!chart->isVisible());
    QCOMPARE(Text(&window, "lblFront"), QStringLiteral("lamp [lɒmp]"));
  }

  // F3, the menu and "/review" open the window; the game screen shows the words due.
  void theGameScreenShowsTheWordsDueAndOpensTheReview() {
    DesktopFixture fixture;
    WriteList(fixture);
    fixture.StartNewGame();
    auto* game = fixture.shell().game();
    QCOMPARE(Text(game, "lblDueWords"), QStringLiteral("Words to review: 2"));

    QTest::keyClick(fixture.CommandBox(), Qt::Key_F3);
    QWidget* window = fixture.Window(QStringLiteral("frmReview"));
    QVERIFY(window);
    QVERIFY(!game->isEnabled());
    Key(window, Qt::Key_Escape);
    QVERIFY(!fixture.Window(QStringLiteral("frmReview")));
    QVERIFY(game->isEnabled());

    QTest::keyClick(fixture.CommandBox(), Qt::Key_F1);
    auto* menu = qobject_cast<MenuWindow*>(fixture.Window(QStringLiteral("frmMenu")));
    QVERIFY(menu);
    QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("lblReview")), Qt::LeftButton);
    window = fixture.Window(QStringLiteral("frmReview"));
    QVERIFY(window);
    // Both cards of "key" graded Easy leave one word due.
    for (int card = 0; card < 4; ++card) {
      auto* answer = window->findChild<QLineEdit*>(QStringLiteral("txtAnswer"));
      if (answer->isVisible()) {
        QTest::keyClicks(answer, card < 2 ? QStringLiteral("x") : QStringLiteral("key"));
        Key(answer, Qt::Key_Return);
      } else {
        Key(window, Qt::Key_Space);
      }
      Key(window, card < 2 ? Qt::Key_1 : Qt::Key_4);
    }
    Key(window, Qt::Key_Escape);
    QCOMPARE(Text(game, "lblDueWords"), QStringLiteral("Words to review: 1"));

    fixture.Type(QStringLiteral("/review"));
    QVERIFY(fixture.Window(QStringLiteral("frmReview")));
    QVERIFY(fixture.fatal.isEmpty());
  }
};

QTEST_MAIN(ReviewTest)

#include "desktop_review_test.moc"
