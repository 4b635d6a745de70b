/*
 * Finds tagged values in world lines by plain text search, letter case ignored; a value runs from
 * its tag to the next "/". FindFirstTags places many tags in one pass by comparing the up to four
 * folded characters before each colon with each tag packed the same way. This scans the line once
 * however many tags are sought. TagNumber reads a value's leading number and clamps it to 16 bits.
 */
#include "world/tagged_line.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "text/delimited_values.h"
#include "text/letter_case.h"

namespace orlimond::world {

std::string TagValue(std::string_view line, std::string_view tag) {
  const size_t at = text::FindIgnoringCase(line, tag);
  if (at == std::string_view::npos) return {};
  const size_t start = at + tag.size();
  // Only the first "/" after the tag ends the value; without one, npos makes substr run to the
  // line's end.
  const size_t end = line.find('/', start);
  return std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

bool HasTagText(std::string_view line, std::string_view tag) { return text::ContainsIgnoringCase(line, tag); }

bool TagValueClosed(std::string_view line, std::string_view tag) {
  const size_t at = text::FindIgnoringCase(line, tag);
  return at != std::string_view::npos && line.find('/', at + tag.size()) != std::string_view::npos;
}

namespace {

// Tags are ASCII, and no letter of the code page folds to an ASCII letter but its capital, so
// a line folds as ASCII to be compared with them.
constexpr char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Up to four characters before `end`, folded, the nearest in the lowest byte; 0 for the places
// before the line's start.
uint32_t PackedBefore(std::string_view line, size_t end) {
  uint32_t packed = 0;
  for (size_t k = 1; k <= 4 && k <= end; ++k) {
    packed |= static_cast<uint32_t>(static_cast<unsigned char>(FoldAscii(line[end - k]))) << (8 * (k - 1));
  }
  return packed;
}

}  // namespace

void FindFirstTags(std::string_view line, std::span<const std::string_view> tags, std::span<size_t> places) {
  constexpr size_t kMaxTags = 16;
  struct Packed {
    uint32_t letters, mask;
    size_t count;
  };
  assert(tags.size() <= kMaxTags);
  std::array<Packed, kMaxTags> packed{};
  for (size_t t = 0; t < tags.size(); ++t) {
    const size_t count = tags[t].size() - 1;
    assert(count >= 1 && count <= 4 && tags[t].back() == ':');
    // The mask keeps the low `count` bytes: for "nme:" count is 3, giving 0x00FFFFFF, so only the
    // three letters before a colon are compared. Count 4 takes the full mask, since shifting a
    // 32-bit value by 32 is undefined.
    packed[t] = {PackedBefore(tags[t], count), count == 4 ? UINT32_MAX : (uint32_t{1} << (8 * count)) - 1, count};
  }
  std::fill(places.begin(), places.end(), std::string_view::npos);
  size_t missing = tags.size();
  for (size_t colon = line.find(':'); colon != std::string_view::npos && missing > 0; colon = line.find(':', colon + 1)) {
    const uint32_t before = PackedBefore(line, colon);
    for (size_t t = 0; t < tags.size(); ++t) {
      const Packed& tag = packed[t];
      // A tag matches any colon whose preceding characters equal its letters, so "xnme:" also
      // counts as "nme:". Only the first match of each tag is kept, and the loop over colons ends
      // once every tag is placed.
      if ((before & tag.mask) != tag.letters || colon < tag.count || places[t] != std::string_view::npos) continue;
      places[t] = colon - tag.count;
      --missing;
    }
  }
}

int Clamp16(long value) { return static_cast<int>(std::clamp<long>(value, -32768, 32767)); }

int TagNumber(std::string_view line, std::string_view tag) { return Clamp16(text::LeadingNumber(TagValue(line, tag))); }

bool HasTag(std::string_view line, std::string_view text) { return text::ContainsIgnoringCase(line, text); }

}  // namespace orlimond::world
