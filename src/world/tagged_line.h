#pragma once
// World lines are chains of "tag:value/" pieces, searched as text whenever a value is needed.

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

// The leading number of the tag's value, clamped to 16 bits; 0 without digits.
int TagNumber(std::string_view line, std::string_view tag);

// Whether the text (a tag with its value, such as "hid:1") occurs anywhere in the line.
bool HasTag(std::string_view line, std::string_view text);

// A number clamped to the 16-bit range the game stores its values in.
int Clamp16(long value);

}  // namespace orlimond::world
