#include "windows/dictionary_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "shell/control_store.h"
#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "widgets/look.h"

namespace orlimond::desktop {
namespace {

using dictionary::DictionaryEntry;
using dictionary::EntryLayout;

using colour::kBeige;
using colour::kBrown;
const QColor kOptionBack{0xA2, 0x82, 0x64};
const QColor kPromptText{0xFF, 0xE0, 0xC0};

constexpr int kSelectionMs = 100;
constexpr int kSoundDelayMs = 40;
constexpr int kPictureDelayMs = 1;
constexpr int kSoundIconLeft = 304;
constexpr int kStripTop = 128;
constexpr int kDefinitionNarrow = 161;
constexpr int kDefinitionWide = 297;
const QRect kDefinitionPlace{32, 200, kDefinitionNarrow, 153};

const QString kLexoraNotice = QStringLiteral(
    "Lexora not present or game not installed properly. "
    "Lexora není k dispozici nebo hra není nainstalována správně.");
// The data pack is made by the game's set-up, which the README describes.
const QString kInstallPrompt =
    QStringLiteral("Please install LEXORA to use the dictionary. More info at the game's README.");

// The window's panels: their scroll bars take the panel's colours too.
void SetPanelColours(QWidget& widget, const QColor& text, const QColor& back) {
  SetColours(widget, text, back);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Button, back);
  palette.setColor(QPalette::ButtonText, text);
  widget.setPalette(palette);
}

QLabel* Band(QWidget* parent, const QString& name, const QRect& place, double points) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(ArialFont(points, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetPanelColours(*label, kBrown, kBeige);
  return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& place, double points) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setFont(ArialFont(points, true));
  // Enter presses the button that has the focus.
  button->setAutoDefault(true);
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 2px outset #F2EAD8; padding: 0; }"
                                       "QPushButton:pressed { border-style: inset; }"
                                       "QPushButton:disabled { color: #A39478; }")
                            .arg(CssColour(kBeige)));
  return button;
}

QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  option->setGeometry(place);
  option->setFont(ArialFont(8.25, true));
  option->setStyleSheet(QStringLiteral("QRadioButton { background: %1; color: %2; padding-left: 2px; }")
                            .arg(CssColour(kOptionBack), CssColour(kBeige)));
  return option;
}

bool IsNoMatchEntry(const DictionaryEntry& entry) { return entry.headword.empty(); }

}  // namespace

DefinitionBox::DefinitionBox(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("txtDef"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFont(ArialFont(8.25, true));
  SetPanelColours(*this, kBrown, kBeige);
  viewport()->setAutoFillBackground(true);
}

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
  LoadGlyphImages();
  BuildLayout();
}

DictionaryWindow::~DictionaryWindow() { Unload(); }

void DictionaryWindow::LoadGlyphImages() {
  for (const dictionary::GlyphImage& glyph : dictionary::GlyphImages()) {
    glyphs_.emplace(std::string(glyph.name), GamePicture(store_, "glyphs/" + std::string(glyph.name) + ".png"));
  }
}

