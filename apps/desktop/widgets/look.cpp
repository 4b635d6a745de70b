/*
 * Turns sizes in points into pixels at a fixed 96 per inch, builds the screens' Arial and
 * sans-serif fonts at those pixel sizes, and measures the contrast of two colours from their sRGB
 * luminance.
 */
#include "widgets/look.h"

#include <algorithm>
#include <cmath>

namespace orlimond::desktop {

// Rounded to the nearest pixel and never below 1, so a tiny size still draws; for example 9 points
// gives 9 × 96 / 72 = 12 pixels.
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

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  // The sRGB curve back to linear light: a straight line for dark channels, a power of 2.4 above
  // the 0.04045 knee.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  // The 0.05 added to both keeps the ratio finite for pure black; white against black gives 1.05 /
  // 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace orlimond::desktop
