/*
 * Converts between Windows-1250 bytes and Unicode. Tables built at compile time from kHighHalf
 * give each byte its code point and its UTF-8 form, plus a reverse map for code points below
 * kHighestCodePoint. ToUtf8 and AppendAsUtf8 copy ASCII runs whole and insert the table's UTF-8
 * for high bytes. FromUtf8 decodes one code point at a time and maps it back to a byte, using '?'
 * when the code page has none.
 */
#include "text/code_page.h"

#include <algorithm>
#include <array>

namespace orlimond::text {
namespace {

// Given for malformed UTF-8 input.
constexpr char32_t kReplacement = 0xFFFD;

// The code points of bytes 0x80 to 0xFF; bytes below 0x80 are ASCII. The five bytes the code
// page leaves unused map to the C1 controls of the same number, as the usual converters do.
constexpr std::array<char16_t, 128> kHighHalf{
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Above every code point of the code page.
constexpr char32_t kHighestCodePoint = 0x2200;

struct CodePageTables {
  std::array<char32_t, 256> toUnicode{};
  // Indexed by code point; a 0 entry means no byte, except at index 0.
  std::array<unsigned char, kHighestCodePoint> fromUnicode{};  // 0 for none but U+0000
  std::array<std::array<char, 4>, 256> utf8{};  // each byte's UTF-8 form, `utf8Length` long
  std::array<unsigned char, 256> utf8Length{};
};

// Made while compiling, so that no start of the program spends time on them.
constexpr CodePageTables BuildTables() {
  CodePageTables tables;
  for (unsigned value = 0; value < 256; ++value) {
    // Bytes below 0x80 map to themselves.
    const char32_t c = value < 0x80 ? value : kHighHalf[value - 0x80];
    tables.toUnicode[value] = c;
    tables.fromUnicode[c] = static_cast<unsigned char>(value);
    std::array<char, 4>& bytes = tables.utf8[value];
    // One byte below 0x80, two below 0x800, otherwise three; three is enough because every code
    // point here is below 0x2200. Code point 0x0100 gives 0xC4 0x80.
    if (c < 0x80) {
      bytes[0] = static_cast<char>(c);
      tables.utf8Length[value] = 1;
    } else if (c < 0x800) {
      bytes[0] = static_cast<char>(0xC0 | (c >> 6));
      bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
      tables.utf8Length[value] = 2;
    } else {
      bytes[0] = static_cast<char>(0xE0 | (c >> 12));
      bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
      tables.utf8Length[value] = 3;
    }
  }
  return tables;
}

constexpr CodePageTables kTables = BuildTables();
// Checks at compile time that the tables were built.
static_assert(kTables.utf8Length[0x80] == 3 && kTables.fromUnicode[0x20AC] == 0x80);

// Decodes one UTF-8 sequence at `pos`; malformed input yields U+FFFD and advances one byte.
char32_t NextCodePoint(std::string_view s, size_t& pos) {
  // The caller guarantees pos < s.size().
  const auto lead = static_cast<unsigned char>(s[pos]);
  size_t extra = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // The lead byte's high bits give the number of continuation bytes: 110xxxxx one, 1110xxxx two,
  // 11110xxx three. A stray continuation byte or a byte from 0xF8 up is rejected.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
  } else {
    ++pos;
    return kReplacement;
  }
  // All `extra` continuation bytes must lie inside the text.
  if (pos + extra >= s.size()) {
    ++pos;
    return kReplacement;
  }
  // Keeps the lead byte's payload bits: 0x1F for two-byte forms, 0x0F for three and 0x07 for four.
  char32_t c = lead & (0x3Fu >> extra);
  for (size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(s[pos + i]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the bad byte is decoded next as a possible start.
      ++pos;
      return kReplacement;
    }
    // For 0xC4 0x80, c starts as 4 and becomes (4 << 6) | 0 = 0x100.
    c = (c << 6) | (next & 0x3Fu);
  }
  pos += extra + 1;
  return c;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t CodePointOf(unsigned char byte) { return kTables.toUnicode[byte]; }

int ByteOf(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<int>(codePoint);
  // The zero test works because code points from 0x80 up never map back to byte 0.
  if (codePoint >= kHighestCodePoint || kTables.fromUnicode[codePoint] == 0) return -1;
  return kTables.fromUnicode[codePoint];
}

std::string ToUtf8(std::string_view codePageText) {
  std::string out;
  // The extra quarter allows for high bytes growing to two or three UTF-8 bytes.
  out.reserve(codePageText.size() + codePageText.size() / 4);
  AppendAsUtf8(out, codePageText);
  return out;
}

void AppendAsUtf8(std::string& out, std::string_view codePageText) {
  const CodePageTables& tables = kTables;
  size_t start = 0;
  for (size_t i = 0; i < codePageText.size(); ++i) {
    const auto byte = static_cast<unsigned char>(codePageText[i]);
    // ASCII bytes stay in the pending run and are appended together.
    if (byte < 0x80) continue;
    out.append(codePageText.substr(start, i - start));
    out.append(tables.utf8[byte].data(), tables.utf8Length[byte]);
    start = i + 1;
  }
  out.append(codePageText.substr(start));
}

std::string FromUtf8(std::string_view utf8Text) {
  std::string out;
  out.reserve(utf8Text.size());
  size_t pos = 0;
  while (pos < utf8Text.size()) {
    const int byte = ByteOf(NextCodePoint(utf8Text, pos));
    // U+FFFD lies above kHighestCodePoint, so malformed input also becomes '?'.
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

}  // namespace orlimond::text
