// Builds the dictionary data beside the game from Debian's packages:
//   orlimond-dictionary-builder --target DIR [--words N] [--game-data DIR] [--no-sound]
//   orlimond-dictionary-builder --glyphs DIR
// Output: DIR/Dictionary (per-letter English and Czech-English files, irregular forms, sound and
// picture banks) and DIR/Lexora (lesson folder, data pack description).

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "data_builder.h"
#include "images.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: orlimond-dictionary-builder --target DIR [--words N] [--game-data DIR] [--no-sound]\n"
               "       orlimond-dictionary-builder --glyphs DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  orlimond::builder::BuildOptions options;
  options.gameData = std::filesystem::path(ORLIMOND_SOURCE_DIR) / "game/Orlimond/data";
  options.listsFolder = std::filesystem::path(ORLIMOND_SOURCE_DIR) / "tools/dictionary-builder";
  options.pictures = std::filesystem::path(ORLIMOND_SOURCE_DIR) / "game/art/words";
  std::filesystem::path glyphs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--target" && hasValue) {
      options.target = argv[++i];
    } else if (arg == "--words" && hasValue) {
      options.headwordCount = std::atoi(argv[++i]);
    } else if (arg == "--game-data" && hasValue) {
      options.gameData = argv[++i];
    } else if (arg == "--glyphs" && hasValue) {
      glyphs = argv[++i];
    } else if (arg == "--no-sound") {
      options.sounds = false;
    } else {
      return Usage();
    }
  }
  if (options.target.empty() == glyphs.empty() || (options.headwordCount <= 0 && glyphs.empty())) return Usage();

  // Pictures are drawn without a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  try {
    if (!glyphs.empty()) {
      const int written = orlimond::builder::WriteGlyphImages(glyphs);
      std::printf("%d images written to %s\n", written, glyphs.c_str());
      return written > 0 ? 0 : 1;
    }
    const auto start = std::chrono::steady_clock::now();
    orlimond::builder::BuildDictionary(options);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    std::printf("done in %lld s\n", static_cast<long long>(seconds.count()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orlimond-dictionary-builder: %s\n", error.what());
    return 1;
  }
  return 0;
}
