// orlimond: the desktop game.

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include "shell/display.h"
#include "widgets/look.h"
#include "shell/player_root.h"
#include "shell/screenshots.h"
#include "shell/shell.h"
#include "play/leftover_files.h"
#include "text/paths.h"

namespace {

// Only a whole argument equal to option counts: "--screenshots out" is seen, but
// "--screenshots=out" is not. argv[0] is skipped.
bool Asks(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Screenshots are drawn, and help and version printed, without a display.
  const bool noDisplay = Asks(argc, argv, "--screenshots") || Asks(argc, argv, "--help") || Asks(argc, argv, "-h") ||
                         Asks(argc, argv, "--version") || Asks(argc, argv, "-v");
  // Set only when no platform was chosen, and before QApplication is built, since the platform is
  // picked then.
  if (noDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  const orlimond::desktop::DisplaySettings display(orlimond::desktop::DisplaySettings::DefaultFile());
  // The scale is prepared from the arguments and the display settings before the application
  // exists. A problem here ends the program with 2, apart from fail's 1.
  if (const QString problem = orlimond::desktop::PrepareScale(argc, argv, display, Asks(argc, argv, "--screenshots")); !problem.isEmpty()) {
    std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orlimond"));
  QApplication::setApplicationVersion(QStringLiteral(ORLIMOND_VERSION));
  orlimond::desktop::InstallFontSubstitutes();

  QCommandLineParser parser;
  // The help text names both folders, with a note instead of a path when no installed game is
  // found.
  parser.setApplicationDescription(
      QStringLiteral("Orlimond, a text adventure for learners of English.\n\n"
                     "Without --root you play in your own game folder, which keeps your saved games, notes,\n"
                     "settings, lessons and log:\n  %1\n"
                     "It is made on the first start from the installed game, whose files are never written:\n  %2")
          .arg(orlimond::desktop::PlayerFolderPath(), orlimond::desktop::InstalledGamePath().isEmpty()
                                                              ? QStringLiteral("(none found beside this program)")
                                                              : orlimond::desktop::InstalledGamePath()));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption root(QStringLiteral("root"),
                                QStringLiteral("The working folder that holds the game folder Orlimond (default: your own game folder)."),
                                QStringLiteral("DIR"));
  const QCommandLineOption windowed(QStringLiteral("windowed"), QStringLiteral("An ordinary window instead of a maximised one."));
  const QCommandLineOption scale(QStringLiteral("scale"),
                                 QStringLiteral("Draw the game N times its plain 801 x 601 size, remembered (\"auto\": fit the screen)."),
                                 QStringLiteral("N"));
  const QCommandLineOption screenshots(QStringLiteral("screenshots"), QStringLiteral("Draw each screen into OUTDIR/NAME.png and exit."),
                                       QStringLiteral("OUTDIR"));
  const QCommandLineOption walkthrough(QStringLiteral("walkthrough"),
                                       QStringLiteral("Commands for the screenshots, one a line (default: DIR/walkthrough.txt)."),
                                       QStringLiteral("FILE"));
  parser.addOptions({root, windowed, scale, screenshots, walkthrough});
  // process prints help, the version or an unknown-option error, and exits the program itself.
  parser.process(app);

  // Every start-up failure is printed. The message box is skipped when taking screenshots, which
  // run offscreen, and the 1 returned becomes main's exit code.
  const auto fail = [&](const QString& message) {
    std::fprintf(stderr, "%s\n", message.toStdString().c_str());
    if (!parser.isSet(screenshots)) QMessageBox::critical(nullptr, QStringLiteral("Orlimond"), message);
    return 1;
  };
  // Empty when --root is missing; PreparePlayerRoot then fills it with the player's folder.
  std::filesystem::path rootDir = parser.value(root).toStdString();
  if (!parser.isSet(root)) {
    if (const QString problem = orlimond::desktop::PreparePlayerRoot(rootDir); !problem.isEmpty()) return fail(problem);
  }
  // However the root was found, it must hold the game folder Orlimond.
  if (!std::filesystem::is_directory(orlimond::text::ResolvePath(rootDir, "Orlimond"))) {
    return fail(QStringLiteral("There is no game folder \"Orlimond\" in %1.").arg(QString::fromStdString(rootDir.string())));
  }

  // Screenshots use a Shell of their own and never reach the leftover cleanup or
  // QApplication::exec below. The walkthrough defaults to walkthrough.txt in the root.
  if (parser.isSet(screenshots)) {
    const std::filesystem::path commands =
        parser.isSet(walkthrough) ? std::filesystem::path(parser.value(walkthrough).toStdString()) : rootDir / "walkthrough.txt";
    return orlimond::desktop::TakeScreenshots(rootDir, parser.value(screenshots).toStdString(), commands);
  }

  // Leftover temporary files in the root are removed before the game starts.
  orlimond::play::RemoveLeftoverTemporaries(rootDir);
  orlimond::desktop::Shell shell({rootDir, parser.isSet(windowed), display.file()});
  // The code given to EndProgram becomes the return value of exec below.
  QObject::connect(&shell, &orlimond::desktop::Shell::programEnded, &app, [](int code) { QApplication::exit(code); });
  shell.StartUp();
  return QApplication::exec();
}
