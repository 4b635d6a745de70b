#include "cursor_file.h"

#include <cstdint>

namespace orlimond::art {
namespace {

void PutU8(QByteArray& out, int value) { out.append(static_cast<char>(value & 0xFF)); }

void PutU16(QByteArray& out, int value) {
  PutU8(out, value);
  PutU8(out, value >> 8);
}

void PutU32(QByteArray& out, qsizetype value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((v >> shift) & 0xFFu));
}

}  // namespace

QByteArray CursorFile(const QImage& source, QPoint hotSpot) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int width = image.width();
  const int height = image.height();
  // Mask rows are padded to whole 32-bit words.
  const int maskRowBytes = ((width + 31) / 32) * 4;
  const qsizetype pixelBytes = qsizetype{width} * height * 4;
  const qsizetype maskBytes = qsizetype{maskRowBytes} * height;
  const int headerBytes = 40;
  const int directoryBytes = 6 + 16;

  QByteArray out;
  // Directory: reserved, type 2 (cursor), one image.
  PutU16(out, 0);
  PutU16(out, 2);
  PutU16(out, 1);
  // Directory entry: width and height (0 stands for 256), no palette, the hot spot.
  PutU8(out, width >= 256 ? 0 : width);
  PutU8(out, height >= 256 ? 0 : height);
  PutU8(out, 0);
  PutU8(out, 0);
  PutU16(out, hotSpot.x());
  PutU16(out, hotSpot.y());
  PutU32(out, headerBytes + pixelBytes + maskBytes);
  PutU32(out, directoryBytes);
  // Bitmap header: the height counts the colour image and the mask together.
  PutU32(out, headerBytes);
  PutU32(out, width);
  PutU32(out, qsizetype{height} * 2);
  PutU16(out, 1);
  PutU16(out, 32);
  PutU32(out, 0);
  PutU32(out, pixelBytes + maskBytes);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);
  // Colour image, bottom row first, BGRA.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = image.pixel(x, y);
      PutU8(out, qBlue(pixel));
      PutU8(out, qGreen(pixel));
      PutU8(out, qRed(pixel));
      PutU8(out, qAlpha(pixel));
    }
  }
  // AND mask, bottom row first: a set bit leaves the screen pixel (transparent).
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(maskRowBytes, '\0');
    for (int x = 0; x < width; ++x) {
      if (qAlpha(image.pixel(x, y)) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    out.append(row);
  }
  return out;
}

}  // namespace orlimond::art
