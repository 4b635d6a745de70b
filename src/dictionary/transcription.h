#pragma once
// Phonetic transcriptions: the data's plain-text notation rewritten into one character per
// glyph, and the row of glyph images that shows it.

#include <string>
#include <string_view>
#include <vector>

namespace orlimond::dictionary {

// The glyph notation of a stored transcription (code page in, code page out).
std::string ConvertTranscription(std::string_view stored);

struct GlyphImage {
  std::string_view name;  // "imgA", "imgsh", … "imgspc"
  std::string_view symbol;  // the IPA symbol it shows, UTF-8
  int width = 0;
};

inline constexpr int kGlyphHeight = 13;

// Every glyph image, the blank one last.
const std::vector<GlyphImage>& GlyphImages();

// The image of one glyph-notation character (letter case ignored); the blank for any other.
const GlyphImage& GlyphFor(char glyphCharacter);

struct PlacedGlyph {
  const GlyphImage* image = nullptr;
  int left = 0;
};

// What the transcription strip shows: up to 19 glyphs from the left, and the strip's size.
struct TranscriptionStrip {
  std::string glyphText;  // the converted transcription, kept by the window for display
  std::vector<PlacedGlyph> glyphs;
  int width = 0;
  int height = 0;
};

inline constexpr int kStripSlots = 20;
inline constexpr int kStripGlyphs = 19;

TranscriptionStrip DrawTranscription(std::string_view stored);

}  // namespace orlimond::dictionary
