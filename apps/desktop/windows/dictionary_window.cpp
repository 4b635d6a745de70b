/*
 * Dictionary window: builds its widgets from the kParts table, looks a typed word up English to
 * Czech or Czech to English, and shows the chosen entry's headword, translation, definition,
 * transcription glyphs, picture and sound. RunSearch is the main path: it normalises the text,
 * searches through lookup_, falls back to Czech when an English search finds nothing, shows a
 * button per match and records the first match for review. ShowEnglishEntry and ShowCzechEntry
 * fill the panels from the lookup history's current entry, while the history pages and match
 * buttons change which slot is current. Sound, picture placement and selection clearing run later
 * through three timers. Lesson list changes are written once, by Unload.
 */
#include "windows/dictionary_window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "shell/control_store.h"
#include "dictionary/story_lookup.h"
#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "text/letter_case.h"
#include "review/looked_up.h"
#include "widgets/layout.h"
#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

using dictionary::DictionaryEntry;
using dictionary::EntryLayout;

using colour::kBeige;
using colour::kBrown;
constexpr QColor kOptionBack{0xA2, 0x82, 0x64};
constexpr QColor kPromptText{0xFF, 0xE0, 0xC0};

// Timer delays in milliseconds: clearing the definition's selection, starting the word's sound,
// and placing the word's picture.
constexpr int kSelectionMs = 100;
constexpr int kSoundDelayMs = 40;
constexpr int kPictureDelayMs = 1;
// The transcription strip ends one pixel left of this x; see DrawTranscription.
constexpr int kSoundIconLeft = 304;
constexpr int kStripTop = 128;
// Narrow: 32 + 161 = 193 reaches the picture frame at x 192; wide: 32 + 297 = 329, the right edge
// of the other panels (24 + 305).
constexpr int kDefinitionNarrow = 161;
constexpr int kDefinitionWide = 297;
const QRect kDefinitionPlace{32, 200, kDefinitionNarrow, 153};

// Shown by Activated when the store's presence flag is false.
const QString kLexoraNotice = QStringLiteral(
    "Lexora not present or game not installed properly. "
    "Lexora není k dispozici nebo hra není nainstalována správně.");
// The data pack is made by the game's set-up, which the README describes.
const QString kInstallPrompt =
    QStringLiteral("Please install LEXORA to use the dictionary. More info at the game's README.");

// The window's panels: their scroll bars take the panel's colours too.
void SetPanelColours(QWidget& widget, const QColor& text, const QColor& back) {
  // Button and ButtonText are set as well, so the panel's scroll bars take the same colours.
  SetColours(widget, text, back);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Button, back);
  palette.setColor(QPalette::ButtonText, text);
  widget.setPalette(palette);
}

// The checked style marks the current match among the numbered buttons, which ConnectParts makes
// checkable.
QPushButton* NewButton(QWidget* parent, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  // Enter presses the button that has the focus.
  button->setAutoDefault(true);
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 2px outset #F2EAD8; padding: 0; }"
                                       "QPushButton:pressed { border-style: inset; }"
                                       "QPushButton:checked { background: %2; color: white; border: 2px inset #3A2C20; }"
                                       "QPushButton:disabled { color: #A39478; }")
                            .arg(CssColour(kBeige), CssColour(kBrown)));
  return button;
}

// Chooses the MakePart branch that builds a part.
enum class Kind { Direction, Note, Option, SearchBox, Button, Band, GlyphStrip, SoundIcon, TranslationCover, Definition, PictureFrame, Notice, InstallPrompt, CloseSpot };
constexpr Font kSmall{8.25, true};
using colour::kBlack;

constexpr QColor kDirectionText{0xB8, 0xA8, 0x88};
// Pixels kept clear at a band's left, where the narrow end band lies over it.
constexpr int kBandIndent = 4;

