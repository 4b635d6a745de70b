#include "text/code_page.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace orlimond::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct CodePageTables {
  std::array<char32_t, 256> toUnicode{};
  std::unordered_map<char32_t, unsigned char> fromUnicode;
  std::array<std::array<char, 4>, 256> utf8{};  // each byte's UTF-8 form, `utf8Length` long
  std::array<unsigned char, 256> utf8Length{};
};

void AppendUtf8(std::string& out, char32_t c);

// Built once from ICU's converter for the code page.
CodePageTables BuildTables() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open("windows-1250", &status),
                                                               &ucnv_close);
  if (U_FAILURE(status)) throw std::runtime_error("ICU has no windows-1250 converter");
  CodePageTables tables;
  for (unsigned value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    UChar units[4];
    status = U_ZERO_ERROR;
    ucnv_reset(converter.get());
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    const int32_t length = ucnv_toUChars(converter.get(), units, 4, &byte, 1, &status);
    char32_t codePoint = kReplacement;
    if (U_SUCCESS(status) && length == 1 && units[0] != 0xFFFD) codePoint = units[0];
    tables.toUnicode[value] = codePoint;
    std::string utf8;
    AppendUtf8(utf8, codePoint);
    std::copy(utf8.begin(), utf8.end(), tables.utf8[value].begin());
    tables.utf8Length[value] = static_cast<unsigned char>(utf8.size());
    if (codePoint != kReplacement) tables.fromUnicode.emplace(codePoint, static_cast<unsigned char>(value));
  }
  return tables;
}

const CodePageTables& Tables() {
  static const CodePageTables tables = BuildTables();
  return tables;
}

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

// Decodes one UTF-8 sequence at `pos`; malformed input yields U+FFFD and advances one byte.
char32_t NextCodePoint(std::string_view s, size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  size_t extra = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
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
  if (pos + extra >= s.size()) {
    ++pos;
    return kReplacement;
  }
  char32_t c = lead & (0x3Fu >> extra);
  for (size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(s[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    c = (c << 6) | (next & 0x3Fu);
  }
  pos += extra + 1;
  return c;
}

}  // namespace

char32_t CodePointOf(unsigned char byte) { return Tables().toUnicode[byte]; }

int ByteOf(char32_t codePoint) {
  const auto& map = Tables().fromUnicode;
  const auto found = map.find(codePoint);
  return found == map.end() ? -1 : found->second;
}

std::string ToUtf8(std::string_view codePageText) {
  std::string out;
  out.reserve(codePageText.size() + codePageText.size() / 4);
  AppendAsUtf8(out, codePageText);
  return out;
}

void AppendAsUtf8(std::string& out, std::string_view codePageText) {
  const CodePageTables& tables = Tables();
  size_t start = 0;
  for (size_t i = 0; i < codePageText.size(); ++i) {
    const auto byte = static_cast<unsigned char>(codePageText[i]);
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
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

}  // namespace orlimond::text
