/*
 * Turns mouse and key events on the game's text areas into look-up, hearing and reading signals.
 * The constructor filters the screen for F2, and Install adds each QTextEdit and its viewport to
 * the same filter. eventFilter then routes double-clicks into WordAt and LineAt, and context-menu
 * events into ShowMenu. Points are mapped to text through CursorAt's exact hit test, so blank
 * space yields nothing. The menu's actions capture the word, line and passage when the menu opens
 * and emit them only when chosen; an optional phrase finder adds a second look-up entry.
 */
#include "words/text_lookup.h"

#include <algorithm>
#include <optional>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextEdit>

namespace orlimond::desktop {
namespace {

// Apostrophe and hyphen count as word characters so "don't" and "well-known" are taken whole;
// WordAt trims them off the ends again.
bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QLatin1Char('-'); }

bool HasLetterOrNumber(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The selection, when the point lies on it and it holds a word; a selection elsewhere in the
// area, or one of marks alone, is no choice of the player's for this point.
QString SelectionAt(QTextEdit* area, QPoint viewportPoint) {
  const QTextCursor selection = area->textCursor();
  if (!selection.hasSelection()) return {};
  const int at = area->cursorForPosition(viewportPoint).position();
  // Both ends are inclusive, so a point just after the last selected character still counts as
  // lying on the selection.
  if (at < selection.selectionStart() || at > selection.selectionEnd()) return {};
  const QString text = selection.selectedText().trimmed();
  // A selection of marks alone, such as "--", gives the empty text, so ChosenWord falls back to
  // the word at the point.
  return HasLetterOrNumber(text) ? text : QString();
}

// The selected text under the point, else the word at the point.
QString ChosenWord(QTextEdit* area, QPoint viewportPoint) {
  const QString selected = SelectionAt(area, viewportPoint);
  return selected.isEmpty() ? TextLookup::WordAt(area, viewportPoint) : selected;
}

}  // namespace

TextLookup::TextLookup(QWidget* screen) : QObject(screen) {
  setObjectName(QStringLiteral("textLookup"));
  // Key presses that reach the screen widget come through here; the areas added by Install are
  // filtered by the same object.
  screen->installEventFilter(this);
}

void TextLookup::Install(QTextEdit* area) {
  // The area's own menu is switched off and the viewport's set to the default policy, so the
  // ContextMenu event arrives at the viewport, where eventFilter shows this class's menu instead.
  area->setContextMenuPolicy(Qt::NoContextMenu);
  area->viewport()->setContextMenuPolicy(Qt::DefaultContextMenu);
  area->installEventFilter(this);
  // Both are filtered: key presses can reach the area, while mouse and context-menu events arrive
  // at the viewport.
  area->viewport()->installEventFilter(this);
}

namespace {

// The text position under a point of the area's viewport: only a point on the text itself, not
// the blank beside or below it.
std::optional<QTextCursor> CursorAt(QTextEdit* area, QPoint viewportPoint) {
  // Scroll bar values shift viewport coordinates into document coordinates: a point at y 10 with
  // the view scrolled down by 200 is tested at document y 210.
  const QPointF inDocument(viewportPoint.x() + area->horizontalScrollBar()->value(),
                           viewportPoint.y() + area->verticalScrollBar()->value());
  const int position = area->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
  // ExactHit gives a negative position for a point off the text, such as the blank after a short
  // line.
  if (position < 0) return std::nullopt;
  QTextCursor cursor(area->document());
  cursor.setPosition(position);
  return cursor;
}

}  // namespace

QString TextLookup::LineAt(QTextEdit* area, QPoint viewportPoint) {
  const auto at = CursorAt(area, viewportPoint);
  return at ? at->block().text() : QString();
}

QString TextLookup::WordAt(QTextEdit* area, QPoint viewportPoint) {
  const auto at = CursorAt(area, viewportPoint);
  if (!at) return {};
  const QTextCursor& cursor = *at;
  const QString block = cursor.block().text();
  int start = cursor.positionInBlock();
  // The cursor stands between two characters: the word may lie on either side.
  if (start < block.size() && !IsWordCharacter(block[start]) && start > 0 && IsWordCharacter(block[start - 1])) --start;
  if (start >= block.size() || !IsWordCharacter(block[start])) return {};
  int end = start;
  while (start > 0 && IsWordCharacter(block[start - 1])) --start;
  while (end < block.size() && IsWordCharacter(block[end])) ++end;
  // Apostrophes and hyphens at either end are dropped here, so "'lamp'-" gives "lamp".
  QString word = block.mid(start, end - start);
  while (!word.isEmpty() && !word.back().isLetterOrNumber()) word.chop(1);
  while (!word.isEmpty() && !word.front().isLetterOrNumber()) word.remove(0, 1);
  return word;
}

bool TextLookup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any key but F2 passes on to its widget untouched.
    if (key->key() != Qt::Key_F2) return false;
    if (key->modifiers() & Qt::ShiftModifier) {
      emit switchPace();
    } else {
      emit readAloudKey();
    }
    // F2 and Shift+F2 are consumed, so the focused widget never sees them.
    return true;
  }
  auto* viewport = qobject_cast<QWidget*>(watched);
  auto* area = viewport ? qobject_cast<QTextEdit*>(viewport->parentWidget()) : nullptr;
  // Only a viewport whose parent is a QTextEdit goes further; events on the screen or on the area
  // itself stop here.
  if (!area || area->viewport() != viewport) return false;
  if (event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QString word = WordAt(area, mouse->position().toPoint());
    const QString line = LineAt(area, mouse->position().toPoint());
    // The text area selects the word as usual (and so hands it to the external dictionary).
    if (!word.isEmpty()) {
      // Queued, so the signal fires after the area has handled the double-click itself, which the
      // false return below lets it do.
      QMetaObject::invokeMethod(this, [this, word, line] { emit wordDoubleClicked(word, line); }, Qt::QueuedConnection);
    }
    return false;
  }
  if (event->type() == QEvent::ContextMenu) {
    ShowMenu(area, static_cast<QContextMenuEvent*>(event)->pos());
    // Consumed, so no other context menu opens for the same event.
    return true;
  }
  return false;
}

