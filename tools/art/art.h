#pragma once

#include <QString>
#include <QStringList>

namespace orlimond::art {

// Renders every SVG under `sourceDir` into `gfxDir` (see game/art/README.md for the layout).
// Returns the problems found; an empty list means every picture was written.
QStringList RenderAll(const QString& sourceDir, const QString& gfxDir);

// Checks that `gfxDir` holds every picture at its size and that the cursors load. The rooms and
// alternative pictures required are read from the world files in `worldDataDir` when they exist.
QStringList CheckAll(const QString& gfxDir, const QString& worldDataDir);

// Renders the SVG icon at the sizes of the hicolor icon theme into themeDir/NxN/apps/NAME.png.
// Returns the problems found; an empty list means every size was written.
QStringList RenderIconSizes(const QString& svgPath, const QString& themeDir);

}  // namespace orlimond::art