// Built in this order, so where parts overlap the later one lies on top, as the end bands Label9
// and Label8 over lblEng. Both sound icons share one place, and ShowEntryTexts hides both before
// FindSound shows one.
constexpr Part<Kind> kParts[] = {
    {Kind::Direction, "lblDirection", {250, 23, 100, 17}, "", {}, kDirectionText},
    {Kind::Note, "lblOtherDirection", {24, 95, 305, 16}, "", kSmall, kPromptText},
    {Kind::Option, "optEn", {69, 56, 73, 17}, "English", kSmall, kBeige, kOptionBack},
    {Kind::Option, "optCz", {141, 56, 105, 17}, "Czech-English", kSmall, kBeige, kOptionBack},
    {Kind::SearchBox, "text1", {69, 72, 177, 21}, "", kSmall},
    {Kind::Button, "Command1", {248, 72, 49, 18}, "Search", kSmall},
    {Kind::Band, "lblEng", {32, 120, 289, 25}, "", {14.25, true}, kBrown, kBeige},
    {Kind::Band, "Label9", {24, 120, 10, 25}, "", kSmall, kBrown, kBeige},
    {Kind::Band, "Label8", {320, 120, 10, 25}, "", kSmall, kBrown, kBeige},
    {Kind::GlyphStrip, "frmPrn", {128, kStripTop, 169, 25}, "", {}, kBrown, kBeige},
    {Kind::SoundIcon, "imgSnd", {kSoundIconLeft, kStripTop, 16, 16}},
    {Kind::SoundIcon, "imgSndCz", {kSoundIconLeft, kStripTop, 16, 16}},
    // The buttons of the matches on a page of the history.
    {Kind::Button, "Command3(0)", {24, 148, 21, 17}, "1", kSmall},
    {Kind::Button, "Command3(1)", {56, 148, 21, 17}, "2", kSmall},
    {Kind::Button, "Command3(2)", {88, 148, 21, 17}, "3", kSmall},
    {Kind::Button, "Command3(3)", {120, 148, 21, 17}, "4", kSmall},
    {Kind::Button, "Command3(4)", {152, 148, 21, 17}, "5", kSmall},
    {Kind::Button, "Command3(5)", {184, 148, 21, 17}, "6", kSmall},
    {Kind::Button, "Command3(6)", {216, 148, 21, 17}, "7", kSmall},
    {Kind::Button, "Command3(7)", {248, 148, 21, 17}, "8", kSmall},
    {Kind::Button, "Command3(8)", {280, 148, 21, 17}, "9", kSmall},
    {Kind::Band, "lblCze", {32, 168, 298, 25}, "", {13.5, true}, kBrown, kBeige},
    {Kind::TranslationCover, "lblHideCz", {24, 168, 305, 25}, "Click here for Czech translation", {14.25, true}, kBeige, kBlack},
    {Kind::Band, "Label4", {24, 168, 9, 25}, "", kSmall, kBrown, kBeige},
    {Kind::Band, "Label7", {24, 200, 9, 153}, "", kSmall, kBrown, kBeige},
    {Kind::Definition, "txtDef", kDefinitionPlace},
    {Kind::PictureFrame, "picPic", {192, 200, 137, 153}, "", {}, kBrown, kBeige},
    {Kind::Notice, "rtbLexoraNot", {24, 200, 305, 145}, "", {}, kBrown, kBeige},
    {Kind::InstallPrompt, "fmeInstallLexora", {48, 224, 281, 57}, "", {}, kPromptText, kBlack},
    {Kind::Button, "Command5", {96, 360, 153, 33}, "Add to Lesson", {14.25, true}},
    {Kind::Button, "Command2", {96, 400, 65, 25}, "< Prev", {11.25, true}},
    {Kind::Button, "Command4", {184, 400, 65, 25}, "Next >", {11.25, true}},
    {Kind::CloseSpot, "lblClose", {344, 0, 25, 17}},
};

// A panel of the window with what it holds: the transcription's glyph slots, the word's
// picture, the install prompt's text.
QWidget* MakePanel(QWidget* window, const Part<Kind>& part) {
  // Reached only from MakePart's default branch; a kind that is not a panel throws logic_error.
  switch (part.kind) {
    case Kind::GlyphStrip: {
      auto* strip = new QWidget(window);
      // Slots start hidden and are named imgPrn(i), the names BuildLayout looks up;
      // DrawTranscription shows and places them.
      for (int i = 0; i < dictionary::kStripSlots; ++i) {
        auto* slot = new QLabel(strip);
        slot->setObjectName(QStringLiteral("imgPrn(%1)").arg(i));
        slot->hide();
      }
      strip->hide();
      return strip;
    }
    case Kind::PictureFrame: {
      auto* frame = new QWidget(window);
      auto* picture = new QLabel(frame);
      // A child of the frame, so the geometry PlacePicture sets is relative to the frame.
      picture->setObjectName(QStringLiteral("Image1"));
      picture->setScaledContents(true);
      picture->hide();
      return frame;
    }
    case Kind::Notice: {
      auto* notice = new QTextEdit(window);
      notice->setReadOnly(true);
      notice->setFrameShape(QFrame::NoFrame);
      notice->setFont(SansSerifFont(9.75));
      notice->setPlainText(kLexoraNotice);
      notice->hide();
      return notice;
    }
    case Kind::InstallPrompt: {
      auto* prompt = new QFrame(window);
      prompt->setFrameShape(QFrame::Box);
      auto* text = new QLabel(kInstallPrompt, prompt);
      text->setObjectName(QStringLiteral("Label3"));
      // The text keeps inside the frame, so that its wrapped lines are not cut off.
      text->setGeometry(8, 8, 265, 45);
      text->setWordWrap(true);
      text->setFont(ArialFont(12, true));
      SetPanelColours(*text, part.text, part.back);
      prompt->hide();
      return prompt;
    }
    default: throw std::logic_error("not a panel");
  }
}

