#pragma once
// The control store frmControl: the flags the windows share, the picture banks and the
// cursors. Created at start-up, never shown, alive until the program ends.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include <QCursor>
#include <QObject>
#include <QPixmap>

#include "world/game_state.h"
#include "shell/control_flags.h"

namespace orlimond::desktop {

inline constexpr int kRoomPictures = 70;         // picRm(0) … picRm(69)
inline constexpr int kAlternativePictures = 46;  // picAlt(1) … picAlt(46)
inline constexpr QSize kRoomPictureSize{302, 217};
inline constexpr QSize kScreenSize{801, 601};

// The pictures of whole screens, by file name under gfx/screens.
enum class ScreenPicture { Splash, Title, TitleMenu, Story, Game, Victory };

class ControlStore : public QObject {
  Q_OBJECT

 public:
  // `root` is the working folder that holds the game folder "Orlimond".
  explicit ControlStore(std::filesystem::path root, QObject* parent = nullptr);

  const std::filesystem::path& root() const { return root_; }

  ControlFlags flags;

  // A missing picture file shows black.
  const QPixmap& RoomPicture(int room) const;
  const QPixmap& AlternativePicture(int number) const;
  const QPixmap& DarkPicture() const { return dark_; }
  const QPixmap& Picture(const world::PictureChoice& choice) const;
  const QPixmap& Screen(ScreenPicture which) const;

  // The hand over clickable texts; the pointer over the toolbar and close corners; the
  // no-drop sign over what cannot be chosen.
  const QCursor& HandCursor() const { return hand_; }
  const QCursor& PointCursor() const { return point_; }
  const QCursor& NoDropCursor() const { return noDrop_; }

  // The program's icon; null when its file is missing.
  const QPixmap& Icon() const { return icon_; }

 private:
  std::filesystem::path root_;
  std::array<QPixmap, kRoomPictures> rooms_;
  std::array<QPixmap, kAlternativePictures + 1> alternatives_;
  QPixmap dark_;
  QPixmap black_;
  std::array<QPixmap, 6> screens_;
  QCursor hand_;
  QCursor point_;
  QCursor noDrop_;
  QPixmap icon_;
};

// A picture under Orlimond/gfx, read when it is asked for; a null picture when the file is missing.
QPixmap GamePicture(const ControlStore& store, const std::string& relative);

// A cursor from a Windows .cur file, with the hot spot the file gives. Nothing when the file
// cannot be read.
std::optional<QCursor> LoadCursorFile(const std::filesystem::path& path);

}  // namespace orlimond::desktop
