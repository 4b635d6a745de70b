// The dictionary window on a small data folder: searching in both languages, the numbered
// buttons, paging through the history, the cover over the translation, looking up a word of
// the definition, collecting entries into the lesson, and the way back to the game.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "desktop_fixture.h"
#include "review/review_list.h"
#include "windows/dictionary_window.h"
#include "widgets/look.h"
#include "text/code_page.h"

using orlimond::desktop::DefinitionBox;
using orlimond::desktop::DictionaryWindow;
using orlimond::desktop::WordSoundPlayer;
using orlimond::testing::DesktopFixture;

namespace {

// The first two lines of the lesson file; the add test expects them unchanged after entries are
// appended.
const std::vector<std::string> kLessonHeader{"My Quarrow Vocab/inf:Slovíčka uložená ve hře Quarrow", "3"};

// A few English records (seven lines each), one Czech-English record, the irregular forms,
// a recording, a picture and a lesson that already holds "lamp".
void WriteDictionaryData(const orlimond::testing::GameFolder& folder) {
  // An English record is seven lines: headword, word class, Czech, definition, picture,
  // pronunciation after '|', and an empty line; "house" has two records, so it gets two numbered
  // buttons.
  folder.Write("Dictionary/Eng/h.dat", {"house", "n.", "dům", "a building where people live", "house.png", "|haus", "",
                                        "house", "v.", "ubytovat", "to give shelter to someone", "-", "|hauz", ""});
  folder.Write("Dictionary/Eng/b.dat",
               {"building", "n.", "budova", "a structure with walls and a roof", "", "|bildiň", ""});
  folder.Write("Dictionary/Eng/l.dat", {"lamp", "n.", "lampa", "a device that gives light", "lamp.png", "", ""});
  folder.Write("Dictionary/Eng/k.dat", {"key", "n.", "klíč", "a piece of metal that opens a lock", "<none>", "|kí:", ""});
  folder.Write("Dictionary/Eng/g.dat", {"go", "v.", "jít", "to move from one place to another", "", "|g.u", ""});
  // A Czech record is four lines: headword, English word, a sound name ending in '|', and an empty
  // line; the tests expect the existing files house.br.wav and key.am.wav to be played for them.
  folder.Write("Dictionary/Cze/d.dat", {"dům", "house", "house.wav|", ""});
  folder.Write("Dictionary/Cze/k.dat", {"klíč", "key", "key.wav|", ""});
  folder.WriteBytes("Dictionary/SndBank/key.am.wav", "RIFF");
  // These let a form such as "went" lead to the entry for "go".
  folder.Write("Dictionary/irreg.dat", {"mouse,+mice"});
  folder.Write("Dictionary/irregverbs.dat", {"go,+went,+gone"});
  folder.WriteBytes("Dictionary/SndBank/house.br.wav", "RIFF");
  // A 274 × 137 picture, twice the size the window shows it at.
  QImage picture(274, 137, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  std::filesystem::create_directories(folder.Path("Dictionary/PicBank"));
  picture.save(QString::fromStdString(folder.Path("Dictionary/PicBank/house.png").string()));
  folder.Write("Lexora/Data/DataPack.dat", {"test data"});
  // Lesson entries use another order: headword, word class, definition, Czech, picture,
  // pronunciation, then "---".
  std::vector<std::string> lesson = kLessonHeader;
  lesson.insert(lesson.end(), {"Lamp", "n.", "a device that gives light", "lampa", "lamp.png", "", "---"});
  folder.Write("Lexora/Lessons/My Quarrow Vcb.txt", lesson);
}

// Keeps the names of the recordings the window plays.
class RecordingPlayer : public WordSoundPlayer {
 public:
  // Stores file names instead of playing them; played_ refers to the list held by Dictionary.
  explicit RecordingPlayer(QStringList& played) : played_(played) {}
  void Play(const std::filesystem::path& file) override {
    played_ << QString::fromStdString(file.filename().string());
  }

 private:
  QStringList& played_;
};

// The window opened over the title screen on the small data folder.
class Dictionary {
 public:
  // Writes the data and shows the title screen; Open must come before any lookup helper, since
  // they all search under window, which stays null until then.
  Dictionary() {
    WriteDictionaryData(fixture.folder());
    fixture.StartAtTitle();
  }

  DictionaryWindow& Open() {
    // Parented to the main window and given a RecordingPlayer, so every sound it plays lands in
    // played.
    window = new DictionaryWindow(fixture.shell().mainWindow(), fixture.store(), std::make_unique<RecordingPlayer>(played));
    window->ShowInFront();
    return *window;
  }

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    return orlimond::testing::Find<T>(window, name);
  }

  // Puts the text into the entry box and presses Enter there.
  void Search(const QString& text) {
    auto* box = Find<QLineEdit>(QStringLiteral("text1"));
    // The box gets the focus before the key is sent; the search runs on Enter, not while typing.
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
  }

  void Click(const QString& name) { QTest::mouseClick(Find(name), Qt::LeftButton); }

  QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }
  QString Entry() const { return Find<QLineEdit>(QStringLiteral("text1"))->text(); }
  QString Definition() const { return Find<DefinitionBox>(QStringLiteral("txtDef"))->toPlainText(); }
  bool Shown(const QString& name) const { return Find(name)->isVisible(); }
  bool Enabled(const QString& name) const { return Find(name)->isEnabled(); }
  QString Headword() const { return Text(QStringLiteral("lblEng")); }

