#pragma once
// The building blocks of the screens: full-screen windows, clickable texts and the rich-text
// areas that show game text.

#include <string>
#include <vector>

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>
#include <QTimer>

#include "world/markup.h"

namespace orlimond::desktop {

// A borderless full-screen window of the game, a child of the main window. "Show" brings it
// to the front and activates it; Activated() is where a screen writes the flags.
class Screen : public QWidget {
  Q_OBJECT

 public:
  Screen(QWidget* parent, const QString& name, QSize size);

  void SetBackground(const QPixmap& picture, const QColor& under);
  void ShowInFront();
  // Centres the window in the main window.
  void Centre();

 protected:
  virtual void Activated() {}
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
  QColor under_ = Qt::black;
};

// A label that reports clicks. Clickable texts turn bold while the mouse is over them;
// invisible spots (the close corners, the toolbar) have no text.
class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  ClickableLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text = {});

  void SetBoldOnHover(bool on) { boldOnHover_ = on; }
  void SetBold(bool bold);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool boldOnHover_ = false;
  bool pressed_ = false;
};

// An invisible clickable spot (a close corner, a toolbar picture, an arrow) with its cursor.
ClickableLabel* NewClickSpot(QWidget* parent, const QString& name, const QRect& place, const QCursor& cursor);

// Text and background colours of a widget that fills its background.
void SetColours(QWidget& widget, const QColor& text, const QColor& back);
// The colour of a label's text, over whatever lies under the label.
void SetTextColour(QLabel& label, const QColor& colour);

// A named timer of the screen; it is started by the screen's own logic.
QTimer* NewTimer(QObject* parent, const QString& name, int intervalMs, bool singleShot);

// A read-only rich-text area whose text can be selected.
QTextEdit* NewTextArea(QWidget* parent, const QString& name, const QRect& place, const QColor& background);

// How the styles of game text are drawn: sizes in points, colours.
struct MarkupLook {
  double normalPoints = 13;
  double echoPoints = 11;
  double paragraphEndPoints = 1;
  QColor paragraphEndColour;  // the normal colour when not set
};

// Appends styled runs (text in the game's code page) at the end of the area, all bold.
void AppendRuns(QTextEdit& area, const std::vector<world::StyledRun>& runs, const MarkupLook& look = {});

// Code-page text for the screen, and the screen's text in the code page.
QString FromGameText(std::string_view codePageText);
std::string ToGameText(const QString& text);

}  // namespace orlimond::desktop