// Branches that return early keep the colours they set themselves; those that break, and the
// panels, take the part's text and back colours through SetPanelColours.
QWidget* MakePart(QWidget* window, const ControlStore& store, const Part<Kind>& part) {
  const QString caption = QString::fromUtf8(part.caption);
  QWidget* made = nullptr;
  switch (part.kind) {
    case Kind::Direction: {
      auto* direction = new QLabel(window);
      QFont font = ArialFont(9);
      font.setItalic(true);
      direction->setFont(font);
      SetTextColour(*direction, part.text);
      return direction;
    }
    case Kind::Note: {
      auto* note = new QLabel(window);
      note->setAlignment(Qt::AlignCenter);
      SetTextColour(*note, part.text);
      note->hide();
      return note;
    }
    case Kind::Option:
      made = new QRadioButton(caption, window);
      made->setStyleSheet(QStringLiteral("QRadioButton { background: %1; color: %2; padding-left: 2px; }")
                              .arg(CssColour(part.back), CssColour(part.text)));
      return made;
    case Kind::SearchBox:
      made = new QLineEdit(window);
      made->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: %1; border: 1px solid %2; }")
                              .arg(CssColour(colour::kNormalText), CssColour(kBrown)));
      return made;
    case Kind::Button: return NewButton(window, caption);
    case Kind::Band: {
      auto* band = new QLabel(window);
      band->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // The narrow bands at the ends lie over the text bands' first pixels: the text starts after.
      band->setIndent(kBandIndent);
      made = band;
      break;
    }
    case Kind::SoundIcon: {
      auto* icon = new ClickableLabel(window, {}, {});
      icon->setPixmap(GamePicture(store, "glyphs/imgSnd.png"));
      icon->setScaledContents(true);
      icon->setCursor(store.HandCursor());
      icon->hide();
      return icon;
    }
    case Kind::TranslationCover: {
      auto* cover = new ClickableLabel(window, {}, {}, caption);
      cover->setAlignment(Qt::AlignCenter);
      cover->setCursor(store.HandCursor());
      cover->hide();
      made = cover;
      break;
    }
    // The box sets its own name, font and colours.
    case Kind::Definition: return new DefinitionBox(window);
    case Kind::CloseSpot: return NewClickSpot(window, {}, {}, store.PointCursor());
    // GlyphStrip, PictureFrame, Notice and InstallPrompt.
    default: made = MakePanel(window, part); break;
  }
  SetPanelColours(*made, part.text, part.back);
  return made;
}

// An empty headword marks a no-match entry; ShowPageButtons uses the same test for an empty
// history slot.
bool IsNoMatchEntry(const DictionaryEntry& entry) { return entry.headword.empty(); }

}  // namespace

DefinitionBox::DefinitionBox(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("txtDef"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFont(ArialFont(8.25, true));
  SetPanelColours(*this, kBrown, kBeige);
  // The viewport is filled so the beige panel background shows behind the text.
  viewport()->setAutoFillBackground(true);
}

// The base handler selects the word under the mouse first; the selection is then sent on, and the
// window searches for it.
void DefinitionBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  const QString selected = textCursor().selectedText();
  if (!selected.isEmpty()) emit wordChosen(selected);
}

DictionaryWindow::DictionaryWindow(QWidget* parent, ControlStore& store, std::unique_ptr<WordSoundPlayer> player)
    : Screen(parent, QStringLiteral("frmDictionary"), kSize),
      store_(store),
      player_(std::move(player)),
      lookup_(store.root()),
      lesson_(dictionary::LoadLessonList(store.root())) {
  setWindowTitle(QStringLiteral("Dictionary"));
  SetBackground(GamePicture(store, "screens/dictionary.png"), colour::kBlack);
  // Must run before BuildLayout and any lookup, since DrawTranscription finds glyph pictures in
  // glyphs_ by name.
  LoadGlyphImages();
  BuildLayout();
}