void DictionaryWindow::BuildLayout() {
  englishOption_ = Option(this, QStringLiteral("optEn"), QStringLiteral("English"), {69, 56, 73, 17});
  czechOption_ = Option(this, QStringLiteral("optCz"), QStringLiteral("Czech-English"), {141, 56, 105, 17});
  englishOption_->setChecked(true);

  searchBox_ = new QLineEdit(this);
  searchBox_->setObjectName(QStringLiteral("text1"));
  searchBox_->setGeometry(69, 72, 177, 21);
  searchBox_->setFont(ArialFont(8.25, true));
  searchBox_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: %1; border: 1px solid %2; }")
                            .arg(CssColour(colour::kNormalText), CssColour(kBrown)));

  searchButton_ = Button(this, QStringLiteral("Command1"), QStringLiteral("Search"), {248, 72, 49, 18}, 8.25);
  connect(searchButton_, &QPushButton::clicked, this, &DictionaryWindow::RunSearch);

  headword_ = Band(this, QStringLiteral("lblEng"), {32, 120, 289, 25}, 14.25);
  Band(this, QStringLiteral("Label9"), {24, 120, 10, 25}, 8.25);
  Band(this, QStringLiteral("Label8"), {320, 120, 10, 25}, 8.25);

  transcriptionStrip_ = new QWidget(this);
  transcriptionStrip_->setObjectName(QStringLiteral("frmPrn"));
  transcriptionStrip_->setGeometry(128, kStripTop, 169, 25);
  SetPanelColours(*transcriptionStrip_, kBrown, kBeige);
  for (int i = 0; i < dictionary::kStripSlots; ++i) {
    auto* slot = new QLabel(transcriptionStrip_);
    slot->setObjectName(QStringLiteral("imgPrn(%1)").arg(i));
    slot->hide();
    glyphSlots_[static_cast<size_t>(i)] = slot;
  }
  transcriptionStrip_->hide();

  const QPixmap speaker = GamePicture(store_, "glyphs/imgSnd.png");
  for (ClickableLabel** icon : {&englishSoundIcon_, &czechSoundIcon_}) {
    *icon = new ClickableLabel(this, icon == &englishSoundIcon_ ? QStringLiteral("imgSnd") : QStringLiteral("imgSndCz"),
                               {kSoundIconLeft, kStripTop, 16, 16});
    (*icon)->setPixmap(speaker);
    (*icon)->setScaledContents(true);
    (*icon)->setCursor(store_.HandCursor());
    (*icon)->hide();
    connect(*icon, &ClickableLabel::clicked, this, &DictionaryWindow::Replay);
  }

  for (int n = 1; n <= dictionary::LookupHistory::kPositionsPerPage; ++n) {
    QPushButton* button = Button(this, QStringLiteral("Command3(%1)").arg(n - 1), QString::number(n),
                                 {24 + 32 * (n - 1), 148, 21, 17}, 8.25);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, n] { ChooseMatch(n); });
    matchButtons_[static_cast<size_t>(n - 1)] = button;
  }

  translation_ = Band(this, QStringLiteral("lblCze"), {32, 168, 298, 25}, 13.5);
  translationCover_ = new ClickableLabel(this, QStringLiteral("lblHideCz"), {24, 168, 305, 25},
                               QStringLiteral("Click here for Czech translation"));
  translationCover_->setFont(ArialFont(14.25, true));
  translationCover_->setAlignment(Qt::AlignCenter);
  translationCover_->setCursor(store_.HandCursor());
  SetPanelColours(*translationCover_, kBeige, colour::kBlack);
  translationCover_->hide();
  connect(translationCover_, &ClickableLabel::clicked, translationCover_, &QWidget::hide);
  Band(this, QStringLiteral("Label4"), {24, 168, 9, 25}, 8.25);
  Band(this, QStringLiteral("Label7"), {24, 200, 9, 153}, 8.25);

  definition_ = new DefinitionBox(this);
  definition_->setGeometry(kDefinitionPlace);
  connect(definition_, &DefinitionBox::wordChosen, this, [this](const QString& word) {
    searchBox_->setText(word);
    RunSearch();
  });

  pictureFrame_ = new QWidget(this);
  pictureFrame_->setObjectName(QStringLiteral("picPic"));
  pictureFrame_->setGeometry(192, 200, 137, 153);
  SetPanelColours(*pictureFrame_, kBrown, kBeige);
  wordPicture_ = new QLabel(pictureFrame_);
  wordPicture_->setObjectName(QStringLiteral("Image1"));
  wordPicture_->setScaledContents(true);
  wordPicture_->hide();

  auto* notice = new QTextEdit(this);
  notice->setObjectName(QStringLiteral("rtbLexoraNot"));
  notice->setGeometry(24, 200, 305, 145);
  notice->setReadOnly(true);
  notice->setFrameShape(QFrame::NoFrame);
  notice->setFont(SansSerifFont(9.75));
  SetPanelColours(*notice, kBrown, kBeige);
  notice->setPlainText(kLexoraNotice);
  notice->hide();
  lexoraNotice_ = notice;

  installPrompt_ = new QFrame(this);
  installPrompt_->setObjectName(QStringLiteral("fmeInstallLexora"));
  installPrompt_->setGeometry(48, 224, 281, 57);
  installPrompt_->setFrameShape(QFrame::Box);
  SetPanelColours(*installPrompt_, kPromptText, colour::kBlack);
  auto* prompt = new QLabel(kInstallPrompt, installPrompt_);
  prompt->setObjectName(QStringLiteral("Label3"));
  // The label keeps inside the frame, so that its wrapped text is not cut off.
  prompt->setGeometry(8, 8, 265, 45);
  prompt->setWordWrap(true);
  prompt->setFont(ArialFont(12, true));
  SetPanelColours(*prompt, kPromptText, colour::kBlack);
  installPrompt_->hide();

  addToLesson_ = Button(this, QStringLiteral("Command5"), QStringLiteral("Add to Lesson"), {96, 360, 153, 33}, 14.25);
  addToLesson_->setEnabled(false);
  connect(addToLesson_, &QPushButton::clicked, this, &DictionaryWindow::AddToLesson);
  olderPage_ = Button(this, QStringLiteral("Command2"), QStringLiteral("< Prev"), {96, 400, 65, 25}, 11.25);
  olderPage_->setEnabled(false);
  connect(olderPage_, &QPushButton::clicked, this, &DictionaryWindow::PageOlder);
  newerPage_ = Button(this, QStringLiteral("Command4"), QStringLiteral("Next >"), {184, 400, 65, 25}, 11.25);
  newerPage_->setEnabled(false);
  connect(newerPage_, &QPushButton::clicked, this, &DictionaryWindow::PageNewer);

  auto* close = NewClickSpot(this, QStringLiteral("lblClose"), {344, 0, 25, 17}, store_.PointCursor());
  connect(close, &ClickableLabel::clicked, this, &DictionaryWindow::closeChosen);

  selectionTimer_ = NewTimer(this, QStringLiteral("tmrSel"), kSelectionMs, true);
  soundTimer_ = NewTimer(this, QStringLiteral("tmrSound"), kSoundDelayMs, true);
  pictureTimer_ = NewTimer(this, QStringLiteral("tmrPic"), kPictureDelayMs, true);
  connect(selectionTimer_, &QTimer::timeout, this, &DictionaryWindow::ClearSelection);
  connect(soundTimer_, &QTimer::timeout, this, &DictionaryWindow::PlayPendingSound);
  connect(pictureTimer_, &QTimer::timeout, this, &DictionaryWindow::PlacePicture);

  // Esc, Enter and the cover's key rule hold wherever the focus is in the window.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  searchBox_->setFocus();
}

