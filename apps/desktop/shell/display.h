#pragma once
// How big the game is drawn: the whole 801 × 601 composition is scaled as one, by Qt's own
// device-pixel scaling, so text and lines are drawn at the scaled size and mouse positions
// stay in the composition's coordinates. The factor is chosen before the application starts.

#include <optional>

#include <QSizeF>
#include <QString>

namespace orlimond::desktop {

inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 8.0;

// The largest factor at which the composition fits the available area of the screen (in the
// desktop's own pixels), a maximised window's title bar allowed for; never below 1.
double FitScale(QSizeF available);

// A factor typed after --scale ("1", "1.5", "2"); "auto" gives nothing, as does bad input
// (the message then says why).
struct ScaleChoice {
  std::optional<double> factor;
  QString problem;
};
ScaleChoice ParseScale(const QString& typed);

// The display choices remembered between runs, in an ini file.
class DisplaySettings {
 public:
  explicit DisplaySettings(QString file) : file_(std::move(file)) {}
  // The per-user settings file of the desktop game.
  static QString DefaultFile();
  const QString& file() const { return file_; }

  std::optional<double> Scale() const;
  void SetScale(std::optional<double> factor) const;
  bool FullScreen() const;
  void SetFullScreen(bool on) const;

 private:
  QString file_;
};

// Settles Qt's scale factor before the application is made: from --scale N (which is
// remembered; "--scale auto" forgets it), else the remembered factor, else the largest that
// fits the screen. Screenshots keep the plain size unless --scale asks. A message for a bad
// --scale, empty when all is well.
QString PrepareScale(int argc, char** argv, const DisplaySettings& settings, bool screenshots);

}  // namespace orlimond::desktop