  // The captions of the numbered buttons shown, "-" for the one pressed in, the entry shown.
  QString Buttons() const {
    QString buttons;
    // Nine buttons, Command3(0) to Command3(8); hidden ones add nothing, so "house" with two
    // records reads "-2" while its first is shown and "1-" while its second is.
    for (int i = 0; i < 9; ++i) {
      auto* button = Find<QPushButton>(QStringLiteral("Command3(%1)").arg(i));
      if (button->isVisible()) buttons += button->isChecked() ? QStringLiteral("-") : button->text();
    }
    return buttons;
  }

  std::string Lesson() const {
    return orlimond::text::ToUtf8(fixture.folder().ReadBytes("Lexora/Lessons/My Quarrow Vcb.txt"));
  }

  DesktopFixture fixture;
  QStringList played;
  DictionaryWindow* window = nullptr;
};

// The previous page, next page and add-to-lesson buttons and the cover over the translation, by
// object name.
const QString kPrev = QStringLiteral("Command2");
const QString kNext = QStringLiteral("Command4");
const QString kAdd = QStringLiteral("Command5");
const QString kCover = QStringLiteral("lblHideCz");

// CRLF after every line, as the lesson file comes out on close.
std::string Lines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const auto& line : lines) joined += line + "\r\n";
  return joined;
}

}  // namespace

class DictionaryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensEmptyAndCentred() {
    Dictionary dictionary;
    DictionaryWindow& window = dictionary.Open();
    // Its size, and its centre, which must match the main window's own centre.
    QCOMPARE(window.size(), QSize(357, 453));
    const QWidget* main = dictionary.fixture.shell().mainWindow();
    QCOMPARE(window.geometry().center(), main->rect().center());
    QVERIFY(dictionary.Find<QRadioButton>(QStringLiteral("optEn"))->isChecked());
    // Nothing to add or page to before the first lookup.
    for (const QString& name : {kAdd, kPrev, kNext}) QVERIFY2(!dictionary.Enabled(name), qPrintable(name));
    for (const QString& name : {kCover, QStringLiteral("imgSnd"), QStringLiteral("imgSndCz"), QStringLiteral("frmPrn"),
                                QStringLiteral("rtbLexoraNot"), QStringLiteral("fmeInstallLexora")}) {
      QVERIFY2(!dictionary.Shown(name), qPrintable(name));
    }
    QCOMPARE(dictionary.Buttons(), QString());
    QVERIFY(dictionary.Shown(QStringLiteral("picPic")));

