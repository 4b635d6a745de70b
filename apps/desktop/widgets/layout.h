#pragma once
// Layout tables. A screen lists its parts in a constexpr table, one row a widget: its kind,
// object name and rectangle, and where it helps its caption, font and colours. BuildParts
// makes the widgets in the table's order, which is also the order they stack in and take
// the focus in; FindPart fetches one by its object name afterwards.

#include <span>
#include <stdexcept>
#include <string>

#include <QColor>
#include <QRect>
#include <QWidget>

#include "widgets/look.h"

namespace orlimond::desktop {

struct Font {
  double points = 0;  // 0: the kind's own font
  bool bold = false;
};

// One row of a layout table; Kind is the screen's own list of the widgets it is made of.
template <typename Kind>
struct Part {
  Kind kind;
  const char* name;
  QRect place;
  const char* caption = "";
  Font font = {};
  QColor text = {};  // invalid: the kind's own colour
  QColor back = {};
};

// `make` creates the widget of a row as a child of the screen, or returns null for a row the
// screen draws itself (a dialog's outline); the object name, rectangle and a font the row
// gives are set here.
template <typename Kind, typename Make>
void BuildParts(std::span<const Part<Kind>> parts, Make&& make) {
  for (const Part<Kind>& part : parts) {
    QWidget* widget = make(part);
    if (!widget) continue;
    widget->setObjectName(QString::fromLatin1(part.name));
    widget->setGeometry(part.place);
    if (part.font.points > 0) widget->setFont(ArialFont(part.font.points, part.font.bold));
  }
}

// The part a table made, by its object name; a name no table gave is a programming error.
template <typename Widget>
Widget* FindPart(const QObject* screen, const QString& name) {
  auto* part = screen->findChild<Widget*>(name);
  if (!part) throw std::logic_error("no part named " + name.toStdString());
  return part;
}
template <typename Widget>
Widget* FindPart(const QObject* screen, const char* name) {
  return FindPart<Widget>(screen, QString::fromLatin1(name));
}

}  // namespace orlimond::desktop
