#include "text/letter_case.h"

#include <unicode/uchar.h>

#include <array>

#include "text/code_page.h"

namespace orlimond::text {
namespace {

using CaseTable = std::array<char, 256>;

// Maps every byte through ICU's simple case mapping; a letter whose other case the
// code page lacks maps to itself.
CaseTable BuildTable(UChar32 (*map)(UChar32)) {
  CaseTable table{};
  for (unsigned value = 0; value < 256; ++value) {
    table[value] = static_cast<char>(value);
    const char32_t codePoint = CodePointOf(static_cast<unsigned char>(value));
    if (codePoint == 0xFFFD) continue;
    const int mapped = ByteOf(static_cast<char32_t>(map(static_cast<UChar32>(codePoint))));
    if (mapped >= 0) table[value] = static_cast<char>(mapped);
  }
  return table;
}

const CaseTable& LowerTable() {
  static const CaseTable table = BuildTable(&u_tolower);
  return table;
}

const CaseTable& UpperTable() {
  static const CaseTable table = BuildTable(&u_toupper);
  return table;
}

}  // namespace

char ToLower(char c) { return LowerTable()[static_cast<unsigned char>(c)]; }
char ToUpper(char c) { return UpperTable()[static_cast<unsigned char>(c)]; }

std::string ToLower(std::string_view s) {
  std::string out(s);
  const CaseTable& table = LowerTable();
  for (char& c : out) c = table[static_cast<unsigned char>(c)];
  return out;
}

std::string ToUpper(std::string_view s) {
  std::string out(s);
  const CaseTable& table = UpperTable();
  for (char& c : out) c = table[static_cast<unsigned char>(c)];
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const CaseTable& table = LowerTable();
  for (size_t i = 0; i < a.size(); ++i) {
    if (table[static_cast<unsigned char>(a[i])] != table[static_cast<unsigned char>(b[i])]) return false;
  }
  return true;
}

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsIgnoringCase(s.substr(0, prefix.size()), prefix);
}

size_t FindIgnoringCase(std::string_view haystack, std::string_view needle, size_t from) {
  if (from > haystack.size()) return std::string_view::npos;
  if (needle.empty()) return from;
  const CaseTable& table = LowerTable();
  const char first = table[static_cast<unsigned char>(needle[0])];
  for (size_t pos = from; pos + needle.size() <= haystack.size(); ++pos) {
    if (table[static_cast<unsigned char>(haystack[pos])] != first) continue;
    if (EqualsIgnoringCase(haystack.substr(pos, needle.size()), needle)) return pos;
  }
  return std::string_view::npos;
}

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
  return FindIgnoringCase(haystack, needle) != std::string_view::npos;
}

}  // namespace orlimond::text
