/*
 * Renders one SVG at each of the eight hicolor sizes into themeDir/NxN/apps, using the SVG's name
 * with a .png suffix. A failed folder or write is recorded and the remaining sizes are still
 * tried.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "art.h"

namespace orlimond::art {

QStringList RenderIconSizes(const QString& svgPath, const QString& themeDir) {
  // The sizes desktops look for in the hicolor theme.
  constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
  QSvgRenderer renderer(svgPath);
  // An invalid SVG stops before any folder is created.
  if (!renderer.isValid()) return {svgPath + QStringLiteral(": not a valid SVG picture")};
  QStringList problems;
  // completeBaseName drops only the last suffix: "a.b.svg" gives "a.b.png".
  const QString name = QFileInfo(svgPath).completeBaseName() + QStringLiteral(".png");
  for (const int size : kSizes) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    {
      // Kept in its own scope so the painter ends before the image is saved.
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      renderer.render(&painter, QRectF(0, 0, size, size));
    }
    // "%1x%1" gives, for 48, "48x48/apps".
    const QDir folder(QDir(themeDir).filePath(QStringLiteral("%1x%1/apps").arg(size)));
    // mkpath(".") creates the whole chain of missing folders.
    if (!folder.mkpath(QStringLiteral("."))) {
      problems.append(folder.path() + QStringLiteral(": cannot be created"));
    } else if (!image.save(folder.filePath(name), "PNG")) {
      problems.append(folder.filePath(name) + QStringLiteral(": cannot be written"));
    }
  }
  return problems;
}

}  // namespace orlimond::art