// Unload is guarded, so a close followed by destruction writes the lesson file at most once.
DictionaryWindow::~DictionaryWindow() { Unload(); }

void DictionaryWindow::LoadGlyphImages() {
  for (const dictionary::GlyphImage& glyph : dictionary::GlyphImages()) {
    glyphs_.emplace(std::string(glyph.name), GamePicture(store_, "glyphs/" + std::string(glyph.name) + ".png"));
  }
}

void DictionaryWindow::BuildLayout() {
  // Every name looked up below must match the names that kParts and MakePanel give.
  BuildParts<Kind>(kParts, [this](const Part<Kind>& part) { return MakePart(this, store_, part); });
  direction_ = FindPart<QLabel>(this, "lblDirection");
  otherDirection_ = FindPart<QLabel>(this, "lblOtherDirection");
  englishOption_ = FindPart<QRadioButton>(this, "optEn");
  czechOption_ = FindPart<QRadioButton>(this, "optCz");
  searchBox_ = FindPart<QLineEdit>(this, "text1");
  searchButton_ = FindPart<QPushButton>(this, "Command1");
  headword_ = FindPart<QLabel>(this, "lblEng");
  transcriptionStrip_ = FindPart<QWidget>(this, "frmPrn");
  // Slot i is imgPrn(i), as named in MakePanel.
  for (size_t i = 0; i < glyphSlots_.size(); ++i) glyphSlots_[i] = FindPart<QLabel>(this, QStringLiteral("imgPrn(%1)").arg(i));
  englishSoundIcon_ = FindPart<ClickableLabel>(this, "imgSnd");
  czechSoundIcon_ = FindPart<ClickableLabel>(this, "imgSndCz");
  for (size_t i = 0; i < matchButtons_.size(); ++i) matchButtons_[i] = FindPart<QPushButton>(this, QStringLiteral("Command3(%1)").arg(i));
  translation_ = FindPart<QLabel>(this, "lblCze");
  translationCover_ = FindPart<ClickableLabel>(this, "lblHideCz");
  definition_ = FindPart<DefinitionBox>(this, "txtDef");
  pictureFrame_ = FindPart<QWidget>(this, "picPic");
  wordPicture_ = FindPart<QLabel>(this, "Image1");
  lexoraNotice_ = FindPart<QWidget>(this, "rtbLexoraNot");
  installPrompt_ = FindPart<QFrame>(this, "fmeInstallLexora");
  addToLesson_ = FindPart<QPushButton>(this, "Command5");
  olderPage_ = FindPart<QPushButton>(this, "Command2");
  newerPage_ = FindPart<QPushButton>(this, "Command4");
  // ConnectParts uses the pointers just found, so it must come after them.
  ConnectParts();

  // Esc, Enter and the cover's key rule hold wherever the focus is in the window.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  searchBox_->setFocus();
}

void DictionaryWindow::ConnectParts() {
  connect(englishOption_, &QRadioButton::toggled, this, &DictionaryWindow::ShowDirection);
  // Set after the connection, so toggled fires and ShowDirection gives the direction label its
  // first text.
  englishOption_->setChecked(true);
  connect(searchButton_, &QPushButton::clicked, this, &DictionaryWindow::RunSearch);
  for (ClickableLabel* icon : {englishSoundIcon_, czechSoundIcon_}) connect(icon, &ClickableLabel::clicked, this, &DictionaryWindow::Replay);
  // Button n sits at index n - 1; the lambda passes n, the 1-based position on the page.
  for (int n = 1; n <= dictionary::LookupHistory::kPositionsPerPage; ++n) {
    QPushButton* button = matchButtons_[static_cast<size_t>(n - 1)];
    button->setCheckable(true);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, n] { ChooseMatch(n); });
  }
  // Clicking the cover hides it and shows the translation beneath.
  connect(translationCover_, &ClickableLabel::clicked, translationCover_, &QWidget::hide);
  connect(definition_, &DefinitionBox::wordChosen, this, [this](const QString& word) {
    searchBox_->setText(word);
    RunSearch();
  });
  // These stay disabled until a lookup or a page change enables them.
  for (QPushButton* button : {addToLesson_, olderPage_, newerPage_}) button->setEnabled(false);
  connect(addToLesson_, &QPushButton::clicked, this, &DictionaryWindow::AddToLesson);
  connect(olderPage_, &QPushButton::clicked, this, &DictionaryWindow::PageOlder);
  connect(newerPage_, &QPushButton::clicked, this, &DictionaryWindow::PageNewer);
  connect(FindPart<ClickableLabel>(this, "lblClose"), &ClickableLabel::clicked, this, &DictionaryWindow::closeChosen);

  selectionTimer_ = NewTimer(this, QStringLiteral("tmrSel"), kSelectionMs, true);
  soundTimer_ = NewTimer(this, QStringLiteral("tmrSound"), kSoundDelayMs, true);
  pictureTimer_ = NewTimer(this, QStringLiteral("tmrPic"), kPictureDelayMs, true);
  connect(selectionTimer_, &QTimer::timeout, this, &DictionaryWindow::ClearSelection);
  connect(soundTimer_, &QTimer::timeout, this, &DictionaryWindow::PlayPendingSound);
  connect(pictureTimer_, &QTimer::timeout, this, &DictionaryWindow::PlacePicture);
}

