/*
 * Shared base of the dialog windows: it keeps a list of outlines that paintEvent draws after
 * Screen's own painting, a closing label, and key routing to the subclass's WindowKey. Child
 * widgets named to TakeKeysOf or KeepClosingRegularOver get this window as their event filter, and
 * eventFilter checks which of the two lists the watched object is in before acting. The closing
 * label goes bold through its own hover setting and is turned regular again by mouse moves over
 * the window or over the listed parts. The shown code only appends outlines, so an index from
 * AddOutline stays valid for outline().
 */
#include "windows/dialog_window.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>

#include "shell/control_store.h"
#include "widgets/look.h"

namespace orlimond::desktop {

DialogWindow::DialogWindow(QWidget* parent, const QString& name, QSize size) : Screen(parent, name, size) {}

// Callers should keep the index rather than a reference from outline(), since a later push_back
// may move the vector's storage.
size_t DialogWindow::AddOutline(const QRect& place, int width) {
  outlines_.push_back({place, width, true});
  return outlines_.size() - 1;
}

ClickableLabel* DialogWindow::AddClosingLabel(const ControlStore& store, const QString& name, const QRect& frame,
                                              const QString& text, double points, const QColor& colour) {
  // The outline takes the whole frame, and the label sits one pixel inside it on every side.
  AddOutline(frame);
  closing_ = NewButtonLabel(this, store, name, frame.adjusted(1, 1, -1, -1), text, points, colour);
  // Replaces the bold font that NewButtonLabel set, so the text starts regular and only hover
  // makes it bold.
  closing_->setFont(ArialFont(points, false));
  closing_->SetBoldOnHover(true);
  // Without tracking, mouseMoveEvent would only fire while a button is held, and the label would
  // stay bold after the mouse leaves it.
  setMouseTracking(true);
  return closing_;
}

void DialogWindow::KeepClosingRegularOver(QWidget* part) {
  part->setMouseTracking(true);
  part->installEventFilter(this);
  closingRegularOver_.push_back(part);
}

void DialogWindow::TakeKeysOf(QWidget* part) {
  part->installEventFilter(this);
  keyParts_.push_back(part);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (!WindowKey(event->key())) Screen::keyPressEvent(event);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key is swallowed only when it comes from a listed part and WindowKey takes it; otherwise the
  // part still receives it.
  if (event->type() == QEvent::KeyPress && std::find(keyParts_.begin(), keyParts_.end(), watched) != keyParts_.end() &&
      WindowKey(static_cast<QKeyEvent*>(event)->key())) {
    return true;
  }
  // The move is not consumed: after the label is made regular, the event still goes on to Screen
  // and the part.
  if (closing_ && event->type() == QEvent::MouseMove &&
      std::find(closingRegularOver_.begin(), closingRegularOver_.end(), watched) != closingRegularOver_.end()) {
    closing_->SetBold(false);
  }
  return Screen::eventFilter(watched, event);
}

void DialogWindow::mouseMoveEvent(QMouseEvent* event) {
  if (closing_) closing_->SetBold(false);
  Screen::mouseMoveEvent(event);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
  // Screen paints first, so the outlines lie over the background picture.
  Screen::paintEvent(event);
  QPainter painter(this);
  for (const Outline& outline : outlines_) {
    if (!outline.shown) continue;
    QPen pen(colour::kBlack, outline.width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The outline lies inside its rectangle, however wide it is.
    const qreal inset = outline.width / 2.0;
    painter.drawRect(QRectF(outline.place).adjusted(inset, inset, -inset, -inset));
  }
}

ClickableLabel* NewButtonLabel(QWidget* parent, const ControlStore& store, const QString& name, const QRect& place,
                               const QString& text, double points, const QColor& colour) {
  auto* label = new ClickableLabel(parent, name, place, text);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(ArialFont(points, true));
  label->setCursor(store.HandCursor());
  SetTextColour(*label, colour);
  return label;
}

}  // namespace orlimond::desktop
