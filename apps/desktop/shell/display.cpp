#include "shell/display.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include "text/user_folders.h"

#include "shell/control_store.h"

namespace orlimond::desktop {
namespace {

// A maximised window loses its title bar's height; about this share of the screen allows for it.
constexpr double kTitleBarShare = 0.04;
// Factors are kept to whole hundredths so the composition's pixels fall on the same rows each run.
constexpr double kStep = 0.01;

const QString kScaleKey = QStringLiteral("display/scale");
const QString kFullScreenKey = QStringLiteral("display/fullScreen");

}  // namespace

double FitScale(QSizeF available) {
  if (available.isEmpty()) return 1.0;
  const double wide = available.width() / kScreenSize.width();
  const double high = available.height() * (1.0 - kTitleBarShare) / kScreenSize.height();
  const double fit = std::floor(std::min(wide, high) / kStep) * kStep;
  return std::clamp(fit, 1.0, kMaxScale);
}

ScaleChoice ParseScale(const QString& typed) {
  if (typed.compare(QStringLiteral("auto"), Qt::CaseInsensitive) == 0) return {};
  bool number = false;
  const double factor = typed.toDouble(&number);
  if (!number || !std::isfinite(factor) || factor < kMinScale || factor > kMaxScale) {
    return {std::nullopt, QStringLiteral("--scale takes a factor from %1 to %2, or \"auto\"; \"%3\" is neither.")
                              .arg(kMinScale)
                              .arg(kMaxScale)
                              .arg(typed)};
  }
  return {factor, {}};
}

QString DisplaySettings::DefaultFile() {
  // The core's rule, not Qt's: a relative XDG_CONFIG_HOME is ignored by both settings files.
  const std::filesystem::path folder = text::ConfigFolder();
  if (folder.empty()) return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/orlimond/display.ini");
  return QString::fromStdString((folder / "orlimond" / "display.ini").string());
}

std::optional<double> DisplaySettings::Scale() const {
  const QSettings settings(file_, QSettings::IniFormat);
  if (!settings.contains(kScaleKey)) return std::nullopt;
  const ScaleChoice choice = ParseScale(settings.value(kScaleKey).toString());
  return choice.factor;
}

void DisplaySettings::SetScale(std::optional<double> factor) const {
  QSettings settings(file_, QSettings::IniFormat);
  if (factor) {
    settings.setValue(kScaleKey, *factor);
  } else {
    settings.remove(kScaleKey);
  }
}

bool DisplaySettings::FullScreen() const { return QSettings(file_, QSettings::IniFormat).value(kFullScreenKey, false).toBool(); }

void DisplaySettings::SetFullScreen(bool on) const { QSettings(file_, QSettings::IniFormat).setValue(kFullScreenKey, on); }

namespace {

// The value after --scale (or in --scale=V); nothing when the option is not given.
std::optional<QString> ScaleArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith(QStringLiteral("--scale="))) return arg.mid(8);
    if (arg == QStringLiteral("--scale")) return i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
  }
  return std::nullopt;
}

// The available area of the primary screen, read through a short-lived application.
QSizeF AvailableArea(char* program) {
  int argc = 1;
  char* argv[] = {program, nullptr};
  const QGuiApplication probe(argc, argv);
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? QSizeF(screen->availableSize()) : QSizeF();
}

}  // namespace

QString PrepareScale(int argc, char** argv, const DisplaySettings& settings, bool screenshots) {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return {};
  std::optional<double> factor;
  if (const std::optional<QString> typed = ScaleArgument(argc, argv)) {
    const ScaleChoice choice = ParseScale(*typed);
    if (!choice.problem.isEmpty()) return choice.problem;
    factor = choice.factor;
    if (!screenshots) settings.SetScale(factor);
  } else if (screenshots) {
    return {};
  } else {
    factor = settings.Scale();
  }
  if (!factor) factor = FitScale(AvailableArea(argv[0]));
  qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor, 'g', 6));
  return {};
}

}  // namespace orlimond::desktop
