/*
 * Rewrites a stored transcription into glyph notation and lays that notation out as a row of glyph
 * images. ConvertTranscription scans left to right: at each character it tries kConversionRules in
 * table order, emits the output of the first rule that fits this character and the next, and skips
 * one or two characters; a character no rule fits is copied as it is. GlyphFor then maps each
 * notation character through kGlyphKeys to an index into kGlyphImages. DrawTranscription places
 * those images side by side from their widths. The two glyph tables are tied by index, so a change
 * to one must be matched in the other.
 */
#include "dictionary/transcription.h"

#include <algorithm>

#include "text/letter_case.h"

namespace orlimond::dictionary {
namespace {

// Windows-1250 letters of the notations.
constexpr char kAAcute = '\xE1';     // á
constexpr char kIAcute = '\xED';     // í
constexpr char kOAcute = '\xF3';     // ó
constexpr char kUAcute = '\xFA';     // ú
constexpr char kURing = '\xF9';      // ů
constexpr char kCCaron = '\xE8';     // č
constexpr char kDCaron = '\xEF';     // ď
constexpr char kNCaron = '\xF2';     // ň
constexpr char kRCaron = '\xF8';     // ř
constexpr char kSCaron = '\x9A';     // š
constexpr char kTCaron = '\x9D';     // ť
constexpr char kZCaron = '\x9E';     // ž
constexpr char kSection = '\xA7';    // §
constexpr char kAcuteMark = '\xB4';  // ´

// A rule applies when the character is one of `firsts` and the next one is one of `nexts`
// (or, with `nextsExcluded`, none of them; an empty excluded set allows any next character).
struct ConversionRule {
  std::string_view firsts;
  std::string_view nexts;
  bool nextsExcluded;
  std::string_view output;
  // How many stored characters the rule consumes: 1 for the character alone, 2 when the next
  // character is absorbed too, as with "sh" giving kSCaron.
  size_t step;
};

// Each array ends in 0, so it converts through its pointer into a two-character string_view.
constexpr char kALong[] = {kAAcute, ':', 0};
constexpr char kILong[] = {kIAcute, ':', 0};
constexpr char kULong[] = {kUAcute, ':', 0};
constexpr char kAs[] = {'a', kAAcute, 0};
constexpr char kIs[] = {'i', kIAcute, 0};
constexpr char kOs[] = {'o', kOAcute, 0};
constexpr char kUs[] = {'u', kUAcute, 0};
constexpr char kUShort[] = {kUAcute, kURing, 0};
constexpr char kTSh[] = {'t', kSCaron, 0};
constexpr char kNgK[] = {kNCaron, 'k', 0};
constexpr char kStress[] = {kSection, kAcuteMark, 0};

// Order decides the result, because the first rule that applies wins. For "a:" the kAs rule comes
// before the "a" rule, so "a:" becomes kALong and consumes both characters. A lone "a" followed by
// a blank fails kAs but passes the "a" rule, whose excluded set "iue." does not hold a blank, so
// it becomes "^". A "3" not followed by ":" gains one. "ng" is tested before "nk", and both emit
// kNCaron.
const ConversionRule kConversionRules[] = {
    {std::string_view(&kAAcute, 1), ":", true, kALong, 1},
    {kAs, ":", false, kALong, 2},
    {"a", "iue.", true, "^", 1},
    {"a", "e", false, "@", 2},
    {"3", ":", true, "3:", 1},
    {".", ":", false, "3:", 2},
    {"d", "h", false, std::string_view(&kDCaron, 1), 2},
    {std::string_view(&kIAcute, 1), ":", true, kILong, 1},
    {kIs, ":", false, kILong, 2},
    {"n", "g", false, std::string_view(&kNCaron, 1), 2},
    {std::string_view(&kOAcute, 1), ":", true, "q:", 1},
    {"o", "i", false, "qi", 2},
    {kOs, ":", false, "q:", 2},
    {"o", "u", false, ".u", 2},
    {"s", "h", false, std::string_view(&kSCaron, 1), 2},
    {"t", "h", false, std::string_view(&kTCaron, 1), 2},
    {kUs, ":", false, kULong, 2},
    {kUShort, "", true, kULong, 1},
    {"z", "h", false, std::string_view(&kZCaron, 1), 2},
    {std::string_view(&kCCaron, 1), "", true, kTSh, 1},
    {"x", "", true, "ks", 1},
    {kStress, "", true, "'", 1},
    {"n", "k", false, kNgK, 2},
};

// `next` is a padding blank at the end of the input, so only rules with an excluded or empty next
// set can fire on the last character.
bool Applies(const ConversionRule& rule, char c, char next) {
  if (rule.firsts.find(c) == std::string_view::npos) return false;
  const bool listed = rule.nexts.find(next) != std::string_view::npos;
  return rule.nextsExcluded ? !listed : listed;
}

// Position of the blank image "imgspc" in kGlyphImages, the last of its 41 entries; GlyphFor
// returns it for any unknown character.
constexpr int kBlankIndex = 40;

// Widths are in pixels; DrawTranscription adds them up to place each following glyph.
const std::vector<GlyphImage> kGlyphImages = {
    {"imgA", "\xCA\x8C", 9},         {"imga2", "\xC9\x91", 9},   {"imga3", "a", 9},
    {"imgapostrophe", "\xCB\x88", 6}, {"imgae", "\xC3\xA6", 14},  {"imgb", "b", 9},
    {"imglong", "\xCB\x90", 4},      {"imgd", "d", 9},           {"imgdh", "\xC3\xB0", 9},
    {"imge", "e", 9},                {"imgee", "\xC9\x9C", 9},   {"imgf", "f", 6},
    {"imgg", "g", 9},                {"imgh", "h", 9},           {"imgi", "\xC9\xAA", 5},
    {"imgii", "i", 4},               {"imgj", "j", 6},           {"imgk", "k", 8},
    {"imgl", "l", 4},                {"imgm", "m", 14},          {"imgn", "n", 9},
    {"imgng", "\xC5\x8B", 9},        {"imgo", "\xC9\x92", 9},    {"imgoh", "o", 9},
    {"imgoo", "\xC9\x94", 9},        {"imgp", "p", 9},           {"imgr", "r", 6},
    {"imgrr", "\xCA\xB3", 7},        {"imgs", "s", 8},           {"imgsh", "\xCA\x83", 7},
    {"imgt", "t", 7},                {"imgth", "\xCE\xB8", 9},   {"imgu", "\xCA\x8A", 9},
    {"imguh", "\xC9\x99", 9},        {"imguhu", "\xE1\xB5\x8A", 8}, {"imgu2", "u", 9},
    {"imgv", "v", 9},                {"imgw", "w", 13},          {"imgz", "z", 8},
    {"imgzh", "\xCA\x92", 9},        {"imgspc", " ", 4},
};

// Glyph-notation characters in the order of kGlyphImages (the blank has none).
struct GlyphKey {
  char character;
  // Index into kGlyphImages.
  int image;
};

// Searched linearly, first match wins; the keys are compared with the lower-cased character.
constexpr GlyphKey kGlyphKeys[] = {
    {'^', 0},      {kAAcute, 1}, {'a', 2},  {'\'', 3},     {'@', 4},      {'b', 5},      {':', 6},
    {'d', 7},      {kDCaron, 8}, {'e', 9},  {'3', 10},     {'f', 11},     {'g', 12},     {'h', 13},
    {'i', 14},     {kIAcute, 15}, {'j', 16}, {'k', 17},    {'l', 18},     {'m', 19},     {'n', 20},
    {kNCaron, 21}, {'o', 22},    {'0', 23}, {'q', 24},     {'p', 25},     {'r', 26},     {kRCaron, 27},
    {'s', 28},     {kSCaron, 29}, {'t', 30}, {kTCaron, 31}, {'u', 32},    {'.', 33},     {',', 34},
    {kUAcute, 35}, {'v', 36},    {'w', 37}, {'z', 38},     {kZCaron, 39}, {' ', kBlankIndex},
};

}  // namespace

std::string ConvertTranscription(std::string_view stored) {
  // The two blanks make padded[i + 1] valid even for the last character. A step of 2 may carry i
  // past the end, which the loop condition stops.
  const std::string padded = std::string(stored) + "  ";
  std::string output;
  size_t i = 0;
  while (i < stored.size()) {
    // Case is ignored only for matching: unmatched characters are copied from padded with their
    // case kept, and rule outputs are fixed. Example: "Ship" gives kSCaron for "Sh" (step 2), then
    // "i" and "p" copied, so the result is kSCaron followed by "ip".
    const char c = text::ToLower(padded[i]);
    const char next = text::ToLower(padded[i + 1]);
    const auto rule = std::find_if(std::begin(kConversionRules), std::end(kConversionRules),
                                   [&](const ConversionRule& r) { return Applies(r, c, next); });
    if (rule == std::end(kConversionRules)) {
      output += padded[i];
      ++i;
    } else {
      output += rule->output;
      i += rule->step;
    }
  }
  return output;
}

const std::vector<GlyphImage>& GlyphImages() { return kGlyphImages; }

const GlyphImage& GlyphFor(char glyphCharacter) {
  // Any character without a key, and the blank key itself, yields kGlyphImages[kBlankIndex].
  const char c = text::ToLower(glyphCharacter);
  for (const GlyphKey& key : kGlyphKeys) {
    if (key.character == c) return kGlyphImages[static_cast<size_t>(key.image)];
  }
  return kGlyphImages[kBlankIndex];
}

TranscriptionStrip DrawTranscription(std::string_view stored) {
  TranscriptionStrip strip;
  strip.glyphText = ConvertTranscription(stored);
  // glyphText keeps the whole conversion; only the placed images are capped at kStripGlyphs.
  const size_t count = std::min(strip.glyphText.size(), static_cast<size_t>(kStripGlyphs));
  // A one-pixel left margin. Example: "sip" places s (width 8) at 1, i (width 5) at 9 and p (width
  // 9) at 14, so the strip is 23 wide.
  int x = 1;
  for (size_t i = 0; i < count; ++i) {
    const GlyphImage& image = GlyphFor(strip.glyphText[i]);
    strip.glyphs.push_back({&image, x});
    x += image.width;
  }
  strip.width = x;
  // The glyph height plus 3 gives 16.
  strip.height = kGlyphHeight + 3;
  return strip;
}

}  // namespace orlimond::dictionary
