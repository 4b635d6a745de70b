/*
 * Gives dialog screens black outlines painted over their background, and builds centred bold
 * button labels that show a hand cursor. AddOutline stores a rectangle and a pen width. After the
 * base screen has painted, paintEvent draws each outline that is marked shown, so outlines always
 * sit on top of the screen's picture.
 */
#include "dialog_window.h"

#include <QPainter>

#include "control_store.h"
#include "look.h"

namespace orlimond::desktop {

DialogWindow::DialogWindow(QWidget* parent, const QString& name, QSize size) : Screen(parent, name, size) {}

// Returns the new outline's position in outlines_, counted from zero; the outline starts out
// shown.
size_t DialogWindow::AddOutline(const QRect& place, int width) {
  outlines_.push_back({place, width, true});
  return outlines_.size() - 1;
}

void DialogWindow::paintEvent(QPaintEvent* event) {
  Screen::paintEvent(event);
  QPainter painter(this);
  for (const Outline& outline : outlines_) {
    if (!outline.shown) continue;
    QPen pen(colour::kBlack, outline.width);
    // Mitre joins keep the corners square when the pen is several pixels wide.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The outline lies inside its rectangle, however wide it is.
    const qreal inset = outline.width / 2.0;
    // For example, a width of 4 moves each edge in by 2, so the pen's outer edge meets the
    // rectangle's edge.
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
