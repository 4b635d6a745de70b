#pragma once
// Words of the game's text areas looked up and heard where they stand: a double-click looks the
// word up, the context menu offers "Look up", "Hear" and "Read aloud", and F2 anywhere on the
// screen asks for reading aloud (Shift+F2 switches between the normal and the slow pace).

#include <QObject>

#include <functional>
#include <QPoint>
#include <QString>

class QTextEdit;
class QMenu;

namespace orlimond::desktop {

class TextLookup : public QObject {
  Q_OBJECT

 public:
  explicit TextLookup(QWidget* screen);

  // Double-click and context menu on the text area.
  void Install(QTextEdit* area);

  // The word at a point of the area's viewport, without the marks around it; empty over a blank.
  static QString WordAt(QTextEdit* area, QPoint viewportPoint);
  // The text of the paragraph at the point; empty over a blank.
  static QString LineAt(QTextEdit* area, QPoint viewportPoint);

  // The phrase of the dictionary that the word at a character of a line makes with its
  // neighbours ("pick up" for "up" in "pick up the lamp"), or the empty text. The context menu
  // offers it beside the word.
  using PhraseFinder = std::function<QString(const QString& line, int position)>;
  void SetPhraseFinder(PhraseFinder finder) { phraseFinder_ = std::move(finder); }

 signals:
  // `line` is the text of the paragraph the word stands in.
  void wordDoubleClicked(const QString& word, const QString& line);
  void lookUpWord(const QString& word, const QString& line);
  void hearWord(const QString& word);
  void readAloud(const QString& text);
  // F2 and Shift+F2.
  void readAloudKey();
  void switchPace();
  // The menu as it opens, for the slow pace's tick.
  void menuShown(QMenu* menu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMenu(QTextEdit* area, QPoint viewportPoint);
  QString PhraseAt(QTextEdit* area, QPoint viewportPoint) const;

  PhraseFinder phraseFinder_;
};

}  // namespace orlimond::desktop