bool DictionaryWindow::English() const { return englishOption_->isChecked(); }

void DictionaryWindow::Activated() {
  if (!searchBox_->text().isEmpty()) {
    RunSearch();
  } else {
    searchBox_->setFocus();
  }
  if (!store_.flags.lexorapresent) lexoraNotice_->show();
}

void DictionaryWindow::RunSearch() {
  translationCover_->hide();
  if (searchBox_->text().isEmpty()) return;
  englishSoundIcon_->hide();
  transcriptionStrip_->hide();
  std::string text = ToGameText(searchBox_->text());
  if (English()) {
    text = dictionary::NormaliseEnglishText(text);
    searchBox_->setText(FromGameText(text));
  }
  for (QPushButton* button : matchButtons_) button->hide();

  dictionary::LookupHistory& history = lookup_.history();
  if (English()) {
    const int found = lookup_.LookUpEnglish(text);
    if (history.PagePresent(1)) olderPage_->setEnabled(true);
    newerPage_->setEnabled(false);
    if (lookup_.irregularFileMissing()) installPrompt_->show();
    if (found == 0) {
      ShowNoMatch(true);
    } else {
      ShowFirstButtons(found);
      ShowEnglishEntry();
    }
  } else {
    const int found = lookup_.LookUpCzech(text);
    if (found == 0) {
      ShowNoMatch(false);
    } else {
      ShowFirstButtons(found);
      ShowCzechEntry();
    }
  }
  selectionTimer_->start();
}

