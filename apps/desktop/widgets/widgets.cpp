/*
 * Holds the building blocks the screens share. A Screen is a fixed-size child window, centred in
 * its parent, that deletes itself when closed and paints a colour under a stretched picture;
 * ShowInFront raises it, restores its focus and calls the Activated hook last. ClickableLabel
 * emits clicked only for a left press and release that both fall inside it. Free helpers set
 * colours, make named timers and read-only text areas, and AppendRuns writes styled game text,
 * converting from the game's code page through FromGameText.
 */
#include "widgets/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include "widgets/look.h"
#include "text/code_page.h"

namespace orlimond::desktop {

Screen::Screen(QWidget* parent, const QString& name, QSize size) : QWidget(parent) {
  setObjectName(name);
  setFixedSize(size);
  // Closing a screen frees it, and the QPointer fields that hold screens then read null.
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  // Centring uses the parent's size at construction; a later change of the parent's size needs
  // another call to Centre.
  Centre();
}

void Screen::SetBackground(const QPixmap& picture, const QColor& under) {
  background_ = picture;
  under_ = under;
  update();
}

void Screen::ShowInFront() {
  show();
  raise();
  activateWindow();
  // Focus goes back to the child that had it last, so the keys return to where the player left
  // them; Activated runs after the screen is shown and focused.
  if (QWidget* child = focusWidget()) {
    child->setFocus();
  } else {
    setFocus();
  }
  Activated();
}

void Screen::Centre() {
  // Without a parent the screen keeps its place; an 800 × 600 screen in a 1920 × 1080 window goes
  // to (560, 240).
  if (const QWidget* main = parentWidget()) move((main->width() - width()) / 2, (main->height() - height()) / 2);
}

void Screen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The under colour shows wherever the picture is transparent, and the picture is stretched over
  // the whole screen.
  painter.fillRect(rect(), under_);
  if (!background_.isNull()) painter.drawPixmap(rect(), background_);
}

ClickableLabel::ClickableLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text)
    : QLabel(text, parent) {
  setObjectName(name);
  setGeometry(place);
}

void ClickableLabel::SetBold(bool bold) {
  // Returning early when the weight is unchanged avoids setting a new font, and laying the label
  // out again, on every enter and leave.
  if (font().bold() == bold) return;
  QFont changed = font();
  changed.setBold(bold);
  setFont(changed);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Both the press and the release must be left-button ones, and the release must fall inside the
  // label; dragging out before releasing gives no click, and each release clears the pressed
  // state.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

void ClickableLabel::enterEvent(QEnterEvent*) {
  if (boldOnHover_) SetBold(true);
}

void ClickableLabel::leaveEvent(QEvent*) {
  if (boldOnHover_) SetBold(false);
}

ClickableLabel* NewClickSpot(QWidget* parent, const QString& name, const QRect& place, const QCursor& cursor) {
  auto* spot = new ClickableLabel(parent, name, place);
  spot->setCursor(cursor);
  return spot;
}

void SetColours(QWidget& widget, const QColor& text, const QColor& back) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::Base, back);
  widget.setPalette(palette);
  // Without automatic filling, the Window colour would not be painted behind the widget;
  // SetTextColour below leaves filling alone, so what lies under the label shows through.
  widget.setAutoFillBackground(true);
}

void SetTextColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

QTimer* NewTimer(QObject* parent, const QString& name, int intervalMs, bool singleShot) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(name);
  timer->setInterval(intervalMs);
  timer->setSingleShot(singleShot);
  return timer;
}

QTextEdit* NewTextArea(QWidget* parent, const QString& name, const QRect& place, const QColor& background) {
  auto* area = new QTextEdit(parent);
  area->setObjectName(name);
  area->setGeometry(place);
  area->setReadOnly(true);
  // The text can be selected with the mouse and the keyboard but not edited.
  area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setFont(ArialFont(13, true));
  area->document()->setDocumentMargin(2);
  area->document()->setUndoRedoEnabled(false);  // read-only: nothing to undo, nothing to keep
  QPalette palette = area->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Text, colour::kNormalText);
  area->setPalette(palette);
  // The viewport has to fill itself for the Base colour to show behind the text.
  area->viewport()->setAutoFillBackground(true);
  return area;
}

void AppendRuns(QTextEdit& area, const std::vector<world::StyledRun>& runs, const MarkupLook& look) {
  QTextCursor cursor(area.document());
  cursor.movePosition(QTextCursor::End);
  // One edit: the text is laid out once, not after every run.
  cursor.beginEditBlock();
  for (const world::StyledRun& run : runs) {
    // Each run starts at the normal size and colour, and its style then changes only what differs.
    double points = look.normalPoints;
    QColor colour = colour::kNormalText;
    switch (run.style) {
      case world::TextStyle::Normal: break;
      case world::TextStyle::Highlight: colour = colour::kHighlightText; break;
      case world::TextStyle::Echo:
        points = look.echoPoints;
        colour = colour::kEchoText;
        break;
      case world::TextStyle::ParagraphEnd:
        points = look.paragraphEndPoints;
        // An invalid paragraph-end colour, the default, keeps the normal text colour.
        if (look.paragraphEndColour.isValid()) colour = look.paragraphEndColour;
        break;
    }
    QTextCharFormat format;
    format.setFont(ArialFont(points, true));
    format.setForeground(colour);
    if (run.style == world::TextStyle::ParagraphEnd) {
      // A text that opens with a paragraph end opens with a low empty line, not a full one.
      if (cursor.atStart() && cursor.block().length() == 1) cursor.setBlockCharFormat(format);
      // The new paragraph starts in the same small size, so an empty last line stays low.
      QTextBlockFormat block;
      // The small format passed as the new block's character format gives the empty block the low
      // height of a paragraph end.
      cursor.insertBlock(block, format);
    } else {
      // The run's text is in the game's code page and becomes a QString only here, at insertion.
      cursor.insertText(FromGameText(run.text), format);
    }
  }
  cursor.endEditBlock();
}

// Both conversions go through UTF-8, using the text:: code-page functions.
QString FromGameText(std::string_view codePageText) { return QString::fromStdString(text::ToUtf8(codePageText)); }

std::string ToGameText(const QString& text) { return text::FromUtf8(text.toStdString()); }

}  // namespace orlimond::desktop
