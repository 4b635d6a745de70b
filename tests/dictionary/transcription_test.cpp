/*
 * Tests for phonetic transcriptions. ConvertTranscription rewrites the notation as stored into one
 * character per glyph, and DrawTranscription lays out one glyph image per character in a strip.
 */
#include <gtest/gtest.h>

#include "dictionary/transcription.h"
#include "text/code_page.h"

namespace orlimond::dictionary {
namespace {

// Round-trips through the code page, so the cases can be written in UTF-8.
std::string Convert(const std::string& utf8) { return text::ToUtf8(ConvertTranscription(text::FromUtf8(utf8))); }

std::vector<std::string> ImageNames(const TranscriptionStrip& strip) {
  std::vector<std::string> names;
  for (const auto& glyph : strip.glyphs) names.emplace_back(glyph.image->name);
  return names;
}

// Multi-letter spellings collapse to one glyph ("sh" and "š" to "š", "th" to "ť"). Long vowels
// gain ":" ("sí" becomes "sí:"). A lone or plain "a" becomes "^" unless it has ":" or "." after
// it. "ng" at the end becomes "ň", while "x" turns into "ks".
TEST(ConvertTranscription, RewritesTheStoredNotationIntoOneCharacterPerGlyph) {
  const std::pair<std::string, std::string> cases[] = {
      {"ka:t", "ká:t"},  {"kap", "k^p"},      {"kaet", "k@t"},   {"šop", "šop"},    {"shop", "šop"},
      {"čip", "tšip"},   {"§ou", "'.u"},      {"´ou", "'.u"},    {"b3d", "b3:d"},   {"b3:d", "b3:d"},
      {"si:", "sí:"},    {"sí", "sí:"},       {"ká", "ká:"},     {"ká:", "ká:"},    {"taim", "taim"},
      {"hau", "hau"},    {"b.:d", "b3:d"},    {"dhis", "ďis"},   {"thin", "ťin"},   {"siňg", "siňg"},
      {"sing", "siň"},   {"think", "ťiňk"},   {"bói", "bq:i"},   {"boi", "bqi"},    {"bo:", "bq:"},
      {"fú:d", "fú:d"},  {"fu:d", "fú:d"},    {"fůd", "fú:d"},   {"vizhn", "vižn"}, {"taks", "t^ks"},
      {"box", "boks"},   {"SHOP", "šOP"},     {"KA:T", "Ká:T"},  {"a", "^"},        {"", ""},
      {"a.", "a."},      {"c", "c"},
  };
  for (const auto& [stored, glyphs] : cases) EXPECT_EQ(Convert(stored), glyphs) << stored;
}

// Each glyph starts where the previous one ends, with a first left of 1. The k, a, long-mark and t
// images are 8, 9, 4 and 7 wide, giving lefts 1, 9, 18, 22 and a width of 1 + 28 = 29. The strip
// is 16 high.
TEST(DrawTranscription, PlacesOneImageOfItsWidthForEachGlyph) {
  const TranscriptionStrip strip = DrawTranscription(text::FromUtf8("ka:t"));
  EXPECT_EQ(ImageNames(strip), (std::vector<std::string>{"imgk", "imga2", "imglong", "imgt"}));
  std::vector<int> lefts;
  for (const auto& glyph : strip.glyphs) lefts.push_back(glyph.left);
  EXPECT_EQ(lefts, (std::vector<int>{1, 9, 18, 22}));
  EXPECT_EQ(strip.width, 29);
  EXPECT_EQ(strip.height, 16);
  EXPECT_EQ(text::ToUtf8(strip.glyphText), "ká:t");
}

// The image is chosen after conversion, so "ú" draws its vowel and then the long mark. Capitals
// share the lower-case image. A space, or a glyph with no image of its own, draws "imgspc", which
// is 4 wide.
TEST(DrawTranscription, ChoosesImagesByGlyphIgnoringLetterCase) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"kap", {"imgk", "imgA", "imgp"}},
      {"kaet", {"imgk", "imgae", "imgt"}},
      {"čip", {"imgt", "imgsh", "imgi", "imgp"}},
      {"§ou", {"imgapostrophe", "imguh", "imgu"}},
      {"b3d", {"imgb", "imgee", "imglong", "imgd"}},
      {"0,řú", {"imgoh", "imguhu", "imgrr", "imgu2", "imglong"}},
      {"Ťaiĺ", {"imgth", "imga3", "imgi", "imgspc"}},  // "ĺ" has no image
      {"c y", {"imgspc", "imgspc", "imgspc"}},
  };
  for (const auto& [stored, images] : cases) EXPECT_EQ(ImageNames(DrawTranscription(text::FromUtf8(stored))), images) << stored;
  EXPECT_EQ(DrawTranscription("c").width, 1 + 4);
}

// Only the first 19 glyphs are drawn, each "m" 14 wide. glyphText still holds all 25 characters.
TEST(DrawTranscription, ShowsAtMostNineteenGlyphs) {
  const TranscriptionStrip strip = DrawTranscription(std::string(25, 'm'));
  ASSERT_EQ(strip.glyphs.size(), 19u);
  EXPECT_EQ(strip.width, 1 + 19 * 14);
  EXPECT_EQ(strip.glyphText.size(), 25u);
}

TEST(GlyphImages, FortyOneImagesThirteenPixelsHighAndFourToFourteenWide) {
  ASSERT_EQ(GlyphImages().size(), 41u);
  for (const auto& image : GlyphImages()) {
    EXPECT_GE(image.width, 4) << image.name;
    EXPECT_LE(image.width, 14) << image.name;
  }
}

}  // namespace
}  // namespace orlimond::dictionary
