// orlimond-art: renders the game's pictures from their SVG sources, and checks them.
//
//   orlimond-art render SOURCE_DIR GFX_DIR     SVG files of SOURCE_DIR to PNG and cursor files
//   orlimond-art check GFX_DIR WORLD_DATA_DIR   every picture the world needs exists at its size
//                                               ("-" for no world: the screens and what exists)
//   orlimond-art icons SVG_FILE THEME_DIR       the program's icon at the hicolor theme's sizes

#include <QByteArray>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

#include "art.h"

int main(int argc, char** argv) {
  // Rendering needs fonts but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  QTextStream err(stderr);
  const QStringList commands{QStringLiteral("render"), QStringLiteral("check"), QStringLiteral("icons")};
  if (args.size() != 4 || !commands.contains(args[1])) {
    err << "usage: orlimond-art render SOURCE_DIR GFX_DIR\n"
           "       orlimond-art check GFX_DIR WORLD_DATA_DIR\n"
           "       orlimond-art icons SVG_FILE THEME_DIR\n";
    return 2;
  }
  const QStringList problems = args[1] == commands[0]   ? orlimond::art::RenderAll(args[2], args[3])
                               : args[1] == commands[1] ? orlimond::art::CheckAll(args[2], args[3])
                                                        : orlimond::art::RenderIconSizes(args[2], args[3]);
  QTextStream out(stdout);
  for (const QString& problem : problems) out << problem << '\n';
  return problems.isEmpty() ? 0 : 1;
}
