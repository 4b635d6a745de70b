#pragma once
// Letter case of the game's code page: Czech and other Central European letters fold like ASCII ones.

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace orlimond::text {
namespace detail {

using CaseTable = std::array<char, 256>;

// The letters of the code page as pairs of upper and lower case, beside A-Z and a-z.
inline constexpr std::array<std::pair<unsigned char, unsigned char>, 10> kLetterPairs{{
    {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},  // Š Ś Ť Ž Ź
    {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE},  // Ł Ą Ş Ż Ľ
}};

// Every byte in the other case where the code page has it, else the byte itself.
constexpr CaseTable BuildCaseTable(bool toLower) {
  CaseTable table{};
  for (unsigned value = 0; value < 256; ++value) table[value] = static_cast<char>(value);
  auto pair = [&table, toLower](unsigned upper, unsigned lower) {
    if (toLower) {
      table[upper] = static_cast<char>(lower);
    } else {
      table[lower] = static_cast<char>(upper);
    }
  };
  for (unsigned upper = 'A'; upper <= 'Z'; ++upper) pair(upper, upper + 0x20);
  for (const auto& [upper, lower] : kLetterPairs) pair(upper, lower);
  // À to Þ and à to þ, but for × and ÷.
  for (unsigned upper = 0xC0; upper <= 0xDE; ++upper) {
    if (upper != 0xD7) pair(upper, upper + 0x20);
  }
  return table;
}

inline constexpr CaseTable kLowerCase = BuildCaseTable(true);
inline constexpr CaseTable kUpperCase = BuildCaseTable(false);

}  // namespace detail

inline char ToLower(char c) { return detail::kLowerCase[static_cast<unsigned char>(c)]; }
inline char ToUpper(char c) { return detail::kUpperCase[static_cast<unsigned char>(c)]; }
std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix);

// Position of the first occurrence of `needle` at or after `from`, or npos.
size_t FindIgnoringCase(std::string_view haystack, std::string_view needle, size_t from = 0);
bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle);

}  // namespace orlimond::text