QString TextLookup::PhraseAt(QTextEdit* area, QPoint viewportPoint) const {
  // With no finder set, no phrase entry is offered.
  if (!phraseFinder_) return {};
  const auto at = CursorAt(area, viewportPoint);
  if (!at) return {};
  return phraseFinder_(at->block().text(), at->positionInBlock());
}

void TextLookup::ShowMenu(QTextEdit* area, QPoint viewportPoint) {
  const QString word = ChosenWord(area, viewportPoint);
  QString passage = SelectionAt(area, viewportPoint);
  // The passage to read is the selection under the point, else the paragraph nearest the point,
  // else the whole text. cursorForPosition finds a paragraph even over blank space, unlike
  // CursorAt.
  if (passage.trimmed().isEmpty()) passage = area->cursorForPosition(viewportPoint).block().text();
  if (passage.trimmed().isEmpty()) passage = area->toPlainText();
  // Paragraph separators from a selection become newlines before the passage is handed to
  // readAloud.
  passage.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));

  auto* menu = new QMenu(area);
  menu->setObjectName(QStringLiteral("mnuLookUp"));
  // The menu deletes itself once closed, so each right-click builds and frees its own menu.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (!word.isEmpty()) {
    const QString quoted = QStringLiteral("\u201C%1\u201D").arg(word);
    // The line is taken now, at the clicked point, and kept in the action for when it is chosen.
    QAction* lookUp = menu->addAction(QStringLiteral("Look up %1").arg(quoted), this, [this, word, line = LineAt(area, viewportPoint)] { emit lookUpWord(word, line); });
    lookUp->setObjectName(QStringLiteral("actLookUp"));
    // A phrase is offered only when nothing is selected, since a selection is already the player's
    // choice of words.
    const QString phrase = area->textCursor().hasSelection() ? QString() : PhraseAt(area, viewportPoint);
    if (!phrase.isEmpty()) {
      QAction* lookUpPhrase = menu->addAction(QStringLiteral("Look up \u201C%1\u201D").arg(phrase), this,
                                              [this, phrase, line = LineAt(area, viewportPoint)] { emit lookUpWord(phrase, line); });
      lookUpPhrase->setObjectName(QStringLiteral("actLookUpPhrase"));
    }
    QAction* hear = menu->addAction(QStringLiteral("Hear %1").arg(quoted), this, [this, word] { emit hearWord(word); });
    hear->setObjectName(QStringLiteral("actHear"));
  }
  QAction* read = menu->addAction(QStringLiteral("Read aloud\tF2"), this, [this, passage] { emit readAloud(passage); });
  read->setObjectName(QStringLiteral("actReadAloud"));
  // menuShown is emitted before popup, so listeners get the menu before it appears.
  emit menuShown(menu);
  menu->popup(area->viewport()->mapToGlobal(viewportPoint));
}

}  // namespace orlimond::desktop
