/*
 * Draws PNG pictures with Qt's raster painter: emoji through a colour font, SVG art, the phonetic
 * glyphs the transcription module lists, and a drawn loudspeaker. The emoji family lives in a
 * file-scope string that LoadEmojiFont sets, so that call must succeed before WriteEmojiPicture.
 * Failed saves show up in the writers' return values.
 */
#include "images.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QSvgRenderer>

#include "dictionary/transcription.h"

namespace orlimond::builder {
namespace {

QString gEmojiFamily;

// The format is forced to PNG whatever the file's extension.
bool Save(const QImage& image, const std::filesystem::path& file) {
  return image.save(QString::fromStdString(file.string()), "PNG");
}

// The smallest rectangle holding every pixel that is not transparent.
QRect OpaqueBounds(const QImage& image) {
  // The bounds start inverted so the first opaque pixel sets all four; with none, right stays -1
  // and an empty rectangle comes back. Rows are read as QRgb, so the image must be 32-bit.
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage GlyphImage(const dictionary::GlyphImage& glyph) {
  // Each glyph has its own width and the shared height; "imgspc" stays blank.
  QImage image(glyph.width, dictionary::kGlyphHeight, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  if (glyph.name == "imgspc") return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font("DejaVu Sans");
  const bool raised = glyph.name == "imgrr" || glyph.name == "imguhu";
  font.setPixelSize(raised ? 10 : 12);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QString symbol = QString::fromUtf8(glyph.symbol.data(), static_cast<qsizetype>(glyph.symbol.size()));
  const QFontMetrics metrics(font);
  // Centres the symbol, rounding toward zero: a width of 9 and an advance of 6 give x = 1.
  const int x = (glyph.width - metrics.horizontalAdvance(symbol)) / 2;
  // The baseline lies three pixels above the bottom, so that descenders of ŋ, ʃ and ʒ fit.
  const int baseline = dictionary::kGlyphHeight - 3;
  painter.drawText(x, glyph.name == "imgapostrophe" ? baseline + 2 : baseline, symbol);
  return image;
}

QImage LoudspeakerIcon() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath body;
  body.moveTo(1, 6);
  body.lineTo(4, 6);
  body.lineTo(8, 2);
  body.lineTo(8, 14);
  body.lineTo(4, 10);
  body.lineTo(1, 10);
  body.closeSubpath();
  painter.fillPath(body, QColor("#7B5E40"));
  painter.setPen(QPen(QColor("#7B5E40"), 1.3));
  // Angles are in sixteenths of a degree: each wave arc spans 100° centred on the rightward
  // direction.
  painter.drawArc(QRectF(6, 5, 5, 6), -50 * 16, 100 * 16);
  painter.drawArc(QRectF(6, 2.5, 8, 11), -50 * 16, 100 * 16);
  return image;
}

}  // namespace

bool LoadEmojiFont(const std::filesystem::path& fontFile) {
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(fontFile.string()));
  if (id < 0) return false;
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return false;
  gEmojiFamily = families.front();
  return true;
}

bool WriteEmojiPicture(const std::string& emoji, const std::filesystem::path& file) {
  // The 200-pixel canvas leaves room around the 109-pixel glyph, so nothing is clipped before
  // cropping.
  QImage canvas(200, 200, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    QFont font(gEmojiFamily);
    font.setPixelSize(109);  // the size of the font's bitmaps
    painter.setFont(font);
    painter.drawText(canvas.rect(), Qt::AlignCenter, QString::fromStdString(emoji));
  }
  const QRect bounds = OpaqueBounds(canvas);
  // When nothing is drawn the bounds are empty and no file is written.
  if (bounds.isEmpty()) return false;
  // Crops to the drawn pixels, then fits them within 137 × 137 keeping proportions: a 100 × 80
  // crop becomes about 137 × 110.
  const QImage picture = canvas.copy(bounds).scaled(137, 137, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return Save(picture, file);
}

bool WriteSvgPicture(const std::filesystem::path& svg, const std::filesystem::path& file) {
  QSvgRenderer renderer(QString::fromStdString(svg.string()));
  if (!renderer.isValid()) return false;
  QImage picture(137, 137, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  // Painting ends before the image is saved.
  painter.end();
  return Save(picture, file);
}

int WriteGlyphImages(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int written = 0;
  for (const auto& glyph : dictionary::GlyphImages()) {
    // Counts only successful saves; the loudspeaker is added after the glyph table's entries.
    written += Save(GlyphImage(glyph), folder / (std::string(glyph.name) + ".png")) ? 1 : 0;
  }
  written += Save(LoudspeakerIcon(), folder / "imgSnd.png") ? 1 : 0;
  return written;
}

}  // namespace orlimond::builder