    // Enter in the empty box does nothing.
    dictionary.Search(QString());
    QCOMPARE(dictionary.Headword(), QString());
    QVERIFY(!dictionary.Shown(kCover));
  }

  void anEnglishSearchShowsItsFirstEntry() {
    Dictionary dictionary;
    dictionary.Open();
    // Punctuation and the plural ending are stripped: "Houses." finds "house".
    dictionary.Search(QStringLiteral("Houses."));
    QCOMPARE(dictionary.Headword(), QStringLiteral("house"));
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("dům"));
    QCOMPARE(dictionary.Definition(), QStringLiteral("a building where people live"));
    // kept() exposes the fields of the entry now shown.
    QCOMPARE(dictionary.window->kept().grammarNote, "n.");
    QCOMPARE(dictionary.Entry(), QString());  // emptied once the entry is shown
    QCOMPARE(dictionary.Buttons(), QStringLiteral("-2"));
    QVERIFY(dictionary.Shown(kCover));
    QVERIFY(dictionary.Enabled(kAdd));

    // The recording is found by the headword, the American one missing, and played once.
    QVERIFY(dictionary.Shown(QStringLiteral("imgSnd")));
    QCOMPARE(dictionary.window->kept().soundFile, "house.br.wav");
    // Playing is delayed, so QTRY_ polls until the recording appears; the click then plays it a
    // second time.
    QTRY_COMPARE(dictionary.played, QStringList{QStringLiteral("house.br.wav")});
    dictionary.Click(QStringLiteral("imgSnd"));
    QTRY_COMPARE(dictionary.played.size(), 2);

    // h a u s drawn from the left edge, the strip ending 1 pixel left of the loudspeaker.
    QWidget* strip = dictionary.Find(QStringLiteral("frmPrn"));
    QVERIFY(strip->isVisible());
    // The strip is 36 wide and ends at x 303, so it starts at 267; the fourth letter image,
    // imgPrn(3), ends at 28 + 8 = 36, its right edge, and the fifth is hidden for the four letters
    // of "haus".
    QCOMPARE(strip->geometry(), QRect(303 - 36, 128, 36, 16));
    QCOMPARE(dictionary.Find(QStringLiteral("imgPrn(3)"))->geometry(), QRect(28, 1, 8, 13));
    QVERIFY(!dictionary.Find(QStringLiteral("imgPrn(4)"))->isVisible());

    // The 274 × 137 picture is fitted, and the definition narrows beside it.
    QVERIFY(dictionary.Shown(QStringLiteral("picPic")));
    QCOMPARE(dictionary.Find(QStringLiteral("txtDef"))->width(), 161);
    QTRY_VERIFY(dictionary.Shown(QStringLiteral("Image1")));
    // The 274 × 137 picture at half size: 137 wide and 137 / 2 = 68.5, so 68 high.
    QCOMPARE(dictionary.Find(QStringLiteral("Image1"))->geometry(), QRect(0, 42, 137, 68));

    // The second record: no picture, so the definition takes the width of the box.
    dictionary.Click(QStringLiteral("Command3(1)"));
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("ubytovat"));
    QCOMPARE(dictionary.Buttons(), QStringLiteral("1-"));
    QVERIFY(!dictionary.Shown(QStringLiteral("picPic")));
    // Without a picture the definition widens from 161 to 297.
    QCOMPARE(dictionary.Find(QStringLiteral("txtDef"))->width(), 297);
    // The second record's pronunciation, kept without its '|'.
    QCOMPARE(dictionary.window->kept().transcription, "hauz");
    dictionary.Click(QStringLiteral("Command3(0)"));
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("dům"));
    QCOMPARE(dictionary.Buttons(), QStringLiteral("-2"));
  }

  void aFailedSearchKeepsItsText() {
    Dictionary dictionary;
    dictionary.Open();
    dictionary.Search(QStringLiteral("xyzzy!?"));
    // Punctuation is stripped and the rest stays in the box, unlike a found word, whose box
    // empties.
    QCOMPARE(dictionary.Entry(), QStringLiteral("xyzzy"));
    QCOMPARE(dictionary.Headword(), QString());
    // A failed English search puts the Czech-side message in the translation label and leaves the
    // rest empty.
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("výraz nenalezen"));
    QCOMPARE(dictionary.Definition(), QString());
    QCOMPARE(dictionary.Buttons(), QString());
    QVERIFY(!dictionary.Shown(QStringLiteral("picPic")));
    QVERIFY(!dictionary.Enabled(kAdd));

    dictionary.Find<QRadioButton>(QStringLiteral("optCz"))->setChecked(true);
    dictionary.Search(QStringLiteral("hrad"));
    // A failed Czech search puts its message in the headword label instead.
    QCOMPARE(dictionary.Headword(), QStringLiteral("no match found"));
    QCOMPARE(dictionary.Entry(), QStringLiteral("hrad"));
    QVERIFY(!dictionary.Enabled(kAdd));
  }

  // No part of the window lies over the first letters of the headword or the translation.
  void theEntryTextsStartClearOfThePartsOverThem() {
    // For each label, the text area starts after its indent, and firstLetter spans the width of
    // its first character at full height.
    Dictionary dictionary;
    DictionaryWindow& window = dictionary.Open();
    dictionary.Search(QStringLiteral("house"));
    for (const QString& name : {QStringLiteral("lblEng"), QStringLiteral("lblCze")}) {
      auto* band = dictionary.Find<QLabel>(name);
      const QRect text = band->geometry().adjusted(band->indent(), 0, 0, 0);
      const QRect firstLetter(text.topLeft(), QSize(band->fontMetrics().horizontalAdvance(band->text().left(1)), text.height()));
      // Later siblings are stacked above earlier ones, so only the parts after the label can cover
      // it.
      const QList<QWidget*> parts = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
      for (qsizetype above = parts.indexOf(band) + 1; above < parts.size(); ++above) {
        QWidget* part = parts[above];
        if (!part->isVisible() || part == dictionary.Find(kCover)) continue;  // the cover hides on purpose
        QVERIFY2(!part->geometry().intersects(firstLetter), qPrintable(name + QStringLiteral(" under ") + part->objectName()));
      }
    }
  }

  // The header names the direction in use, whichever way it was chosen.
  void theHeaderSaysTheDirection() {
    Dictionary dictionary;
    dictionary.Open();
    const auto header = [&] { return dictionary.Text(QStringLiteral("lblDirection")); };
    QVERIFY(dictionary.Shown(QStringLiteral("lblDirection")));
    // The header follows each change of the radio buttons without any search.
    QCOMPARE(header(), QStringLiteral("English - Czech"));
    dictionary.Find<QRadioButton>(QStringLiteral("optCz"))->setChecked(true);
    QCOMPARE(header(), QStringLiteral("Czech - English"));
    dictionary.Find<QRadioButton>(QStringLiteral("optEn"))->setChecked(true);
    QCOMPARE(header(), QStringLiteral("English - Czech"));
  }

  // A Czech word searched as English gets its Czech-English entry and a word about it; an
  // English word found, or a word of neither language, does not.
  void aCzechWordSearchedAsEnglishGetsTheOtherDirection() {
    Dictionary dictionary;
    dictionary.Open();
    const QString note = QStringLiteral("lblOtherDirection");
    // Searched with English chosen, "klíč" is found in the Czech data: the window switches to
    // Czech-English and names the word in the lblOtherDirection note.
    dictionary.Search(QStringLiteral("klíč"));
    QCOMPARE(dictionary.Headword(), QStringLiteral("klíč"));
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("key"));
    QVERIFY(dictionary.Find<QRadioButton>(QStringLiteral("optCz"))->isChecked());
    QCOMPARE(dictionary.Text(QStringLiteral("lblDirection")), QStringLiteral("Czech - English"));
    QVERIFY(dictionary.Shown(note));
    QVERIFY(dictionary.Text(note).contains(QStringLiteral("klíč")));
    QVERIFY(dictionary.Enabled(kAdd));

    dictionary.Find<QRadioButton>(QStringLiteral("optEn"))->setChecked(true);
    dictionary.Search(QStringLiteral("key"));
    QCOMPARE(dictionary.Headword(), QStringLiteral("key"));
    // An English word found, and then a word of neither language, keep English chosen and hide the
    // note.
    QVERIFY(!dictionary.Shown(note));
    dictionary.Search(QStringLiteral("xyzzy"));
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("výraz nenalezen"));
    QVERIFY(!dictionary.Shown(note));
    QVERIFY(dictionary.Find<QRadioButton>(QStringLiteral("optEn"))->isChecked());
  }

  // The button of the entry shown is pressed in, in the window's brown, and no button looks
  // out of use.
  void theCurrentSenseButtonIsPlainToSee() {
    Dictionary dictionary;
    dictionary.Open();
    dictionary.Search(QStringLiteral("house"));
    auto* first = dictionary.Find<QPushButton>(QStringLiteral("Command3(0)"));
    auto* second = dictionary.Find<QPushButton>(QStringLiteral("Command3(1)"));
    QVERIFY(first->isChecked() && !second->isChecked());
    QVERIFY(first->isEnabled() && second->isEnabled());
    const QImage pressed = first->grab().toImage();
    const QImage plain = second->grab().toImage();
    // The pixel three from the left at mid-height shows each button's face colour.
    const QColor pressedMiddle = pressed.pixelColor(3, pressed.height() / 2);
    const QColor plainMiddle = plain.pixelColor(3, plain.height() / 2);
    QCOMPARE(pressedMiddle, orlimond::desktop::colour::kBrown);
    QCOMPARE(plainMiddle, orlimond::desktop::colour::kBeige);
    dictionary.Click(QStringLiteral("Command3(1)"));
    QVERIFY(!first->isChecked() && second->isChecked());
    dictionary.Click(QStringLiteral("Command3(1)"));  // the current one again: it stays pressed
    QVERIFY(second->isChecked());
  }

  // Each word found enters the review list once, English or Czech; a failed search adds nothing.
  void searchesEnterTheReviewList() {
    Dictionary dictionary;
    dictionary.Open();
    // "Houses.", "house" and the Czech "dům" are one word and "xyzzy" is not found, so two words
    // are listed, house first.
    for (const char* word : {"Houses.", "xyzzy", "key", "house"}) dictionary.Search(QString::fromUtf8(word));
    dictionary.Find<QRadioButton>(QStringLiteral("optCz"))->setChecked(true);
    dictionary.Search(QStringLiteral("dům"));
    const auto list = orlimond::review::LoadReviewList(dictionary.fixture.folder().root()).list;
    QCOMPARE(list.words.size(), size_t(2));
    QCOMPARE(orlimond::text::ToUtf8(list.words[0].czech), std::string("dům"));
    // Stored without the leading '|' of the pronunciation, and with the picture name.
    QCOMPARE(list.words[0].transcription, std::string("haus"));
    QCOMPARE(list.words[0].picture, std::string("house.png"));
    QCOMPARE(list.words[1].english, std::string("key"));
  }

  void aCzechSearchShowsTheEnglishWordUncovered() {
    Dictionary dictionary;
    dictionary.Open();
    dictionary.Search(QStringLiteral("lamp"));
    dictionary.Search(QStringLiteral("key"));
    QVERIFY(dictionary.Shown(kCover));
    QTest::keyClick(dictionary.Find(QStringLiteral("optCz")), Qt::Key_Space);
    QVERIFY(dictionary.Find<QRadioButton>(QStringLiteral("optCz"))->isChecked());
    QVERIFY(!dictionary.Shown(kCover));  // any key on the Czech-English choice uncovers

    // A Czech entry has one button and shows its English word uncovered, with only the Czech-side
    // sound button; the pronunciation strip and picture stay hidden.
    dictionary.Search(QStringLiteral("dům"));
    QCOMPARE(dictionary.Headword(), QStringLiteral("dům"));
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("house"));
    QCOMPARE(dictionary.Buttons(), QStringLiteral("-"));
    QVERIFY(!dictionary.Shown(kCover));
    QVERIFY(!dictionary.Shown(QStringLiteral("frmPrn")));
    QVERIFY(!dictionary.Shown(QStringLiteral("picPic")));
    QVERIFY(!dictionary.Shown(QStringLiteral("imgSnd")));
    QVERIFY(dictionary.Shown(QStringLiteral("imgSndCz")));
    // The Czech record's "house.wav" is played as the existing house.br.wav.
    QTRY_COMPARE(dictionary.played, QStringList{QStringLiteral("house.br.wav")});

    // The Czech-English lookup took page 0 of "key" without a push: the older page is "lamp".
    dictionary.Click(kPrev);
    QCOMPARE(dictionary.Headword(), QStringLiteral("lamp"));
    dictionary.Click(kNext);
    // Paged back, the Czech-English entry is shown as an English one, under the cover.
    QCOMPARE(dictionary.Headword(), QStringLiteral("dům"));
    QVERIFY(dictionary.Shown(kCover));
    QVERIFY(dictionary.Shown(QStringLiteral("imgSnd")));
  }

  void onlyTheNewestRecordingPlays() {
    Dictionary dictionary;
    dictionary.Open();
    dictionary.Find<QRadioButton>(QStringLiteral("optCz"))->setChecked(true);
    dictionary.Search(QStringLiteral("dům"));
    // Two lookups in a row: even after waiting 100 ms only the later lookup's recording has
    // played.
    dictionary.Search(QStringLiteral("klíč"));
    QTest::qWait(100);
    QCOMPARE(dictionary.played, QStringList{QStringLiteral("key.am.wav")});
  }

  void aHeadwordWithoutARecordingIsSpokenInstead() {
    Dictionary dictionary;
    dictionary.Open();
    // speakWord carries the headword for a word without a recording; "lamp" has none in the data.
    QSignalSpy spoken(dictionary.window, &DictionaryWindow::speakWord);
    dictionary.Search(QStringLiteral("lamp"));
    QVERIFY(dictionary.Shown(QStringLiteral("imgSnd")));
    QTRY_COMPARE(spoken.count(), 1);
    // takeFirst empties the spy, so the count of 1 after the click is a new emission.
    QCOMPARE(spoken.takeFirst().at(0).toString(), QStringLiteral("lamp"));
    dictionary.Click(QStringLiteral("imgSnd"));
    QTRY_COMPARE(spoken.count(), 1);
    // No file was played for either.
    QVERIFY(dictionary.played.isEmpty());
    // A recorded word plays its recording and is not spoken.
    spoken.clear();
    dictionary.Search(QStringLiteral("house"));
    QTRY_COMPARE(dictionary.played, QStringList{QStringLiteral("house.br.wav")});
    QCOMPARE(spoken.count(), 0);
  }

  void aPictureThatCannotBeReadCountsAsNone() {
    Dictionary dictionary;
    // The lamp picture file holds bytes that no image reader accepts.
    dictionary.fixture.folder().WriteBytes("Dictionary/PicBank/lamp.png", "not a picture");
    dictionary.Open();
    dictionary.Search(QStringLiteral("house"));
    // The house picture shows first, so the hidden picture and full width that follow come from
    // the unreadable file.
    QVERIFY(dictionary.Shown(QStringLiteral("picPic")));
    dictionary.Search(QStringLiteral("lamp"));
    QVERIFY(!dictionary.Shown(QStringLiteral("picPic")));
    QCOMPARE(dictionary.Find(QStringLiteral("txtDef"))->width(), 297);
  }

  void theCoverHidesTheTranslationUntilClicked() {
    Dictionary dictionary;
    dictionary.Open();
    dictionary.Search(QStringLiteral("key"));
    QLabel* cover = dictionary.Find<QLabel>(kCover);
    QVERIFY(cover->isVisible());
    QCOMPARE(cover->geometry(), QRect(24, 168, 305, 25));
    QCOMPARE(cover->text(), QStringLiteral("Click here for Czech translation"));
    // Nothing drawn later lies over the cover.
    QCOMPARE(dictionary.window->childAt(cover->geometry().topLeft() + QPoint(1, 1)), cover);
    dictionary.Click(kCover);
    QVERIFY(!cover->isVisible());
    // (40, 180) is inside the cover's former rectangle, x 24 to 328 and y 168 to 192, where the
    // translation label is now hit.
    QCOMPARE(dictionary.window->childAt(QPoint(40, 180)), dictionary.Find(QStringLiteral("lblCze")));

    dictionary.Search(QStringLiteral("lamp"));
    // A new search covers the translation again, and so does paging back to an older page.
    QVERIFY(cover->isVisible());
    dictionary.Click(kPrev);
    QVERIFY(cover->isVisible());
  }

  void pagingWalksThroughTheLookups() {
    Dictionary dictionary;
    dictionary.Open();
    dictionary.Search(QStringLiteral("house"));
    // The first lookup has no older page, so Prev starts disabled.
    QVERIFY(!dictionary.Enabled(kPrev));
    // "went" is shown as its entry "go", as the paging below expects.
    for (const QString& word : {QStringLiteral("lamp"), QStringLiteral("key"), QStringLiteral("went"), QStringLiteral("building")}) {
      dictionary.Search(word);
      QVERIFY(dictionary.Enabled(kPrev));
      QVERIFY(!dictionary.Enabled(kNext));
    }
    QCOMPARE(dictionary.Headword(), QStringLiteral("building"));

    const struct {
      const char* headword;
      const char* buttons;
      bool prev;
    } older[] = {{"go", "-", true}, {"key", "-", true}, {"lamp", "-", true}, {"house", "-2", false}};
    for (const auto& page : older) {
      dictionary.Click(kPrev);
      QCOMPARE(dictionary.Headword(), QString::fromUtf8(page.headword));
      QCOMPARE(dictionary.Buttons(), QString::fromUtf8(page.buttons));
      QCOMPARE(dictionary.Enabled(kPrev), page.prev);
      QVERIFY(dictionary.Enabled(kNext));
    }
    // Choosing the second house record while paged back adds no page: Next still walks the same
    // four newer lookups.
    dictionary.Click(QStringLiteral("Command3(1)"));
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("ubytovat"));

    for (const char* headword : {"lamp", "key", "go", "building"}) {
      dictionary.Click(kNext);
      QCOMPARE(dictionary.Headword(), QString::fromUtf8(headword));
      QVERIFY(dictionary.Enabled(kPrev));
    }
    QVERIFY(!dictionary.Enabled(kNext));
  }

  void pagingStopsAtTheTenthPage() {
    Dictionary dictionary;
    dictionary.Open();
    // Eleven identical lookups; the history keeps ten pages, numbered 0 for the newest to 9 for
    // the oldest.
    for (int i = 0; i < 11; ++i) dictionary.Search(QStringLiteral("lamp"));
    for (int page = 1; page < 9; ++page) {
      dictionary.Click(kPrev);
      QVERIFY(dictionary.Enabled(kPrev));
    }
    // The ninth Prev, 8 in the loop plus this one, reaches page 9.
    dictionary.Click(kPrev);
    QCOMPARE(dictionary.window->history().CurrentPage(), 9);
    QVERIFY(!dictionary.Enabled(kPrev));  // though an older lookup was pushed off
  }

  void aNoMatchPageStopsPagingAndCannotBeAdded() {
    Dictionary dictionary;
    dictionary.Open();
    dictionary.Search(QStringLiteral("xyzzy"));
    dictionary.Search(QStringLiteral("house"));
    QVERIFY(!dictionary.Enabled(kPrev));  // the older page holds the no-match entry
    dictionary.Search(QStringLiteral("lamp"));
    QVERIFY(dictionary.Enabled(kPrev));
    dictionary.Click(kPrev);
    QCOMPARE(dictionary.Headword(), QStringLiteral("house"));
    // A page next to a no-match page counts as the oldest.
    QVERIFY(!dictionary.Enabled(kPrev));

    // A failed lookup reached again by paging: nothing to add.
    dictionary.Search(QStringLiteral("key"));
    dictionary.Search(QStringLiteral("qwerty"));
    QVERIFY(dictionary.Enabled(kPrev));
    dictionary.Click(kPrev);
    QCOMPARE(dictionary.Headword(), QStringLiteral("key"));
    QVERIFY(dictionary.Enabled(kAdd));
    dictionary.Click(kNext);
    // Paging forward onto the failed "qwerty" page shows its message in both the translation and
    // the definition.
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("výraz nenalezen"));
    QCOMPARE(dictionary.Definition(), QStringLiteral("no match found"));
    QVERIFY(!dictionary.Enabled(kAdd));
  }

  void doubleClickingAWordOfTheDefinitionLooksItUp() {
    Dictionary dictionary;
    dictionary.Open();
    dictionary.Search(QStringLiteral("house"));
    auto* definition = dictionary.Find<DefinitionBox>(QStringLiteral("txtDef"));
    QTextCursor word = definition->document()->find(QStringLiteral("building"));
    // The cursor sits 3 characters into "building", so the double-click lands inside the word.
    word.setPosition(word.selectionStart() + 3);
    const QPoint at = definition->cursorRect(word).center();
    QTest::mouseDClick(definition->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(dictionary.Headword(), QStringLiteral("building"));
    QCOMPARE(dictionary.Text(QStringLiteral("lblCze")), QStringLiteral("budova"));
    // The word's lookup is a new page, so Prev is enabled.
    QVERIFY(dictionary.Enabled(kPrev));
    // The selection timer clears the selection and hands the focus back to the entry box.
    QTRY_VERIFY(dictionary.Find(QStringLiteral("text1"))->hasFocus());
    QVERIFY(!definition->textCursor().hasSelection());
  }

  void entriesAddedReachTheLessonFileOnClose() {
    Dictionary dictionary;
    const std::string before = dictionary.Lesson();
    dictionary.Open();
    // The lesson holds "Lamp" with a capital, and the lookup of "lamp" still counts as present.
    dictionary.Search(QStringLiteral("lamp"));
    QVERIFY(!dictionary.Enabled(kAdd));  // "Lamp" is in the lesson already
    dictionary.Search(QStringLiteral("house"));
    QVERIFY(dictionary.Enabled(kAdd));
    dictionary.Click(kAdd);
    // Once added, an entry cannot be added again, even when reached again through the numbered
    // buttons.
    QVERIFY(!dictionary.Enabled(kAdd));
    dictionary.Click(QStringLiteral("Command3(1)"));
    dictionary.Click(QStringLiteral("Command3(0)"));
    QVERIFY(!dictionary.Enabled(kAdd));  // the same entry shown again

    // An English entry added while Czech-English is chosen lands by the Czech-English column.
    dictionary.Search(QStringLiteral("key"));
    // Added with Czech-English chosen, so the key entry is written Czech side first.
    dictionary.Find<QRadioButton>(QStringLiteral("optCz"))->setChecked(true);
    dictionary.Click(kAdd);
    QCOMPARE(dictionary.Lesson(), before);  // nothing written while the window is open

    // Closing writes the lesson: the header and the old entry unchanged, then the added entries in
    // order.
    dictionary.window->close();
    std::vector<std::string> expected = kLessonHeader;
    // The key entry comes out as "klíč", two empty fields, "key", then the English record's
    // picture and pronunciation.
    expected.insert(expected.end(), {"Lamp", "n.", "a device that gives light", "lampa", "lamp.png", "", "---",
                                     "house", "n.", "a building where people live", "dům", "house.png", "|haus", "---",
                                     "klíč", "", "", "key", "<none>", "|kí:", "---"});
    QCOMPARE(dictionary.Lesson(), Lines(expected));
  }

  void aFullLessonTakesNoMoreEntries() {
    Dictionary dictionary;
    std::vector<std::string> lesson = kLessonHeader;
    // 998 entries of seven lines each after the header.
    for (int i = 0; i < 998; ++i) {
      lesson.insert(lesson.end(), {"word " + std::to_string(i), "", "", "slovo", "", "", "---"});
    }
    dictionary.fixture.folder().Write("Lexora/Lessons/My Quarrow Vcb.txt", lesson);
    dictionary.Open();
    dictionary.Search(QStringLiteral("house"));
    dictionary.Click(kAdd);
    // 998 + 1 = 999 entries, after which adding stays disabled for house, key and went alike.
    QCOMPARE(dictionary.window->lesson().entries.size(), size_t{999});
    for (const QString& word : {QStringLiteral("house"), QStringLiteral("key"), QStringLiteral("went")}) {
      dictionary.Search(word);
      QVERIFY2(!dictionary.Enabled(kAdd), qPrintable(word));
    }
  }

  void closingWithoutAddingLeavesTheLessonAlone() {
    Dictionary dictionary;
    // An odd header and an entry with empty fields; the file must come back byte for byte.
    const std::vector<std::string> odd{"My own lesson", "7", "Lamp", "n.", "a device that gives light", "lampa", "", "", "---"};
    dictionary.fixture.folder().Write("Lexora/Lessons/My Quarrow Vcb.txt", odd);
    const std::string before = dictionary.Lesson();
    dictionary.Open();
    dictionary.Search(QStringLiteral("house"));
    dictionary.window->close();
    // Nothing was added, so the lesson file is not rewritten.
    QCOMPARE(dictionary.Lesson(), before);
  }

  void withoutLexoraTheNoticeShows() {
    Dictionary dictionary;
    // lexorapresent is cleared in the store before the window opens, and irregverbs.dat is
    // removed.
    dictionary.fixture.store().flags.lexorapresent = false;
    std::filesystem::remove(dictionary.fixture.folder().Path("Dictionary/irregverbs.dat"));
    dictionary.Open();
    QVERIFY(dictionary.Shown(QStringLiteral("rtbLexoraNot")));
    // The notice shows from the start, the install frame only after a search.
    QVERIFY(!dictionary.Shown(QStringLiteral("fmeInstallLexora")));
    dictionary.Search(QStringLiteral("house"));
    QCOMPARE(dictionary.Headword(), QStringLiteral("house"));  // searching still works
    QVERIFY(dictionary.Shown(QStringLiteral("rtbLexoraNot")));
    QVERIFY(dictionary.Shown(QStringLiteral("fmeInstallLexora")));
  }
};