bool DictionaryWindow::English() const { return englishOption_->isChecked(); }

void DictionaryWindow::ShowDirection() {
  direction_->setText(English() ? QStringLiteral("English - Czech") : QStringLiteral("Czech - English"));
}

// Called when the window comes up: text still in the box is searched again, otherwise the box
// takes the focus.
void DictionaryWindow::Activated() {
  if (!searchBox_->text().isEmpty()) {
    RunSearch();
  } else {
    searchBox_->setFocus();
  }
  if (!store_.flags.lexorapresent) lexoraNotice_->show();
}

void DictionaryWindow::RunSearch() {
  // Hidden first, even when the box is empty and nothing else happens.
  translationCover_->hide();
  if (searchBox_->text().isEmpty()) return;
  englishSoundIcon_->hide();
  transcriptionStrip_->hide();
  otherDirection_->hide();
  // The unnormalised text is kept for the Czech fallback.
  const std::string typed = ToGameText(searchBox_->text());
  std::string text = typed;
  if (English()) {
    text = dictionary::NormaliseEnglishText(text);
    // The box shows the normalised English text.
    searchBox_->setText(FromGameText(text));
  }
  for (QPushButton* button : matchButtons_) button->hide();

  dictionary::LookupHistory& history = lookup_.history();
  // The story sentence serves one search only: RunStorySearch sets it, this exchange resets it,
  // and the next plain search uses LookUpEnglish.
  const std::optional<std::string> story = std::exchange(storySentence_, std::nullopt);
  if (English()) {
    const int found = story ? dictionary::LookUpInStory(lookup_, text, *story) : lookup_.LookUpEnglish(text);
    // Older is enabled only if history page 1 exists; newer is disabled, since page 0 is the
    // newest and PageNewer stops there.
    if (history.PagePresent(1)) olderPage_->setEnabled(true);
    newerPage_->setEnabled(false);
    if (lookup_.irregularFileMissing()) installPrompt_->show();
    // Only when English found nothing; the selection timer is still started before returning.
    if (found == 0 && SearchCzechInstead(typed)) {
      selectionTimer_->start();
      return;
    }
    if (found == 0) {
      ShowNoMatch(true);
    } else {
      ShowFirstButtons(found);
      ShowEnglishEntry();
      KeepForReview(text);
    }
  } else {
    const int found = lookup_.LookUpCzech(text);
    if (found == 0) {
      ShowNoMatch(false);
    } else {
      ShowFirstButtons(found);
      ShowCzechEntry();
      KeepForReview(text);
    }
  }
  // Clears the definition's selection and returns the focus to the search box after a short delay.
  selectionTimer_->start();
}

void DictionaryWindow::RunStorySearch(const std::string& sentence) {
  storySentence_ = sentence;
  RunSearch();
}

// A word with no English entry that is a Czech word: the Czech-English answer, and a word
// that says the direction changed.
bool DictionaryWindow::SearchCzechInstead(const std::string& typed) {
  // Lowercased but not normalised as English text.
  const std::string czech = text::ToLower(typed);
  const int found = lookup_.LookUpCzech(czech);
  if (found == 0) return false;
  // Checking the Czech option unchecks the English one, and its toggled signal updates the
  // direction label.
  czechOption_->setChecked(true);
  otherDirection_->setText(QStringLiteral("No English word \u201C%1\u201D: Czech-English shown").arg(FromGameText(czech)));
  otherDirection_->show();
  ShowFirstButtons(found);
  ShowCzechEntry();
  KeepForReview(czech);
  return true;
}

