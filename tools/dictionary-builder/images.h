#pragma once
// Pictures drawn with Qt: emoji pictures for the picture bank, the phonetic glyph images and
// the loudspeaker icon. Needs a QGuiApplication (the offscreen platform will do).

#include <filesystem>
#include <string>

namespace orlimond::builder {

// Loads the colour emoji font; false when it cannot be used.
bool LoadEmojiFont(const std::filesystem::path& fontFile);

// Writes the emoji (UTF-8) as a PNG picture whose larger side is 137 pixels. False on failure.
bool WriteEmojiPicture(const std::string& emoji, const std::filesystem::path& file);

// Renders an SVG picture of the game's art into a PNG picture of 137 × 137 pixels. False on failure.
bool WriteSvgPicture(const std::filesystem::path& svg, const std::filesystem::path& file);

// Writes imgA.png … imgspc.png (13 pixels high, black on transparent) and imgSnd.png (16 × 16)
// into `folder`. Returns the number of files written.
int WriteGlyphImages(const std::filesystem::path& folder);

}  // namespace orlimond::builder
