#pragma once
// World lines are chains of "tag:value/" pieces, searched as text whenever a value is needed.

#include <span>
#include <string>
#include <string_view>

namespace orlimond::world {

// The value after the first occurrence of `tag` (letter case ignored), up to the next "/".
// A value without its closing "/" runs to the end of the line. Empty when the tag is absent.
std::string TagValue(std::string_view line, std::string_view tag);

// Whether the tag occurs in the line at all.
bool HasTagText(std::string_view line, std::string_view tag);

// Whether the first occurrence of `tag` has its closing "/".
bool TagValueClosed(std::string_view line, std::string_view tag);

// The first place of each tag in the line (letter case ignored), or npos, found in one pass
// over the line's colons. At most 16 tags, each of lower-case ASCII and ending in ":", with
// one to four characters before it; `places` holds one entry a tag.
void FindFirstTags(std::string_view line, std::span<const std::string_view> tags, std::span<size_t> places);

// The leading number of the tag's value, clamped to 16 bits; 0 without digits.
int TagNumber(std::string_view line, std::string_view tag);

// Whether the text (a tag with its value, such as "hid:1") occurs anywhere in the line.
bool HasTag(std::string_view line, std::string_view text);

// A number clamped to the 16-bit range the game stores its values in.
int Clamp16(long value);

}  // namespace orlimond::world