// The first entry found enters the review list; the window knows no sentence of the story.
void DictionaryWindow::KeepForReview(const std::string& typed) {
  // Slot 1 holds the first match of a new search; the last argument is empty because the window
  // knows no story sentence.
  const std::string problem = review::RecordLookedUp(store_.root(), dictionary::WithoutStoryLabel(lookup_.history().entries[1]), !English(), typed, "");
  // A non-empty result is a problem text to show; an empty one means the record was made.
  if (!problem.empty()) QMessageBox::warning(this, QStringLiteral("Review list"), FromGameText(problem));
}

void DictionaryWindow::ShowNoMatch(bool english) {
  // English no-match shows the fixed no-match translation under a blank headword; Czech shows the
  // message in the headword band.
  headword_->setText(english ? QString() : QStringLiteral("no match found"));
  translation_->setText(english ? FromGameText(dictionary::kNoMatchTranslation) : QString());
  definition_->clear();
  // With kept_ empty, Replay has no file to play.
  kept_ = {};
  englishSoundIcon_->hide();
  czechSoundIcon_->hide();
  SetPictureShown(false);
  // Nothing to collect from a failed lookup.
  addToLesson_->setEnabled(false);
}

void DictionaryWindow::ShowFirstButtons(int matchCount) {
  // Positions per page bound the buttons shown: any matches beyond them reach the user through the
  // history pages.
  const int shown = std::min(matchCount, dictionary::LookupHistory::kPositionsPerPage);
  for (int n = 1; n <= shown; ++n) ShowMatchButton(n);
  MarkCurrentMatch(1);
}

// The button of the entry shown is pressed in; it stays pressed until another is chosen.
void DictionaryWindow::MarkCurrentMatch(int k) {
  // Exactly button k - 1 is checked; every other one is unchecked.
  for (size_t i = 0; i < matchButtons_.size(); ++i) matchButtons_[i]->setChecked(static_cast<int>(i) == k - 1);
}

void DictionaryWindow::ShowMatchButton(int n) {
  QPushButton* button = matchButtons_[static_cast<size_t>(n - 1)];
  button->setText(QString::number(n));
  button->setEnabled(true);
  button->show();
}

// Both layouts start here: both icons and the strip are hidden, so each caller shows only what the
// entry has. The returned reference points into the lookup history.
const DictionaryEntry& DictionaryWindow::ShowEntryTexts() {
  englishSoundIcon_->hide();
  czechSoundIcon_->hide();
  transcriptionStrip_->hide();
  const DictionaryEntry& entry = lookup_.history().Current();
  // The story's sense says so beside its headword.
  headword_->setText(FromGameText(entry.headword) +
                     (dictionary::IsStorySense(entry) ? FromGameText(std::string(dictionary::kStoryLabel)) : QString()));
  // The grammar note is kept without the story label.
  kept_.grammarNote = dictionary::WithoutStoryLabel(entry).grammarNote;
  translation_->setText(FromGameText(entry.translation));
  definition_->setPlainText(FromGameText(entry.definition));
  return entry;
}

void DictionaryWindow::ShowEnglishEntry() {
  const DictionaryEntry& entry = ShowEntryTexts();
  // The sound field holds both the recording's name and the transcription.
  const dictionary::SoundField field = dictionary::SplitSoundField(entry.soundField);
  FindSound(field.recordedName, entry.headword, englishSoundIcon_);
  kept_.transcription = field.transcription;
  // With no transcription the strip stays hidden, as ShowEntryTexts left it.
  if (!field.transcription.empty()) DrawTranscription(field.transcription);

  kept_.pictureFile = entry.pictureFile;
  SetPictureShown(ShowWordPicture(entry.pictureFile));
  UpdateAddToLesson(EntryLayout::English);
  // Only the English layout covers the translation; raising keeps the cover above the later-built
  // end band.
  translationCover_->show();
  translationCover_->raise();
  // The box is cleared after each entry is shown, so the next word is typed fresh.
  searchBox_->clear();
}

void DictionaryWindow::ShowCzechEntry() {
  const DictionaryEntry& entry = ShowEntryTexts();
  // The Czech layout shows no transcription and no picture, but keeps the picture file name.
  FindSound(dictionary::SplitSoundField(entry.soundField).recordedName, entry.headword, czechSoundIcon_);
  kept_.transcription.clear();
  kept_.pictureFile = entry.pictureFile;
  SetPictureShown(false);
  UpdateAddToLesson(EntryLayout::CzechEnglish);
  searchBox_->clear();
}