void DictionaryWindow::ShowNoMatch(bool english) {
  headword_->setText(english ? QString() : QStringLiteral("no match found"));
  translation_->setText(english ? FromGameText(dictionary::kNoMatchTranslation) : QString());
  definition_->clear();
  kept_ = {};
  englishSoundIcon_->hide();
  czechSoundIcon_->hide();
  SetPictureShown(false);
  // Nothing to collect from a failed lookup.
  addToLesson_->setEnabled(false);
}

void DictionaryWindow::ShowFirstButtons(int matchCount) {
  const int shown = std::min(matchCount, dictionary::LookupHistory::kPositionsPerPage);
  for (int n = 1; n <= shown; ++n) ShowMatchButton(n);
  matchButtons_[0]->setEnabled(false);
}

void DictionaryWindow::ShowMatchButton(int n) {
  QPushButton* button = matchButtons_[static_cast<size_t>(n - 1)];
  button->setText(QString::number(n));
  button->setEnabled(true);
  button->show();
}

const DictionaryEntry& DictionaryWindow::ShowEntryTexts() {
  englishSoundIcon_->hide();
  czechSoundIcon_->hide();
  transcriptionStrip_->hide();
  const DictionaryEntry& entry = lookup_.history().Current();
  headword_->setText(FromGameText(entry.headword));
  kept_.grammarNote = entry.grammarNote;
  translation_->setText(FromGameText(entry.translation));
  definition_->setPlainText(FromGameText(entry.definition));
  return entry;
}

void DictionaryWindow::ShowEnglishEntry() {
  const DictionaryEntry& entry = ShowEntryTexts();
  const dictionary::SoundField field = dictionary::SplitSoundField(entry.soundField);
  FindSound(field.recordedName, entry.headword, englishSoundIcon_);
  kept_.transcription = field.transcription;
  if (!field.transcription.empty()) DrawTranscription(field.transcription);

  kept_.pictureFile = entry.pictureFile;
  SetPictureShown(ShowWordPicture(entry.pictureFile));
  UpdateAddToLesson(EntryLayout::English);
  translationCover_->show();
  translationCover_->raise();
  searchBox_->clear();
}

void DictionaryWindow::ShowCzechEntry() {
  const DictionaryEntry& entry = ShowEntryTexts();
  FindSound(dictionary::SplitSoundField(entry.soundField).recordedName, entry.headword, czechSoundIcon_);
  kept_.transcription.clear();
  kept_.pictureFile = entry.pictureFile;
  SetPictureShown(false);
  UpdateAddToLesson(EntryLayout::CzechEnglish);
  searchBox_->clear();
}

void DictionaryWindow::UpdateAddToLesson(EntryLayout layout) {
  const DictionaryEntry& entry = lookup_.history().Current();
  addToLesson_->setEnabled(!IsNoMatchEntry(entry) && !lesson_.Full() && !dictionary::IsInLesson(lesson_, entry, layout));
}

void DictionaryWindow::FindSound(const std::string& recordedName, const std::string& headword, QWidget* icon) {
  const std::string file = dictionary::ResolveWordSound(store_.root(), recordedName.empty() ? headword : recordedName);
  kept_.soundFile = file;
  if (file.empty()) return;
  icon->show();
  PlayWordSound(file);
}

void DictionaryWindow::PlayWordSound(const std::string& file) {
  // Only the newest entry's recording plays when several are shown within the delay.
  pendingSound_ = dictionary::WordSoundPath(store_.root(), file).value_or(std::filesystem::path());
  soundTimer_->start();
}

void DictionaryWindow::PlayPendingSound() {
  if (!pendingSound_.empty()) player_->Play(pendingSound_);
}

