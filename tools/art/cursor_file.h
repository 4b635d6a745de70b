#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>

namespace orlimond::art {

// A Windows cursor file (.cur) holding one 32-bit image with its alpha channel, an AND mask
// and the hot spot. The image must be at most 256 × 256 pixels.
QByteArray CursorFile(const QImage& image, QPoint hotSpot);

}  // namespace orlimond::art