void DictionaryWindow::UpdateAddToLesson(EntryLayout layout) {
  const DictionaryEntry& entry = lookup_.history().Current();
  // Enabled only for a real entry, when the lesson is not full and the entry is not already in it
  // for this layout.
  addToLesson_->setEnabled(!IsNoMatchEntry(entry) && !lesson_.Full() && !dictionary::IsInLesson(lesson_, entry, layout));
}

void DictionaryWindow::FindSound(const std::string& recordedName, const std::string& headword, QWidget* icon) {
  // The recording's name is tried first, then the headword.
  const std::string file = dictionary::ResolveWordSound(store_.root(), recordedName.empty() ? headword : recordedName);
  kept_.soundFile = file;
  spokenWord_.clear();
  if (file.empty()) {
    // Only the English icon falls back to speaking the headword; a Czech entry with no file leaves
    // its icon hidden.
    if (icon != englishSoundIcon_ || headword.empty()) return;
    spokenWord_ = headword;
    icon->show();
    SpeakWord();
    return;
  }
  icon->show();
  PlayWordSound(file);
}

void DictionaryWindow::PlayWordSound(const std::string& file) {
  // Only the newest entry's recording plays when several are shown within the delay.
  pendingSound_ = dictionary::WordSoundPath(store_.root(), file).value_or(std::filesystem::path());
  pendingSpoken_.clear();
  soundTimer_->start();
}

void DictionaryWindow::SpeakWord() {
  // Clearing the file lets the spoken word be the one the timer uses.
  pendingSound_.clear();
  pendingSpoken_ = spokenWord_;
  soundTimer_->start();
}

// A recorded file wins over a spoken word; the spoken word goes out through the speakWord signal.
void DictionaryWindow::PlayPendingSound() {
  if (!pendingSound_.empty()) {
    player_->Play(pendingSound_);
  } else if (!pendingSpoken_.empty()) {
    emit speakWord(FromGameText(pendingSpoken_));
  }
}

void DictionaryWindow::Replay() {
  // Resolves the kept file name again; with none, it falls back to the spoken word if there is
  // one.
  const std::string file = dictionary::ResolveWordSound(store_.root(), kept_.soundFile);
  if (!file.empty()) {
    PlayWordSound(file);
  } else if (!spokenWord_.empty()) {
    SpeakWord();
  }
}

void DictionaryWindow::DrawTranscription(const std::string& stored) {
  const dictionary::TranscriptionStrip strip = dictionary::DrawTranscription(stored);
  // The glyph text replaces the stored transcription that ShowEnglishEntry kept.
  kept_.transcription = strip.glyphText;
  for (size_t i = 0; i < glyphSlots_.size(); ++i) {
    QLabel* slot = glyphSlots_[i];
    // Slots beyond the glyph count are hidden, so no glyphs from a longer earlier word remain.
    if (i >= strip.glyphs.size()) {
      slot->hide();
      continue;
    }
    const dictionary::PlacedGlyph& glyph = strip.glyphs[i];
    const auto image = glyphs_.find(glyph.image->name);
    // A glyph with no loaded picture still takes its place, with an empty pixmap.
    slot->setPixmap(image != glyphs_.end() ? image->second : QPixmap());
    slot->setGeometry(glyph.left, 1, glyph.image->width, dictionary::kGlyphHeight);
    slot->show();
  }
  // Right-aligned against the icon: a strip 100 wide starts at 304 - 1 - 100 = 203 and covers x
  // 203 to 302, leaving x 303 free.
  transcriptionStrip_->setGeometry(kSoundIconLeft - 1 - strip.width, kStripTop, strip.width, strip.height);
  transcriptionStrip_->show();
}

// True when a picture will show; its placement waits for the picture timer.
bool DictionaryWindow::ShowWordPicture(const std::string& pictureFile) {
  wordPicture_->hide();
  pictureReady_ = false;
  const auto path = dictionary::WordPicturePath(store_.root(), pictureFile);
  if (!path) return false;
  loadedPicture_ = QPixmap(QString::fromStdString(path->string()));
  // A file that is there but cannot be read counts as no picture.
  if (loadedPicture_.isNull()) return false;
  wordPicture_->setPixmap(loadedPicture_);
  pictureReady_ = true;
  pictureTimer_->start();
  return true;
}

void DictionaryWindow::PlacePicture() {
  // Guards against SetPictureShown(false) clearing the picture between the timer's start and its
  // timeout.
  if (!pictureReady_) return;
  const auto fit = dictionary::FitWordPicture(loadedPicture_.width(), loadedPicture_.height());
  // With no fit, the picture stays hidden.
  if (!fit) return;
  wordPicture_->setGeometry(fit->left, fit->top, fit->width, fit->height);
  wordPicture_->show();
}

