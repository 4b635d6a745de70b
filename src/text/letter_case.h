#pragma once
// Letter case of the game's code page: Czech and other Central European letters fold like ASCII ones.

#include <string>
#include <string_view>

namespace orlimond::text {

char ToLower(char c);
char ToUpper(char c);
std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix);

// Position of the first occurrence of `needle` at or after `from`, or npos.
size_t FindIgnoringCase(std::string_view haystack, std::string_view needle, size_t from = 0);
bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle);

}  // namespace orlimond::text
