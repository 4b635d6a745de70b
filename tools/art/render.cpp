#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include "art.h"
#include "cursor_file.h"

namespace orlimond::art {
namespace {

// Qt's SVG module reports features it cannot draw as warnings; they become problems here, so a
// picture never silently loses a part.
QStringList* g_warnings = nullptr;

void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (g_warnings != nullptr && type != QtDebugMsg && type != QtInfoMsg) g_warnings->append(message);
}

bool HasTransparency(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) < 255) return true;
    }
  }
  return false;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(bytes) == bytes.size();
}

// The hot spot of a cursor is written in its SVG as a comment "hotspot: X, Y".
QPoint HotSpot(const QString& svgPath) {
  QFile file(svgPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  static const QRegularExpression pattern(QStringLiteral("hotspot:\\s*(\\d+)\\s*,\\s*(\\d+)"));
  const auto match = pattern.match(QString::fromUtf8(file.readAll()));
  if (!match.hasMatch()) return {};
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

QImage Render(QSvgRenderer& renderer, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

}  // namespace

QStringList RenderAll(const QString& sourceDir, const QString& gfxDir) {
  QStringList problems;
  QStringList warnings;
  QSet<QString> written;
  g_warnings = &warnings;
  const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);

  const QDir source(QDir(sourceDir).absolutePath());
  QStringList svgFiles;
  for (QDirIterator it(source.path(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    svgFiles.append(source.relativeFilePath(it.next()));
  }
  svgFiles.sort();
  if (svgFiles.isEmpty()) problems.append(sourceDir + QStringLiteral(": holds no SVG file"));

  for (const QString& relative : svgFiles) {
    warnings.clear();
    const QString svgPath = source.filePath(relative);
    QSvgRenderer renderer(svgPath);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) {
      problems.append(relative + QStringLiteral(": not a valid SVG picture with a width and height"));
      continue;
    }
    const QImage image = Render(renderer, size);
    for (const QString& warning : warnings) problems.append(relative + QStringLiteral(": ") + warning);

    // cursors/NAME.svg becomes icons/NAME.cur; every other SVG becomes a PNG at the same place.
    const QFileInfo info(relative);
    const bool cursor = info.path() == QStringLiteral("cursors");
    const QString folder = cursor ? QStringLiteral("icons") : info.path();
    QStringList targets{info.completeBaseName() + (cursor ? QStringLiteral(".cur") : QStringLiteral(".png"))};
    // The room picture bank repeats room 1 as entry 0.
    if (relative == QStringLiteral("rooms/room01.svg")) targets.append(QStringLiteral("room00.png"));
    // Every picture is drawn at twice the size too, for a game drawn larger than its plain size.
    const QImage sharp = cursor ? QImage() : Render(renderer, size * 2);
    if (!cursor) {
      const QStringList plain = targets;
      for (const QString& name : plain) targets.append(QFileInfo(name).completeBaseName() + QStringLiteral("@2x.png"));
    }

    const QDir target(QDir(gfxDir).filePath(folder));
    if (!target.mkpath(QStringLiteral("."))) {
      problems.append(target.path() + QStringLiteral(": cannot be created"));
      continue;
    }
    for (const QString& name : targets) {
      const QString path = target.filePath(name);
      bool ok = false;
      if (cursor) {
        ok = WriteFile(path, CursorFile(image, HotSpot(svgPath)));
      } else {
        // Pictures with an alpha channel (the icon, the menu panel) keep it; the others are opaque.
        const QImage& drawn = name.endsWith(QStringLiteral("@2x.png")) ? sharp : image;
        const QImage out = HasTransparency(drawn) ? drawn : drawn.convertToFormat(QImage::Format_RGB32);
        ok = out.save(path, "PNG");
      }
      if (ok) {
        written.insert(QFileInfo(path).absoluteFilePath());
      } else {
        problems.append(path + QStringLiteral(": cannot be written"));
      }
    }
  }

  // Pictures whose source is gone must not linger and stand in for a missing one.
  for (const QString& folder : {QStringLiteral("rooms"), QStringLiteral("alt"), QStringLiteral("screens"), QStringLiteral("icons")}) {
    const QDir dir(QDir(gfxDir).filePath(folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.cur")}, QDir::Files)) {
      const QString path = dir.filePath(name);
      if (!written.contains(QFileInfo(path).absoluteFilePath()) && !QFile::remove(path)) {
        problems.append(path + QStringLiteral(": stale picture cannot be removed"));
      }
    }
  }

  qInstallMessageHandler(previous);
  g_warnings = nullptr;
  return problems;
}

}  // namespace orlimond::art