// Hiding also cancels a pending placement; the definition widens to 297 without a picture and
// narrows to 161 beside one.
void DictionaryWindow::SetPictureShown(bool shown) {
  if (!shown) {
    wordPicture_->hide();
    pictureReady_ = false;
  }
  pictureFrame_->setVisible(shown);
  QRect place = kDefinitionPlace;
  place.setWidth(shown ? kDefinitionNarrow : kDefinitionWide);
  definition_->setGeometry(place);
}

// Higher page numbers are older. Example: from page 1 the view moves to page 2, slot 10 * 2 + 1 =
// 21.
void DictionaryWindow::PageOlder() {
  dictionary::LookupHistory& history = lookup_.history();
  const int page = history.CurrentPage() + 1;
  history.currentSlot = 10 * page + 1;
  // Older stops at the last page, or when no page follows this one.
  if (page == dictionary::LookupHistory::kPageCount - 1 || !history.PagePresent(page + 1)) olderPage_->setEnabled(false);
  newerPage_->setEnabled(true);
  // History pages always show the English layout.
  ShowEnglishEntry();
  ShowPageButtons();
}

void DictionaryWindow::PageNewer() {
  dictionary::LookupHistory& history = lookup_.history();
  const int page = history.CurrentPage() - 1;
  history.currentSlot = 10 * page + 1;
  // Page 0 is the newest, so newer stops there.
  if (page == 0) newerPage_->setEnabled(false);
  olderPage_->setEnabled(true);
  ShowEnglishEntry();
  ShowPageButtons();
}

void DictionaryWindow::ShowPageButtons() {
  const dictionary::LookupHistory& history = lookup_.history();
  // Page p's matches are in slots 10 * p + 1 onward; a slot with an empty headword hides its
  // button.
  const int first = 10 * history.CurrentPage();
  for (int n = 1; n <= dictionary::LookupHistory::kPositionsPerPage; ++n) {
    if (history.entries[static_cast<size_t>(first + n)].headword.empty()) {
      matchButtons_[static_cast<size_t>(n - 1)]->hide();
    } else {
      ShowMatchButton(n);
    }
  }
  MarkCurrentMatch(1);
}

void DictionaryWindow::ChooseMatch(int k) {
  dictionary::LookupHistory& history = lookup_.history();
  // Example: on page 1, match 3 is slot 10 * 1 + 3 = 13.
  history.currentSlot = 10 * history.CurrentPage() + k;
  MarkCurrentMatch(k);
  ShowEnglishEntry();
}

void DictionaryWindow::AddToLesson() {
  dictionary::AddToLesson(lesson_, lookup_.history().Current(), English() ? EntryLayout::English : EntryLayout::CzechEnglish);
  // Disabled right after adding, so the same entry is not added twice.
  addToLesson_->setEnabled(false);
  if (searchBox_->isEnabled()) searchBox_->setFocus();
}

void DictionaryWindow::ClearSelection() {
  QTextCursor cursor = definition_->textCursor();
  cursor.clearSelection();
  // The cursor goes back to the start, so the definition shows its top.
  cursor.setPosition(0);
  definition_->setTextCursor(cursor);
  searchBox_->setFocus();
}

void DictionaryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    emit closeChosen();
    return;
  }
  Screen::keyPressEvent(event);
}

// Handles key presses only; every other event passes through untouched.
bool DictionaryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Any key pressed on the Czech option hides the cover, before the key is handled.
  if (watched == czechOption_) translationCover_->hide();
  if (key == Qt::Key_Escape) {
    emit closeChosen();
    return true;
  }
  // Search is the window's default button: Enter runs it unless a button has the focus.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !qobject_cast<QPushButton*>(watched)) {
    RunSearch();
    return true;
  }
  // Other keys go on to the widget that has the focus.
  return false;
}

void DictionaryWindow::closeEvent(QCloseEvent* event) {
  Unload();
  Screen::closeEvent(event);
}

void DictionaryWindow::Unload() {
  // Runs once, whether from closeEvent or the destructor.
  if (unloaded_) return;
  unloaded_ = true;
  // Stopping the timer means no pending sound plays after the window unloads.
  soundTimer_->stop();
  // The lesson file is written only when the list changed.
  if (lesson_.Changed()) dictionary::WriteLessonFile(store_.root(), lesson_);
}

}  // namespace orlimond::desktop
