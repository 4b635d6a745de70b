/*
 * Runs the card review. The constructor opens a review session for today and builds the labels,
 * answer box, picture, grade buttons and progress chart from the kParts table. It then shows the
 * first due card, or the progress when nothing is due. Each card passes through ShowCard (front
 * only), Turn (back, picture, and the four grades with their next intervals) and GradeCard, which
 * writes the grade through the session and then shows the next card or ShowDone. The keys and
 * buttons read turned_ and progressShown_ to decide whether Space, Enter or 1 to 4 turn the card,
 * grade it or do nothing.
 */
#include "windows/review_window.h"

#include <stdexcept>

#include <QLineEdit>

#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "shell/control_store.h"
#include "text/code_page.h"
#include "widgets/layout.h"
#include "widgets/look.h"
#include "widgets/progress_chart.h"
#include "words/word_sound.h"

namespace orlimond::desktop {
namespace {

using review::Direction;
using review::Grade;

constexpr QColor kCounterText{0x80, 0x80, 0xFF};
constexpr QColor kSentenceText{0xA8, 0xB8, 0xD8};
// The picture area; ShowPicture places each fitted picture by offsets from its top-left corner.
constexpr QRect kPictureBox{300, 56, dictionary::kPictureSide, dictionary::kPictureSide};

enum class Kind { Counter, Front, Sentence, Answer, Back, Picture, Hear, Hint, Grade, Chart, Link, Closing, Corner };

// The row order matters beyond lookup by name: kFirstGrade and kLinkRow index into this table for
// the grade captions and the link caption.
constexpr Part<Kind> kParts[] = {
    {Kind::Counter, "lblReviewCount", {24, 48, 268, 17}, "", {9.75, true}, kCounterText},
    {Kind::Front, "lblFront", {24, 68, 268, 34}, "", {15.75, true}, colour::kHighlightText},
    {Kind::Sentence, "lblSentence", {24, 104, 268, 50}, "", {9}, kSentenceText},
    {Kind::Answer, "txtAnswer", {24, 160, 268, 24}, "", {12}, colour::kNormalText, colour::kPanel},
    {Kind::Back, "lblBack", {24, 188, 268, 46}, "", {14.25, true}, colour::kEchoText},
    {Kind::Picture, "imgWordPicture", kPictureBox},
    {Kind::Hear, "lblHear", {300, 196, 137, 17}, "Hear the word", {8.25, true}, colour::kNormalText},
    {Kind::Hint, "lblHint", {24, 238, 412, 17}, "", {8.25, true}, kSentenceText},
    {Kind::Grade, "lblGrade1", {25, 263, 98, 34}, "1 Again", {9, true}, colour::kNormalText},
    {Kind::Grade, "lblGrade2", {129, 263, 98, 34}, "2 Hard", {9, true}, colour::kNormalText},
    {Kind::Grade, "lblGrade3", {233, 263, 98, 34}, "3 Good", {9, true}, colour::kNormalText},
    {Kind::Grade, "lblGrade4", {337, 263, 98, 34}, "4 Easy", {9, true}, colour::kNormalText},
    {Kind::Chart, "imgProgress", {18, 52, 422, 182}},
    {Kind::Link, "lblProgressLink", {316, 309, 124, 17}, "Progress (Tab)", {8.25, true}, colour::kNormalText},
    {Kind::Closing, "lblClose", {170, 306, 120, 23}, "Back to Game", {9.75}, colour::kNormalText},
    {Kind::Corner, "lblCorner", {440, 0, 20, 17}},
};

// Row of lblGrade1. In Turn, kFirstGrade + i reads the captions "1 Again" to "4 Easy".
constexpr size_t kFirstGrade = 8;
// Row of lblProgressLink. ShowCard restores its caption after ShowProgress has renamed the link.
constexpr size_t kLinkRow = 13;

// The Closing row is made by the window itself through AddClosingLabel, so reaching it here throws
// logic_error.
QWidget* MakePart(QWidget* window, const ControlStore& store, const Part<Kind>& part) {
  switch (part.kind) {
    case Kind::Counter:
    case Kind::Front:
    case Kind::Sentence:
    case Kind::Back:
    case Kind::Hint: {
      auto* label = new QLabel(window);
      // Only the sentence and the back wrap. They are top-aligned so that extra lines run
      // downward, while the one-line labels are centred vertically.
      label->setWordWrap(part.kind == Kind::Sentence || part.kind == Kind::Back);
      label->setAlignment(Qt::AlignLeft | (part.kind == Kind::Sentence || part.kind == Kind::Back ? Qt::AlignTop : Qt::AlignVCenter));
      if (part.kind == Kind::Sentence) label->setFont(ArialFont(part.font.points, false));
      SetTextColour(*label, part.text);
      return label;
    }
    case Kind::Answer: {
      auto* answer = new QLineEdit(window);
      answer->setFrame(false);
      answer->setPlaceholderText(QStringLiteral("the English word"));
      SetColours(*answer, part.text, part.back);
      return answer;
    }
    case Kind::Picture: {
      auto* picture = new QLabel(window);
      picture->setScaledContents(true);
      return picture;
    }
    case Kind::Chart: return new ProgressChart(window);
    case Kind::Hear:
    case Kind::Link:
    case Kind::Grade:
      // The three clickable kinds share NewButtonLabel and differ only by the caption, size and
      // colour of their row.
      return NewButtonLabel(window, store, {}, {}, QString::fromLatin1(part.caption), part.font.points, part.text);
    case Kind::Corner: return NewClickSpot(window, {}, {}, store.HandCursor());
    case Kind::Closing: break;
  }
  throw std::logic_error("a part the window makes itself");
}

// The transcription in IPA, "[læmp]", or empty.
QString Sounds(const std::string& transcription) {
  // Each character of the converted transcription becomes its glyph's symbol. An empty result
  // gives a null QString, so the front shows the bare word; otherwise the leading space makes
  // "lamp [læmp]".
  std::string sounds;
  for (char glyph : dictionary::ConvertTranscription(transcription)) sounds += dictionary::GlyphFor(glyph).symbol;
  return sounds.empty() ? QString() : QStringLiteral(" [%1]").arg(QString::fromUtf8(sounds));
}

QString Quoted(const std::string& sentence) {
  // An empty sentence gives an empty string, which clears the label; otherwise the sentence goes
  // between curly double quotes.
  return sentence.empty() ? QString() : QStringLiteral("\u201C%1\u201D").arg(FromGameText(sentence));
}

}  // namespace

ReviewWindow::ReviewWindow(QWidget* parent, const ControlStore& store, WordSoundPlayer* sound)
    : DialogWindow(parent, QStringLiteral("frmReview"), {460, 340}),
      store_(store),
      sound_(sound),
      session_(store.root(), review::Today()) {
  SetBackground(GamePicture(store, "screens/review.png"), colour::kDialogUnder);
  setFocusPolicy(Qt::StrongFocus);
  // Counts the grade rows in the order BuildParts meets them, so gradeFrames_[0] to [3] follow
  // lblGrade1 to lblGrade4.
  size_t grade = 0;
  BuildParts<Kind>(kParts, [this, &store, &grade](const Part<Kind>& part) -> QWidget* {
    if (part.kind == Kind::Closing) {
      // The closing label gets a place one pixel larger on every side than its row.
      return AddClosingLabel(store, {}, part.place.adjusted(-1, -1, 1, 1), QString::fromLatin1(part.caption), part.font.points, part.text);
    }
    // Each grade button gets an outline one pixel around it. ShowCard and ShowProgress hide these
    // outlines, and Turn shows them.
    if (part.kind == Kind::Grade) gradeFrames_[grade++] = AddOutline(part.place.adjusted(-1, -1, 1, 1));
    return MakePart(this, store, part);
  });
  counter_ = FindPart<QLabel>(this, "lblReviewCount");
  front_ = FindPart<QLabel>(this, "lblFront");
  sentence_ = FindPart<QLabel>(this, "lblSentence");
  answer_ = FindPart<QLineEdit>(this, "txtAnswer");
  back_ = FindPart<QLabel>(this, "lblBack");
  picture_ = FindPart<QLabel>(this, "imgWordPicture");
  hint_ = FindPart<QLabel>(this, "lblHint");
  hear_ = FindPart<ClickableLabel>(this, "lblHear");
  chart_ = FindPart<ProgressChart>(this, "imgProgress");
  progressLink_ = FindPart<ClickableLabel>(this, "lblProgressLink");
  // The names lblGrade1 to lblGrade4 fill grades_[0] to [3]; ConnectParts relies on this order.
  for (size_t i = 0; i < grades_.size(); ++i) grades_[i] = FindPart<ClickableLabel>(this, QStringLiteral("lblGrade%1").arg(i + 1));
  ConnectParts();
  // With nothing due, the window opens on the progress instead of a card.
  if (session_.done()) {
    ShowDone();
  } else {
    ShowCard();
  }
  // A session problem replaces the hint that was just set, so the player sees the problem.
  if (!session_.problem().empty()) hint_->setText(FromGameText(session_.problem()));
}

void ReviewWindow::ConnectParts() {
  TakeKeysOf(answer_);
  for (size_t i = 0; i < grades_.size(); ++i) {
    // Button i sends Grade value i + 1, so the first button sends 1.
    connect(grades_[i], &ClickableLabel::clicked, this, [this, i] { GradeCard(static_cast<Grade>(i + 1)); });
  }
  connect(progressLink_, &ClickableLabel::clicked, this, [this] { ShowProgress(!progressShown_); });
  connect(answer_, &QLineEdit::returnPressed, this, &ReviewWindow::CheckTypedAnswer);
  connect(hear_, &ClickableLabel::clicked, this, [this] {
    // After the last card the link does nothing, since session_.word() is only read while a card
    // remains.
    if (!session_.done()) PlayRecording(session_.word().recording);
  });
  // Both the closing label and the corner spot only emit closed.
  connect(FindPart<ClickableLabel>(this, "lblClose"), &ClickableLabel::clicked, this, &ReviewWindow::closed);
  connect(FindPart<ClickableLabel>(this, "lblCorner"), &ClickableLabel::clicked, this, &ReviewWindow::closed);
}

void ReviewWindow::ShowCard() {
  // Both flags reset, so every new card starts unturned and outside the progress view.
  turned_ = false;
  progressShown_ = false;
  chart_->hide();
  for (QWidget* part : std::initializer_list<QWidget*>{front_, sentence_, back_}) part->show();
  progressLink_->setText(QString::fromLatin1(kParts[kLinkRow].caption));
  const review::ReviewWord& word = session_.word();
  const bool english = session_.direction() == Direction::EnglishToCzech;
  // Example: five cards left in the Czech direction read "5 left · Czech → English".
  counter_->setText(QStringLiteral("%1 left  \u00B7  %2").arg(session_.remaining()).arg(english ? QStringLiteral("English \u2192 Czech") : QStringLiteral("Czech \u2192 English")));
  // An English card shows the word with its transcription; a Czech card shows only the Czech, and
  // the English stays hidden until Turn.
  front_->setText(english ? FromGameText(word.english) + Sounds(word.transcription) : FromGameText(word.czech));
  sentence_->setText(english ? Quoted(word.sentence) : QString());
  back_->clear();
  picture_->hide();
  hear_->setVisible(english && !word.recording.empty());
  answer_->clear();
  answer_->setReadOnly(false);
  // The answer box appears only for Czech cards, which are answered by typing the English.
  answer_->setVisible(!english);
  hint_->setText(english ? QStringLiteral("Space shows the Czech.") : QStringLiteral("Type the English word, then Enter."));
  for (size_t i = 0; i < grades_.size(); ++i) {
    grades_[i]->hide();
    outline(gradeFrames_[i]).shown = false;
  }
  update();
  // English cards keep the focus on the window so that Space turns them. Czech cards focus the
  // answer box, where Enter runs CheckTypedAnswer.
  if (english) {
    setFocus();
    PlayRecording(word.recording);
  } else {
    answer_->setFocus();
  }
}

void ReviewWindow::ShowDone() {
  // The count is blank when nothing was graded in this sitting, for example when the window opens
  // with nothing due.
  counter_->setText(session_.reviewed() > 0 ? QStringLiteral("Reviewed %1 cards.").arg(session_.reviewed()) : QString());
  hint_->setText(session_.list().words.empty()
                     ? QStringLiteral("No words yet: the words you look up while playing come here.")
                     : QStringLiteral("Nothing is due now. Esc or Enter goes back to the game."));
  // With no cards left, the link has nothing to return to, and WindowKey ignores Tab as well.
  progressLink_->hide();
  ShowProgress(true);
}

// The progress is read again each time: the grades of this sitting are in the file.
void ReviewWindow::ShowProgress(bool shown) {
  // Leaving the progress redraws the card through ShowCard, which resets turned_, so a card turned
  // before Tab comes back unturned.
  if (!shown) {
    if (!session_.done()) ShowCard();
    return;
  }
  progressShown_ = true;
  chart_->SetProgress(review::LoadProgress(store_.root(), review::Today(), 14));
  for (QWidget* part : std::initializer_list<QWidget*>{front_, sentence_, answer_, back_, picture_, hear_}) part->hide();
  for (size_t i = 0; i < grades_.size(); ++i) {
    grades_[i]->hide();
    outline(gradeFrames_[i]).shown = false;
  }
  chart_->show();
  // Once the session is done, the counter and hint set by ShowDone stay in place.
  if (!session_.done()) {
    counter_->setText(QStringLiteral("Your progress"));
    hint_->setText(QStringLiteral("Tab goes back to the cards, Esc to the game."));
  }
  progressLink_->setText(QStringLiteral("The cards (Tab)"));
  update();
  setFocus();
}

void ReviewWindow::Turn() {
  // A card is turned only once; after that, Space and Enter grade it instead.
  if (session_.done() || turned_) return;
  turned_ = true;
  const review::ReviewWord& word = session_.word();
  if (session_.direction() == Direction::EnglishToCzech) {
    back_->setText(FromGameText(word.czech));
    hint_->setText(QStringLiteral("How well did you know it? 1 to 4 (Space: Good)."));
  } else {
    // The typed answer is converted to game text before matching. A wrong answer still turns the
    // card, and any grade can then be chosen.
    const bool right = review::AnswerMatches(ToGameText(answer_->text()), word.english);
    back_->setText(FromGameText(word.english) + Sounds(word.transcription));
    sentence_->setText(Quoted(word.sentence));
    hint_->setText(right ? QStringLiteral("Right. How easy was it? 1 to 4 (Space: Good).")
                         : QStringLiteral("Not quite: 1 Again, or a higher grade if it was a slip."));
    // The typed answer stays visible beside the right one but can no longer be edited.
    answer_->setReadOnly(true);
    hear_->setVisible(!word.recording.empty());
    PlayRecording(word.recording);
  }
  ShowPicture(word.picture);
  // days[i] labels grade button i, so the intervals must come in the buttons' order.
  const auto days = session_.NextIntervals();
  for (size_t i = 0; i < grades_.size(); ++i) {
    // A button reads, for example, "3 Good", with the short interval on a second line.
    grades_[i]->setText(QStringLiteral("%1\n%2").arg(QString::fromLatin1(kParts[kFirstGrade + i].caption),
                                                    QString::fromStdString(review::ShortInterval(days[i]))));
    grades_[i]->show();
    outline(gradeFrames_[i]).shown = true;
  }
  update();
  setFocus();
}

void ReviewWindow::CheckTypedAnswer() {
  // Blank input does not turn the card, so Enter with nothing typed does nothing; once the card is
  // turned, this check is skipped.
  if (!turned_ && !answer_->text().trimmed().isEmpty()) Turn();
}

bool ReviewWindow::GradeCard(Grade grade) {
  // Grading is refused before the turn or after the last card.
  if (session_.done() || !turned_) return false;
  // When the grade cannot be written, the card stays turned and shown, the problem appears in the
  // hint and goes out through problem(), and the player can grade again.
  if (const std::string problem = session_.Grade(grade); !problem.empty()) {
    hint_->setText(FromGameText(problem));
    emit this->problem(FromGameText(problem));
    return false;
  }
  if (session_.done()) {
    ShowDone();
  } else {
    ShowCard();
  }
  return true;
}

void ReviewWindow::ShowPicture(const std::string& pictureName) {
  picture_->hide();
  // The picture needs a name, a file found for it, an image that loads and a fit. Any failure
  // leaves the picture hidden, as set just above.
  const auto file = pictureName.empty() ? std::nullopt : dictionary::WordPicturePath(store_.root(), pictureName);
  if (!file) return;
  const QPixmap image(QString::fromStdString(file->string()));
  const auto fit = image.isNull() ? std::nullopt : dictionary::FitWordPicture(image.width(), image.height());
  if (!fit) return;
  picture_->setPixmap(image);
  // Places the picture by the fit's offsets inside kPictureBox, raised by kPictureTop.
  picture_->setGeometry(kPictureBox.x() + fit->left, kPictureBox.y() + fit->top - dictionary::kPictureTop, fit->width, fit->height);
  picture_->show();
}

void ReviewWindow::PlayRecording(const std::string& recording) {
  // No player or no recording keeps the window silent; a recording that resolves to no file does
  // the same.
  if (!sound_ || recording.empty()) return;
  const std::string file = dictionary::ResolveWordSound(store_.root(), recording);
  if (const auto path = file.empty() ? std::nullopt : dictionary::WordSoundPath(store_.root(), file)) sound_->Play(*path);
}

bool ReviewWindow::WindowKey(int key) {
  // Esc always closes. Enter closes only once the session is done, because on a card it turns or
  // grades.
  if (key == Qt::Key_Escape || ((key == Qt::Key_Return || key == Qt::Key_Enter) && session_.done())) {
    emit closed();
    return true;
  }
  if (key == Qt::Key_Tab) {
    // Tab is always taken, but it toggles only while cards remain.
    if (!session_.done()) ShowProgress(!progressShown_);
    return true;
  }
  // In the progress view, every key except these is left unhandled.
  if (progressShown_) return false;
  switch (key) {
    case Qt::Key_Space:
      if (session_.done()) return false;
      // Space on an unturned Czech card is left unhandled, because such a card turns by typing and
      // Enter.
      if (!turned_ && session_.direction() == Direction::CzechToEnglish) return false;
      if (turned_) {
        GradeCard(Grade::Good);
      } else {
        Turn();
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (turned_) {
        GradeCard(Grade::Good);
      } else if (session_.direction() == Direction::EnglishToCzech) {
        Turn();
      } else {
        CheckTypedAnswer();
      }
      return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
      if (!turned_) return false;
      // Qt's Key_1 to Key_4 are consecutive. Example: Key_3 − Key_1 + 1 = 3, which grades with
      // value 3.
      GradeCard(static_cast<Grade>(key - Qt::Key_1 + 1));
      return true;
    default: return false;
  }
}

}  // namespace orlimond::desktop