// The window as the game opens it: by the typed command, over the disabled game screen, and
// back to the game with Esc wherever the focus is.
class DictionaryFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void theTypedCommandOpensItOverTheGame() {
    DesktopFixture fixture;
    WriteDictionaryData(fixture.folder());
    // A game screen is started and the command typed as in play.
    auto& game = fixture.StartNewGame();
    fixture.Type(QStringLiteral("dictionary"));
    auto* window = qobject_cast<DictionaryWindow*>(fixture.Window(QStringLiteral("frmDictionary")));
    QVERIFY(window);
    // While the window is open the game screen is disabled and its Timer1 stopped.
    QVERIFY(!game.isEnabled());
    auto* focusKeeper = game.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(!focusKeeper->isActive());
    // QTRY_ because the focus reaches the box only after the window is shown.
    QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("text1"))->hasFocus());

    auto* box = window->findChild<QLineEdit*>(QStringLiteral("text1"));
    QTest::keyClicks(box, QStringLiteral("key"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(window->findChild<QWidget*>(QStringLiteral("txtDef")), Qt::Key_Escape);
    QVERIFY(!fixture.Window(QStringLiteral("frmDictionary")));
    QVERIFY(game.isEnabled());
    // Closing with Esc enables the game again and restarts Timer1.
    QVERIFY(focusKeeper->isActive());
  }

  void itReturnsToTheScreenThatOpenedIt() {
    DesktopFixture fixture;
    WriteDictionaryData(fixture.folder());
    fixture.StartAtTitle();
    QWidget* title = fixture.shell().title();
    fixture.shell().OpenDictionary();
    QVERIFY(!title->isEnabled());
    QWidget* window = fixture.Window(QStringLiteral("frmDictionary"));
    QVERIFY(window);
    // The close label is clicked at (5, 5) inside it.
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("lblClose")), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!fixture.Window(QStringLiteral("frmDictionary")));
    // The title screen that opened the window is enabled again.
    QVERIFY(title->isEnabled());
  }
};

int main(int argc, char** argv) {
  // The QApplication must exist before any widget is made, and the font substitutes are installed
  // before the tests draw text.
  QApplication app(argc, argv);
  orlimond::desktop::InstallFontSubstitutes();
  int failed = 0;
  {
    DictionaryWindowTest window;
    // The results are OR-ed, so the exit code is non-zero if either class had a failure; each test
    // object ends in its own scope before the next runs.
    failed |= QTest::qExec(&window, argc, argv);
  }
  {
    DictionaryFlowTest flow;
    failed |= QTest::qExec(&flow, argc, argv);
  }
  return failed;
}

#include "desktop_dictionary_test.moc"
