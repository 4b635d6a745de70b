/*
 * Loads every picture bank and cursor once, in the constructor, from Orlimond/gfx under the root
 * folder. After that the getters only hand out references to the stored pixmaps. A missing file
 * gives a black picture of the expected size or a stock Qt cursor, and an out-of-range index also
 * gives black. GamePicture and LoadCursorFile read their file on each call instead of keeping it.
 */
#include "shell/control_store.h"

#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "text/paths.h"

namespace orlimond::desktop {
namespace {

QString FileName(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

QPixmap Black(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::black);
  return pixmap;
}

// On a high-density display a picture drawn at twice the size ("NAME@2x.png") is taken
// when there is one, so the screens stay sharp as they scale.
QPixmap LoadOr(const std::filesystem::path& path, const QPixmap& fallback) {
  QPixmap pixmap;
  if (qApp && qApp->devicePixelRatio() > 1.0) {
    std::filesystem::path sharp = path;
    sharp.replace_filename(path.stem().string() + "@2x" + path.extension().string());
    if (pixmap.load(FileName(sharp))) {
      pixmap.setDevicePixelRatio(2.0);
      return pixmap;
    }
  }
  return pixmap.load(FileName(path)) ? pixmap : fallback;
}

// Pads to two digits: 5 gives "05", 12 gives "12".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

struct ScreenFile {
  const char* name;
  QSize size;
};
// The order must follow ScreenPicture, since Screen() uses the enum value as the index. Each size
// is that of the black picture used when the file is missing.
constexpr std::array<ScreenFile, 6> kScreenFiles{{
    {"splash", {276, 153}},
    {"title", kScreenSize},
    {"title-menu", {254, 230}},
    {"story", {800, 600}},
    {"game", kScreenSize},
    {"victory", {800, 600}},
}};

}  // namespace

ControlStore::ControlStore(std::filesystem::path root, QObject* parent) : QObject(parent), root_(std::move(root)) {
  setObjectName(QStringLiteral("frmControl"));
  auto gfx = [this](const std::string& relative) { return text::ResolvePath(root_, "Orlimond/gfx/" + relative); };

  black_ = Black(kRoomPictureSize);
  for (int r = 1; r < kRoomPictures; ++r) rooms_[static_cast<size_t>(r)] = LoadOr(gfx("rooms/room" + TwoDigits(r) + ".png"), black_);
  // Room 0 falls back to room 1's picture, so it must be loaded after the loop.
  rooms_[0] = LoadOr(gfx("rooms/room00.png"), rooms_[1]);
  // Slot 0 is never returned by AlternativePicture, which takes only 1 to 46.
  alternatives_[0] = black_;
  for (int n = 1; n <= kAlternativePictures; ++n) {
    alternatives_[static_cast<size_t>(n)] = LoadOr(gfx("alt/alt" + TwoDigits(n) + ".png"), black_);
  }
  dark_ = LoadOr(gfx("dark.png"), black_);
  for (size_t i = 0; i < kScreenFiles.size(); ++i) {
    screens_[i] = LoadOr(gfx(std::string("screens/") + kScreenFiles[i].name + ".png"), Black(kScreenFiles[i].size));
  }

  QPixmap hand;
  // The hand's hot spot is 5 pixels in from the left on the top row.
  hand_ = hand.load(FileName(gfx("icons/hand.png"))) ? QCursor(hand, 5, 0) : QCursor(Qt::PointingHandCursor);
  point_ = LoadCursorFile(gfx("icons/point.cur")).value_or(QCursor(Qt::ArrowCursor));
  noDrop_ = LoadCursorFile(gfx("icons/nodrop1.cur")).value_or(QCursor(Qt::ArrowCursor));
  icon_.load(FileName(gfx("icons/orlimond.png")));
}

const QPixmap& ControlStore::RoomPicture(int room) const {
  return room >= 0 && room < kRoomPictures ? rooms_[static_cast<size_t>(room)] : black_;
}

const QPixmap& ControlStore::AlternativePicture(int number) const {
  return number >= 1 && number <= kAlternativePictures ? alternatives_[static_cast<size_t>(number)] : black_;
}

const QPixmap& ControlStore::Picture(const world::PictureChoice& choice) const {
  switch (choice.bank) {
    case world::PictureBank::Room: return RoomPicture(choice.index);
    case world::PictureBank::Alternative: return AlternativePicture(choice.index);
    case world::PictureBank::Dark: return dark_;
  }
  // Reached only for a bank value outside the enum.
  return black_;
}

const QPixmap& ControlStore::Screen(ScreenPicture which) const { return screens_[static_cast<size_t>(which)]; }

QPixmap GamePicture(const ControlStore& store, const std::string& relative) {
  return LoadOr(text::ResolvePath(store.root(), "Orlimond/gfx/" + relative), QPixmap());
}

std::optional<QCursor> LoadCursorFile(const std::filesystem::path& path) {
  QFile file(FileName(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  QImage image;
  if (!image.loadFromData(bytes, "CUR") && !image.loadFromData(bytes, "ICO")) return std::nullopt;
  // The first directory entry of a cursor file keeps the hot spot where an icon keeps its
  // planes and bit count.
  int hotX = 0;
  int hotY = 0;
  // Both 16-bit words, bytes 10 to 13, must be present; a shorter file keeps the hot spot at the
  // top-left corner.
  if (bytes.size() >= 14) {
    auto word = [&bytes](int at) {
      // The low byte comes first: bytes 5 and 0 give 5, bytes 0 and 1 give 256.
      return static_cast<int>(static_cast<unsigned char>(bytes[at])) | static_cast<int>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    hotX = word(10);
    hotY = word(12);
  }
  return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

}  // namespace orlimond::desktop
