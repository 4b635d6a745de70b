#include "widgets/look.h"

#include <cmath>

namespace orlimond::desktop {

int PixelsOfPoints(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

QFont ArialFont(double points, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(PixelsOfPoints(points));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont SansSerifFont(double points) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PixelsOfPoints(points));
  return font;
}

void InstallFontSubstitutes() { QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans")); }

QString CssColour(const QColor& colour) { return colour.name(QColor::HexRgb); }

}  // namespace orlimond::desktop
