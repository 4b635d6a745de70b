#pragma once
// Fonts and colours shared by the screens.

#include <QColor>
#include <QFont>

namespace orlimond::desktop {

// The screens are laid out for 96 pixels per inch; sizes given in points become pixels at
// that resolution, so text keeps its place whatever the display reports.
int PixelsOfPoints(double points);

// Arial (or its metric-compatible substitute) at a size in points.
QFont ArialFont(double points, bool bold = false);
// MS Sans Serif, or the system's sans-serif face, at a size in points.
QFont SansSerifFont(double points);

// Lets "Arial" fall back to Liberation Sans, which has the same metrics.
void InstallFontSubstitutes();

// A stylesheet colour, "#RRGGBB".
QString CssColour(const QColor& colour);

// The contrast ratio of two colours, 1 to 21, by their relative luminance in sRGB.
double ContrastRatio(const QColor& first, const QColor& second);

namespace colour {
inline constexpr QColor kBlack{0x00, 0x00, 0x00};
inline constexpr QColor kPanel{0x4A, 0x5A, 0x75};       // room panel, command line, transcript
inline constexpr QColor kNormalText{0xC9, 0xDD, 0xFE};  // game text
inline constexpr QColor kHighlightText{0xFF, 0xFF, 0xFF};
inline constexpr QColor kEchoText{0xF2, 0xDC, 0x9B};   // typed commands in the transcript
inline constexpr QColor kGameUnder{0x40, 0x00, 0x00};   // under the game screen's background
inline constexpr QColor kMenuText{0x7B, 0xE1, 0xF7};    // title menu entries
inline constexpr QColor kVersionText{0x00, 0x00, 0x40};
inline constexpr QColor kLinkText{0xC0, 0xC0, 0xFF};    // "START THE GAME", "EXIT"
inline constexpr QColor kStoryBack{0x22, 0x22, 0x22};
inline constexpr QColor kVictoryBack{0x12, 0x12, 0x12};
inline constexpr QColor kSplashBack{0xE0, 0xE0, 0xE0};
inline constexpr QColor kDialogUnder{0x40, 0x40, 0x40};  // under the pictures of the dialogs and the map
inline constexpr QColor kDimmedText{0x4A, 0x5A, 0x75};
inline constexpr QColor kBeige{0xDB, 0xCC, 0xAA};        // the dictionary's panels, the map's notes
inline constexpr QColor kBrown{0x7B, 0x5E, 0x40};        // the dictionary's texts, a finished load
}  // namespace colour

}  // namespace orlimond::desktop