void DictionaryWindow::Replay() {
  const std::string file = dictionary::ResolveWordSound(store_.root(), kept_.soundFile);
  if (!file.empty()) PlayWordSound(file);
}

void DictionaryWindow::DrawTranscription(const std::string& stored) {
  const dictionary::TranscriptionStrip strip = dictionary::DrawTranscription(stored);
  kept_.transcription = strip.glyphText;
  for (size_t i = 0; i < glyphSlots_.size(); ++i) {
    QLabel* slot = glyphSlots_[i];
    if (i >= strip.glyphs.size()) {
      slot->hide();
      continue;
    }
    const dictionary::PlacedGlyph& glyph = strip.glyphs[i];
    const auto image = glyphs_.find(glyph.image->name);
    slot->setPixmap(image != glyphs_.end() ? image->second : QPixmap());
    slot->setGeometry(glyph.left, 1, glyph.image->width, dictionary::kGlyphHeight);
    slot->show();
  }
  transcriptionStrip_->setGeometry(kSoundIconLeft - 1 - strip.width, kStripTop, strip.width, strip.height);
  transcriptionStrip_->show();
}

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
  if (!pictureReady_) return;
  const auto fit = dictionary::FitWordPicture(loadedPicture_.width(), loadedPicture_.height());
  if (!fit) return;
  wordPicture_->setGeometry(fit->left, fit->top, fit->width, fit->height);
  wordPicture_->show();
}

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

void DictionaryWindow::PageOlder() {
  dictionary::LookupHistory& history = lookup_.history();
  const int page = history.CurrentPage() + 1;
  history.currentSlot = 10 * page + 1;
  if (page == dictionary::LookupHistory::kPageCount - 1 || !history.PagePresent(page + 1)) olderPage_->setEnabled(false);
  newerPage_->setEnabled(true);
  ShowEnglishEntry();
  ShowPageButtons();
}

void DictionaryWindow::PageNewer() {
  dictionary::LookupHistory& history = lookup_.history();
  const int page = history.CurrentPage() - 1;
  history.currentSlot = 10 * page + 1;
  if (page == 0) newerPage_->setEnabled(false);
  olderPage_->setEnabled(true);
  ShowEnglishEntry();
  ShowPageButtons();
}

void DictionaryWindow::ShowPageButtons() {
  const dictionary::LookupHistory& history = lookup_.history();
  const int first = 10 * history.CurrentPage();
  for (int n = 1; n <= dictionary::LookupHistory::kPositionsPerPage; ++n) {
    if (history.entries[static_cast<size_t>(first + n)].headword.empty()) {
      matchButtons_[static_cast<size_t>(n - 1)]->hide();
    } else {
      ShowMatchButton(n);
    }
  }
  matchButtons_[0]->setEnabled(false);
}

void DictionaryWindow::ChooseMatch(int k) {
  for (QPushButton* button : matchButtons_) button->setEnabled(true);
  dictionary::LookupHistory& history = lookup_.history();
  history.currentSlot = 10 * history.CurrentPage() + k;
  matchButtons_[static_cast<size_t>(k - 1)]->setEnabled(false);
  ShowEnglishEntry();
}

void DictionaryWindow::AddToLesson() {
  dictionary::AddToLesson(lesson_, lookup_.history().Current(), English() ? EntryLayout::English : EntryLayout::CzechEnglish);
  addToLesson_->setEnabled(false);
  if (searchBox_->isEnabled()) searchBox_->setFocus();
}

void DictionaryWindow::ClearSelection() {
  QTextCursor cursor = definition_->textCursor();
  cursor.clearSelection();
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

bool DictionaryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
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
  return false;
}

void DictionaryWindow::closeEvent(QCloseEvent* event) {
  Unload();
  Screen::closeEvent(event);
}

void DictionaryWindow::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  soundTimer_->stop();
  if (lesson_.Changed()) dictionary::WriteLessonFile(store_.root(), lesson_);
}

}  // namespace orlimond::desktop
