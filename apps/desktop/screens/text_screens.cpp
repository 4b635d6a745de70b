/*
 * Builds two fixed-text screens on one base. TextScreen lays out the background, a rich-text area,
 * one link and a close corner, and StoryScreen and VictoryScreen only pass their Look and render
 * their text into the area. Clicks leave as linkChosen and closeChosen, and selecting text emits
 * lookUp. A timer brings the screen in front again while it is enabled.
 */
#include "screens/text_screens.h"

#include <QKeyEvent>
#include <QPainter>

#include "shell/control_store.h"
#include "widgets/look.h"
#include "play/screen_texts.h"
#include "words/text_lookup.h"

namespace orlimond::desktop {
void RenderScreenText(QTextEdit& area, std::string_view markup) {
  MarkupLook look;
  look.paragraphEndPoints = 8;
  AppendRuns(area, world::RenderMarkup(markup, false), look);
}

TextScreen::TextScreen(QWidget* parent, ControlStore& store, const Look& look)
    : Screen(parent, look.name, {800, 600}), store_(store), screenName_(look.screenName) {
  SetBackground(store.Screen(look.background), colour::kBlack);
  setMouseTracking(true);

  textArea_ = NewTextArea(this, QStringLiteral("txtStory"), look.textPlace, look.textBack);
  textArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  textArea_->viewport()->setMouseTracking(true);
  // Mouse moves over the text go to the viewport rather than to this screen's mouseMoveEvent, so
  // the filter catches them to clear the link's hover bold.
  textArea_->viewport()->installEventFilter(this);
  connect(textArea_, &QTextEdit::selectionChanged, this, [this] { emit lookUp(textArea_->textCursor().selectedText()); });
  textLookup_ = new TextLookup(this);
  textLookup_->Install(textArea_);

  link_ = new ClickableLabel(this, QStringLiteral("Label3"), look.linkPlace, QString::fromLatin1(look.link));
  link_->setAttribute(Qt::WA_TranslucentBackground, false);
  SetColours(*link_, colour::kLinkText, look.textBack);
  link_->setFont(ArialFont(14.25));
  link_->setAlignment(Qt::AlignCenter);
  link_->setCursor(store.HandCursor());
  link_->SetBoldOnHover(true);
  connect(link_, &ClickableLabel::clicked, this, &TextScreen::linkChosen);

  auto* corner = NewClickSpot(this, QStringLiteral("lblClose"), {776, 0, 25, 25}, store.HandCursor());
  connect(corner, &ClickableLabel::clicked, this, &TextScreen::closeChosen);

  auto* showAgain = NewTimer(this, QStringLiteral("Timer1"), look.showAgainAfterMs, true);
  // Each timeout brings the screen in front again, but only while it is enabled.
  connect(showAgain, &QTimer::timeout, this, [this] {
    if (isEnabled()) ShowInFront();
  });
  showAgain->start();
}

void TextScreen::Activated() { store_.flags.lblOpWin = screenName_; }

bool TextScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textArea_->viewport() && event->type() == QEvent::MouseMove) link_->SetBold(false);
  return Screen::eventFilter(watched, event);
}

// Mouse tracking is on, so any move over the screen itself, off the link, reaches here and drops
// the link's bold.
void TextScreen::mouseMoveEvent(QMouseEvent*) { link_->SetBold(false); }

StoryScreen::StoryScreen(QWidget* parent, ControlStore& store)
    : TextScreen(parent, store,
                 {"frmBegiScreen", ScreenPicture::Story, {40, 361, 713, 177}, colour::kStoryBack, "START THE GAME",
                  {288, 544, 217, 25}, kBegiScreen, 1000}) {
  RenderScreenText(*textArea(), play::kStoryText);
}

void StoryScreen::keyPressEvent(QKeyEvent* event) {
  // Return and Enter act as a click on START THE GAME; other keys are ignored so they go on to the
  // parent.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit linkChosen();
    return;
  }
  event->ignore();
}

VictoryScreen::VictoryScreen(QWidget* parent, ControlStore& store, play::VictoryNumbers numbers, int score, int turns)
    : TextScreen(parent, store,
                 {"frmEndScreen", ScreenPicture::Victory, {40, 377, 713, 161}, colour::kVictoryBack, "EXIT",
                  {336, 540, 121, 25}, kEndScreen, 2000}),
      code_(play::VictoryCode(numbers)) {
  RenderScreenText(*textArea(), play::VictoryTextWithScore(score, turns) + code_);
}

void VictoryScreen::paintEvent(QPaintEvent* event) {
  TextScreen::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(colour::kBlack, 1));
  // With a 1-pixel pen drawRect covers one pixel past the right and bottom edges, so shrinking by
  // one keeps the outline at x 32 to 760 and y 376 to 568, inside kFrame.
  painter.drawRect(kFrame.adjusted(0, 0, -1, -1));
}

}  // namespace orlimond::desktop
