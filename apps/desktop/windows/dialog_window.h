#pragma once
// What the game's dialog windows share: a background picture, black outlines drawn over it
// (the frames of their buttons, 2 pixels wide around the one with the focus), and their
// clickable texts.

#include <vector>

#include "widgets/widgets.h"

namespace orlimond::desktop {

class ControlStore;

class DialogWindow : public Screen {
  Q_OBJECT

 public:
  DialogWindow(QWidget* parent, const QString& name, QSize size);

 protected:
  struct Outline {
    QRect place;
    int width = 1;
    bool shown = true;
  };
  // Index of the new outline.
  size_t AddOutline(const QRect& place, int width = 1);
  Outline& outline(size_t index) { return outlines_[index]; }

  // The window's closing text, in an outline around it: regular, and bold while the mouse is
  // over it. The mouse moving over the window or over a part named to KeepClosingRegularOver
  // turns it regular again.
  ClickableLabel* AddClosingLabel(const ControlStore& store, const QString& name, const QRect& frame, const QString& text,
                                  double points, const QColor& colour);
  void KeepClosingRegularOver(QWidget* part);

  // The window's own keys; true when the key was one of them. They reach it from the window
  // and from the parts named to TakeKeysOf.
  virtual bool WindowKey(int key) = 0;
  void TakeKeysOf(QWidget* part);

  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Tab is a key of these windows, not a move of the focus.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  std::vector<Outline> outlines_;
  ClickableLabel* closing_ = nullptr;
  std::vector<const QObject*> closingRegularOver_;
  std::vector<const QObject*> keyParts_;
};

// A transparent clickable text: centred, Arial, with the hand cursor.
ClickableLabel* NewButtonLabel(QWidget* parent, const ControlStore& store, const QString& name, const QRect& place,
                               const QString& text, double points, const QColor& colour);

}  // namespace orlimond::desktop
