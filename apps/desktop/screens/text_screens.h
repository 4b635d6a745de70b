#pragma once
// The story screen frmBegiScreen, told before a new game, and the victory screen
// frmEndScreen with its victory code. Both show a fixed text in a rich-text area under a
// background picture, with one link below it and a close corner.

#include <string_view>

#include <QTimer>

#include "shell/control_store.h"
#include "play/screen_texts.h"
#include "widgets/widgets.h"

namespace orlimond::desktop {

class TextLookup;


// The story and victory texts render "!p" as a paragraph ending in a short 8 pt line.
void RenderScreenText(QTextEdit& area, std::string_view markup);

class TextScreen : public Screen {
  Q_OBJECT

 public:
  QTextEdit* textArea() const { return textArea_; }
  TextLookup* textLookup() const { return textLookup_; }

 signals:
  void linkChosen();    // "START THE GAME" or "EXIT"
  void closeChosen();   // the close corner
  void lookUp(const QString& selected);

 protected:
  struct Look {
    const char* name;
    ScreenPicture background;
    QRect textPlace;
    QColor textBack;
    const char* link;
    QRect linkPlace;
    const char* screenName;  // what lblOpWin says while the screen is in front
    int showAgainAfterMs;
  };
  TextScreen(QWidget* parent, ControlStore& store, const Look& look);

  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  ControlStore& store_;
  const char* screenName_;
  QTextEdit* textArea_;
  TextLookup* textLookup_;
  ClickableLabel* link_;
};

class StoryScreen : public TextScreen {
  Q_OBJECT

 public:
  StoryScreen(QWidget* parent, ControlStore& store);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class VictoryScreen : public TextScreen {
  Q_OBJECT

 public:
  // The final score and the turns it took are told above the victory code.
  VictoryScreen(QWidget* parent, ControlStore& store, play::VictoryNumbers numbers, int score, int turns);

  const std::string& code() const { return code_; }

  // The outline drawn around the text and the EXIT link.
  static constexpr QRect kFrame{32, 376, 729, 193};

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string code_;
};

}  // namespace orlimond::desktop
