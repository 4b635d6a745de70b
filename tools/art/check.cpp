/*
 * Checks a rendered gfx folder against what the game needs: fixed-size screens and icons, two
 * cursor files, the numbered room pictures and the alternative pictures a world's rules name, and
 * the corners of the dictionary pictures. CheckAll runs every check and appends each failure as
 * one readable line to a single list. CheckPicture does the shared read, size and blankness test
 * for screens, rooms and alternatives. The world files only decide how many rooms and which
 * alternatives to expect. With "-" those checks are skipped, but the room00/room01 comparison and
 * the size scan of whatever files exist still run.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include "art.h"

namespace orlimond::art {
namespace {

// A picture that must exist at exactly width × height pixels.
struct Picture {
  const char* path;  // below the gfx folder
  int width;
  int height;
};

// The screens and windows of the program, at the sizes their windows show them.
constexpr Picture kScreens[] = {
    {"screens/splash.png", 276, 153},         {"screens/title.png", 801, 601},
    {"screens/title-menu.png", 254, 230},     {"screens/story.png", 800, 600},
    {"screens/victory.png", 800, 600},        {"screens/game.png", 801, 601},
    {"screens/map.png", 801, 601},            {"screens/menu.png", 183, 417},
    {"screens/quit.png", 327, 99},            {"screens/loadsave.png", 326, 234},
    {"screens/loadsave-title.png", 296, 52},  {"screens/tips.png", 327, 235},
    {"screens/about.png", 801, 601},          {"screens/dictionary.png", 357, 453},
    {"screens/review.png", 460, 340},
    {"icons/orlimond.png", 256, 256},         {"icons/hand.png", 32, 32},
    {"dark.png", 302, 217},
};

// A cursor file that must read as a size × size image with an alpha channel.
struct Cursor {
  const char* path;
  int size;
};
constexpr Cursor kCursors[] = {{"icons/point.cur", 32}, {"icons/nodrop1.cur", 32}};

// Every room and alternative picture has this size; their @2x files must be twice it, 604 × 434,
// as the messages below spell out.
constexpr int kRoomWidth = 302;
constexpr int kRoomHeight = 217;
// Rooms above this number are never checked, even when the world has more.
constexpr int kLastRoomPicture = 69;
// Alternative numbers outside 1..46 found in the rules are ignored.
constexpr int kLastAlternative = 46;
// A picture that rendered to almost nothing (a broken source) has hardly any colours.
constexpr int kFewestColours = 4;

// A missing or unreadable file gives an empty list, so RoomCount returns 0 and AlternativesUsed
// finds nothing.
QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The number of rooms of the world in its source form: the room lines up to "rm:00".
int RoomCount(const QString& dataDir) {
  const QStringList lines = ReadLines(QDir(dataDir).filePath(QStringLiteral("rooms.dat")));
  int count = 0;
  // Starts at 1, so the first line is never counted. Example: "x", "rm:01", "RM:02", "rm:00",
  // "rm:03" gives 2.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.compare(QStringLiteral("rm:00"), Qt::CaseInsensitive) == 0) break;
    if (line.startsWith(QStringLiteral("rm:"), Qt::CaseInsensitive)) ++count;
  }
  return count;
}

// The alternative pictures the rules show ("ap:N" in a command or automatic rule).
QSet<int> AlternativesUsed(const QString& dataDir) {
  // The lookbehind keeps "map:3" from counting as alternative 3; matching ignores case, so "AP:5"
  // counts.
  static const QRegularExpression pattern(QStringLiteral("(?<![a-z])ap:(\\d+)"),
                                          QRegularExpression::CaseInsensitiveOption);
  QSet<int> used;
  for (const char* name : {"commands.dat", "beforecom.dat"}) {
    for (const QString& line : ReadLines(QDir(dataDir).filePath(QString::fromLatin1(name)))) {
      for (auto it = pattern.globalMatch(line); it.hasNext();) {
        const int number = it.next().captured(1).toInt();
        if (number >= 1 && number <= kLastAlternative) used.insert(number);
      }
    }
  }
  return used;
}

// Samples every second pixel in each direction and stops once `enough` distinct values are seen,
// so it returns min(distinct, enough). Alpha is part of each value.
int ColourCount(const QImage& image, int enough) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      colours.insert(image.pixel(x, y));
      if (colours.size() >= enough) return enough;
    }
  }
  return static_cast<int>(colours.size());
}

// An unreadable file gives one problem and ends the check; a wrong size and near-blankness are
// reported independently, so one file can add two lines.
void CheckPicture(const QDir& gfx, const QString& path, QSize expected, QStringList& problems) {
  QImageReader reader(gfx.filePath(path));
  const QImage image = reader.read();
  if (image.isNull()) {
    problems.append(path + QStringLiteral(": missing or unreadable (") + reader.errorString() + QStringLiteral(")"));
    return;
  }
  if (image.size() != expected) {
    problems.append(path + QStringLiteral(": is %1 × %2, expected %3 × %4")
                               .arg(image.width())
                               .arg(image.height())
                               .arg(expected.width())
                               .arg(expected.height()));
  }
  if (ColourCount(image, kFewestColours) < kFewestColours) {
    problems.append(path + QStringLiteral(": is nearly blank"));
  }
}

// Pads the number to two digits: ("rooms", "room", 7) gives "rooms/room07.png".
QString Numbered(const char* folder, const char* prefix, int number) {
  return QStringLiteral("%1/%2%3.png").arg(QLatin1String(folder), QLatin1String(prefix)).arg(number, 2, 10, QLatin1Char('0'));
}

}  // namespace

QStringList CheckAll(const QString& gfxDir, const QString& worldDataDir) {
  QStringList problems;
  const QDir gfx(gfxDir);
  const QSize roomSize(kRoomWidth, kRoomHeight);

  for (const Picture& picture : kScreens) {
    CheckPicture(gfx, QString::fromLatin1(picture.path), QSize(picture.width, picture.height), problems);
  }

  for (const Cursor& cursor : kCursors) {
    const QString path = QString::fromLatin1(cursor.path);
    // The "cur" format is named explicitly instead of being guessed from the file.
    QImageReader reader(gfx.filePath(path), "cur");
    const QImage image = reader.read();
    if (image.isNull()) {
      problems.append(path + QStringLiteral(": missing or not a readable cursor file (") + reader.errorString() +
                      QStringLiteral(")"));
      continue;
    }
    if (image.size() != QSize(cursor.size, cursor.size)) {
      problems.append(path + QStringLiteral(": is %1 × %2, expected %3 × %3")
                                 .arg(image.width())
                                 .arg(image.height())
                                 .arg(cursor.size));
    }
    // Reported even when the size is right, so one cursor can add two lines.
    if (!image.hasAlphaChannel()) problems.append(path + QStringLiteral(": has no transparent part"));
  }

  // Room pictures: 0 (the copy of room 1) up to the world's last room that the bank can hold.
  // Without a world ("-") only the pictures that exist are checked.
  if (worldDataDir != QStringLiteral("-")) {
    // Capped at 69, so rooms 0..69 at most.
    const int rooms = std::min(RoomCount(worldDataDir), kLastRoomPicture);
    // Happens when rooms.dat is missing or empty, or has no room line before "rm:00".
    if (rooms == 0) problems.append(worldDataDir + QStringLiteral("/rooms.dat: no room lines found"));
    // max(rooms, 1) means room00 and room01 are checked even with no rooms; with 3 rooms,
    // room00..room03 (four files) are checked.
    for (int room = 0; room <= std::max(rooms, 1); ++room) {
      CheckPicture(gfx, Numbered("rooms", "room", room), roomSize, problems);
    }
    // A QSet has no fixed order, so the numbers are sorted to report problems in ascending order.
    QList<int> alternatives = AlternativesUsed(worldDataDir).values();
    std::sort(alternatives.begin(), alternatives.end());
    for (int number : alternatives) CheckPicture(gfx, Numbered("alt", "alt", number), roomSize, problems);
  }
  // Runs with or without a world; RenderAll writes room00 as a second copy of room01's rendering.
  const QImage room0(gfx.filePath(Numbered("rooms", "room", 0)));
  const QImage room1(gfx.filePath(Numbered("rooms", "room", 1)));
  if (room0 != room1) problems.append(QStringLiteral("rooms/room00.png: differs from room01.png"));

  // Every other picture of the two banks has the bank's size too.
  for (const char* folder : {"rooms", "alt"}) {
    const QDir dir(gfx.filePath(QString::fromLatin1(folder)));
    // QImageReader::size reads only the header; an unreadable file gives an invalid size and is
    // reported as the wrong size. These files are not checked for blankness.
    for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
      const QImageReader reader(dir.filePath(name));
      const bool sharp = name.endsWith(QStringLiteral("@2x.png"));
      if (reader.size() != (sharp ? roomSize * 2 : roomSize)) {
        problems.append(QString::fromLatin1(folder) + QLatin1Char('/') + name + (sharp ? QStringLiteral(": not 604 × 434") : QStringLiteral(": not 302 × 217")));
      }
    }
  }

  // A picture of the dictionary is a whole thing on its rounded plate: one cut out of a larger
  // scene, or drawn past the plate, shows in a corner.
  const QDir words(gfx.filePath(QStringLiteral("words")));
  // Unreadable files in words are skipped without a problem.
  for (const QString& name : words.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
    const QImage image(words.filePath(name));
    if (image.isNull()) continue;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // The break keeps the report to one line per file, however many corners are opaque.
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
      if (qAlpha(image.pixel(corner)) != 0) {
        problems.append(QStringLiteral("words/") + name + QStringLiteral(": is cut at its edge (a corner is not transparent)"));
        break;
      }
    }
  }
  return problems;
}

}  // namespace orlimond::art
