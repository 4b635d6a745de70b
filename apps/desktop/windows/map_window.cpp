/*
 * Shows the game map screen: a picture drawn from the plan's shapes, the name, picture and note of
 * a chosen room, and an editable notes box. Each activation builds a session from the game's map,
 * takes its plan, draws it and shows the session's current room. Mouse events on the map picture
 * are caught by the window's event filter and turned from pixels into map units to find the room
 * under them. NotesBox converts between the stored note text (code page, CR LF) and Qt text, and
 * rolls back any edit whose result cannot be stored or does not fit. Notes go to the session when
 * the box loses focus and again on return to the game.
 */
#include "windows/map_window.h"

#include <stdexcept>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "shell/control_store.h"
#include "widgets/layout.h"
#include "widgets/look.h"
#include "text/code_page.h"

namespace orlimond::desktop {
namespace {

using saves::MapColour;
using saves::MapShape;
using saves::MapShapeKind;

// Any value outside the enum falls back to black.
QColor ColourOf(MapColour colour) {
  switch (colour) {
    case MapColour::Black: return Qt::black;
    case MapColour::White: return Qt::white;
    case MapColour::Shadow: return {0x0B, 0x32, 0x53};
    case MapColour::Box: return colour::kNormalText;
    case MapColour::Grey: return {0x80, 0x80, 0x80};
  }
  return Qt::black;
}

// Map units become pixels by division, kept as doubles so sub-pixel positions are not rounded. For
// example, x = 3 × kMapUnitsPerPixel lands on pixel 3.0.
QPointF Pixels(saves::MapPoint point) {
  return {static_cast<double>(point.x) / saves::kMapUnitsPerPixel, static_cast<double>(point.y) / saves::kMapUnitsPerPixel};
}

// Normalised, so a shape whose corner b lies above or left of corner a still has a positive size.
QRectF PixelRect(const MapShape& shape) { return QRectF(Pixels(shape.a), Pixels(shape.b)).normalized(); }

QPen OnePixel(MapColour colour) {
  QPen pen(ColourOf(colour));
  pen.setWidth(1);
  // A cosmetic pen stays one device pixel wide whatever the painter's scaling.
  pen.setCosmetic(true);
  return pen;
}

// Esc and F5 leave the map, whether pressed in the notes box, on the map picture or in the window.
bool IsReturnKey(int key) { return key == Qt::Key_Escape || key == Qt::Key_F5; }

// The box's text as the game stores it: code page, line breaks CR LF.
std::string StoredNote(QString text) { return ToGameText(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"))); }

// Whether every character has a place in the code page. The replacement character stands
// for a byte the code page leaves undefined, read from a note that already held it.
bool Storable(const QString& text) {
  // Newlines pass because StoredNote writes them as CR LF. A negative ByteOf means the character
  // has no byte in the code page.
  for (const char32_t c : text.toUcs4()) {
    if (c != U'\n' && c != U'\uFFFD' && text::ByteOf(c) < 0) return false;
  }
  return true;
}

enum class Kind { Map, RoomName, RoomPicture, Bar, Notes, ReturnLink, CloseSpot };
using colour::kDialogUnder;

// The notes box has a bar on either side of it.
constexpr Part<Kind> kParts[] = {
    {Kind::Map, "picMap", {{0, 0}, kScreenSize}},
    {Kind::RoomName, "lblRoomName", {552, 128, 207, 23}, "", {9.75, true}, colour::kNormalText, kDialogUnder},
    {Kind::RoomPicture, "imgRoomImage", {552, 152, 207, 137}},
    {Kind::Bar, "", {552, 312, 9, 217}, "", {}, kDialogUnder, kDialogUnder},
    {Kind::Bar, "", {752, 312, 9, 217}, "", {}, kDialogUnder, kDialogUnder},
    {Kind::Notes, "txtNotes", {560, 312, 193, 217}},
    {Kind::ReturnLink, "lblBack", {552, 532, 209, 25}, "Return to Game", {14.25}, colour::kPanel, colour::kNormalText},
    {Kind::CloseSpot, "Label2", {776, 0, 25, 20}},
};

// The map label takes click focus so that Esc and F5 reach the event filter. Mouse tracking
// delivers moves even with no button pressed.
QWidget* MakePart(QWidget* window, const ControlStore& store, const Part<Kind>& part) {
  switch (part.kind) {
    case Kind::Map: {
      auto* map = new QLabel(window);
      map->setMouseTracking(true);
      map->setFocusPolicy(Qt::ClickFocus);
      return map;
    }
    case Kind::RoomName:
    // The bars are nameless plain labels, coloured like the room name's ground.
    case Kind::Bar: {
      auto* label = new QLabel(window);
      if (part.kind == Kind::RoomName) label->setAlignment(Qt::AlignCenter);
      SetColours(*label, part.text, part.back);
      return label;
    }
    case Kind::RoomPicture: {
      auto* picture = new QLabel(window);
      picture->setScaledContents(true);
      return picture;
    }
    case Kind::Notes: return new NotesBox(window);
    case Kind::ReturnLink: {
      auto* link = new ClickableLabel(window, {}, {}, QString::fromLatin1(part.caption));
      link->setAlignment(Qt::AlignCenter);
      link->setFrameShape(QFrame::Box);
      link->setLineWidth(1);
      link->setCursor(store.HandCursor());
      // The link turns bold on hover; MouseOverMap and the notes box's Enter event turn it back.
      link->SetBoldOnHover(true);
      SetColours(*link, part.text, part.back);
      return link;
    }
    case Kind::CloseSpot: return NewClickSpot(window, {}, {}, store.HandCursor());
  }
  throw std::logic_error("unknown part kind");
}

}  // namespace

// The pixmap holds kScreenSize × ratio device pixels, while painting stays in logical pixels. At
// ratio 2, every logical pixel is 2×2 device pixels. The fill shows wherever no background is
// given. Shapes are painted in list order, so later shapes cover earlier ones.
QPixmap DrawMapPicture(const QPixmap& background, const std::vector<MapShape>& shapes) {
  // Drawn at the screen's pixel density, so lines and names stay sharp when the game is scaled.
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap picture((QSizeF(kScreenSize) * ratio).toSize());
  picture.setDevicePixelRatio(ratio);
  picture.fill(colour::kDialogUnder);
  QPainter painter(&picture);
  if (!background.isNull()) painter.drawPixmap(picture.rect(), background);
  painter.setFont(ArialFont(13));
  for (const MapShape& shape : shapes) {
    switch (shape.kind) {
      case MapShapeKind::Line: {
        QPen pen = OnePixel(shape.colour);
        // The dash pattern is in pen-width units: two pixels on, two off.
        if (shape.dashed) pen.setDashPattern({2, 2});
        painter.setPen(pen);
        painter.drawLine(Pixels(shape.a), Pixels(shape.b));
        break;
      }
      case MapShapeKind::FilledRect:
        painter.fillRect(PixelRect(shape), ColourOf(shape.colour));
        // The optional outline is drawn over the fill, in its own colour.
        if (shape.outline) {
          painter.setPen(OnePixel(*shape.outline));
          painter.setBrush(Qt::NoBrush);
          painter.drawRect(PixelRect(shape));
        }
        break;
      case MapShapeKind::OutlineRect:
        painter.setPen(OnePixel(shape.colour));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(PixelRect(shape));
        break;
      case MapShapeKind::Circle: {
        // The radius is converted to pixels the same way as points.
        const double radius = static_cast<double>(shape.radius) / saves::kMapUnitsPerPixel;
        painter.setPen(OnePixel(shape.colour));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(Pixels(shape.a), radius, radius);
        break;
      }
      case MapShapeKind::Text: {
        painter.setPen(ColourOf(shape.colour));
        const QPointF at = Pixels(shape.a);
        // The text box runs from the point across a whole screen's size, so text is placed at its
        // top-left corner and is not cut off by a zero-sized rectangle.
        painter.drawText(QRectF(at, QSizeF(kScreenSize.width(), kScreenSize.height())), Qt::AlignLeft | Qt::AlignTop,
                         FromGameText(shape.text));
        break;
      }
    }
  }
  return picture;
}

// Tab moves focus rather than typing a tab. The viewport fills its background so the box's ground
// colour shows.
NotesBox::NotesBox(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("txtNotes"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setFont(SansSerifFont(9.75));
  SetColours(*this, colour::kBeige, colour::kDialogUnder);
  viewport()->setAutoFillBackground(true);
}

std::string NotesBox::Note() const { return StoredNote(toPlainText()); }

void NotesBox::SetNote(const std::string& note) {
  QString text = FromGameText(note);
  // CR LF is replaced before a lone CR. In the other order, "a\r\nb" would become two line breaks
  // instead of one.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setPlainText(text);
}

// Runs an edit and keeps it if the text is unchanged, as with caret moves, or if the new text is
// storable and saves::NoteFits accepts its stored form. Otherwise the old text comes back, along
// with both the anchor and the position, so a selection keeps its direction.
template <typename Edit>
void NotesBox::Guarded(Edit&& edit) {
  const QString before = toPlainText();
  const QTextCursor cursorBefore = textCursor();
  const int anchor = cursorBefore.anchor();
  const int position = cursorBefore.position();
  edit();
  if (toPlainText() == before) return;
  if (Storable(toPlainText()) && saves::NoteFits(StoredNote(toPlainText()))) return;
  // Refused: the text and the caret go back to where they were.
  setPlainText(before);
  QTextCursor cursor = textCursor();
  cursor.setPosition(anchor);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void NotesBox::keyPressEvent(QKeyEvent* event) {
  // Esc and F5 never reach the editor; they ask to return to the game instead.
  if (IsReturnKey(event->key())) {
    emit returnKey();
    return;
  }
  Guarded([&] { QPlainTextEdit::keyPressEvent(event); });
}

void NotesBox::inputMethodEvent(QInputMethodEvent* event) {
  // Input-method commits and pastes or drops pass the same check as typing.
  Guarded([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void NotesBox::insertFromMimeData(const QMimeData* source) {
  Guarded([&] { QPlainTextEdit::insertFromMimeData(source); });
}

void NotesBox::focusOutEvent(QFocusEvent* event) {
  // The base handler runs first, then focusLost makes the window keep the notes.
  QPlainTextEdit::focusOutEvent(event);
  emit focusLost();
}

MapWindow::MapWindow(QWidget* parent, ControlStore& store, const play::GameSession& game)
    : Screen(parent, QStringLiteral("frmMap"), kScreenSize), store_(store), game_(game) {
  // The map background is loaded once and reused by every DrawMap.
  SetBackground(store.Screen(ScreenPicture::Title), colour::kDialogUnder);
  background_ = GamePicture(store, "screens/map.png");
  BuildLayout();
}

void MapWindow::BuildLayout() {
  BuildParts<Kind>(kParts, [this](const Part<Kind>& part) { return MakePart(this, store_, part); });
  mapPicture_ = FindPart<QLabel>(this, "picMap");
  roomName_ = FindPart<QLabel>(this, "lblRoomName");
  roomPicture_ = FindPart<QLabel>(this, "imgRoomImage");
  notes_ = FindPart<NotesBox>(this, "txtNotes");
  returnLink_ = FindPart<ClickableLabel>(this, "lblBack");

  // Both filters send events to MapWindow::eventFilter: mouse and key events from the map picture,
  // and Enter from the notes box.
  mapPicture_->installEventFilter(this);
  notes_->installEventFilter(this);
  // No session exists before the first activation, so a text change before then is not reported.
  connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
    if (session_) session_->NotesChanged();
  });
  connect(notes_, &NotesBox::focusLost, this, &MapWindow::KeepNotes);
  connect(notes_, &NotesBox::returnKey, this, &MapWindow::ReturnToGame);
  connect(returnLink_, &ClickableLabel::clicked, this, &MapWindow::ReturnToGame);
  connect(FindPart<ClickableLabel>(this, "Label2"), &ClickableLabel::clicked, this, &MapWindow::ReturnToGame);
}

// Each activation redraws from the game's current map, then focuses the map picture so that Esc
// and F5 reach the filter.
void MapWindow::Activated() {
  DrawMap();
  if (session_) ShowRoom(session_->currentRoom());
  mapPicture_->setFocus();
}

void MapWindow::DrawMap() {
  // Any earlier session and plan are replaced with ones built from game_.Map().
  session_.emplace(game_.Map());
  plan_.emplace(session_->Plan());
  mapPicture_->setPixmap(DrawMapPicture(background_, plan_ ? plan_->Shapes() : std::vector<saves::MapShape>{}));
  notes_->setReadOnly(!session_);
}

void MapWindow::ShowRoom(int room) {
  // The session supplies the room's note. The box is read-only for rooms whose note the session
  // does not keep.
  const std::string note = session_->ShowRoom(room);
  roomName_->setText(FromGameText(session_->RoomName(room)));
  roomPicture_->setPixmap(store_.RoomPicture(room));
  notes_->SetNote(note);
  notes_->setReadOnly(!session_->KeepsNote(room));
}

void MapWindow::KeepNotes() {
  // If the notes cannot be written, this is only logged and the window carries on.
  if (session_ && !session_->KeepNotes(notes_->Note())) qWarning("The notes could not be written.");
}

std::optional<std::vector<std::string>> MapWindow::ChangedNotes() const {
  // Returns nothing when there is no session or nothing has changed, so the caller can skip
  // writing.
  if (!session_ || !session_->changed()) return std::nullopt;
  return session_->notes();
}

void MapWindow::ReturnToGame() {
  // returnChosen is emitted even if the notes could not be written.
  if (session_ && !session_->Return(notes_->Note())) qWarning("The notes could not be written.");
  emit returnChosen();
}

void MapWindow::MouseOverMap(QPoint position) {
  // Every move over the map clears the bold the return link took on hover. Pixels become map units
  // by multiplication, so pixel (10, 20) becomes (10 × kMapUnitsPerPixel, 20 × kMapUnitsPerPixel).
  returnLink_->SetBold(false);
  const saves::MapPoint at{position.x() * saves::kMapUnitsPerPixel, position.y() * saves::kMapUnitsPerPixel};
  // Room 0 means no room at that point; only real rooms get the pointer cursor.
  if (plan_ && plan_->RoomAt(at) != 0) {
    mapPicture_->setCursor(store_.PointCursor());
  } else {
    mapPicture_->setCursor(Qt::ArrowCursor);
  }
}

void MapWindow::MouseReleasedOverMap(QPoint position, Qt::MouseButton button) {
  // Only a left-button release chooses a room, and room 0 is ignored.
  if (!plan_ || button != Qt::LeftButton) return;
  const int room = plan_->RoomAt({position.x() * saves::kMapUnitsPerPixel, position.y() * saves::kMapUnitsPerPixel});
  if (room != 0) ShowRoom(room);
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
  if (IsReturnKey(event->key())) {
    ReturnToGame();
    return;
  }
  Screen::keyPressEvent(event);
}

bool MapWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only a handled return key stops the event here. Every other event still goes to
  // Screen::eventFilter.
  if (watched == mapPicture_) {
    switch (event->type()) {
      case QEvent::MouseMove: MouseOverMap(static_cast<QMouseEvent*>(event)->position().toPoint()); break;
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        MouseReleasedOverMap(mouse->position().toPoint(), mouse->button());
        break;
      }
      case QEvent::KeyPress:
        if (IsReturnKey(static_cast<QKeyEvent*>(event)->key())) {
          ReturnToGame();
          return true;
        }
        break;
      default: break;
    }
  } else if (watched == notes_ && event->type() == QEvent::Enter) {
    returnLink_->SetBold(false);
  }
  return Screen::eventFilter(watched, event);
}

}  // namespace orlimond::desktop
