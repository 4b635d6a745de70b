/*
 * Writes JSON string literals. AppendEscaped walks the text and writes an escape for each quote,
 * backslash or control byte below 0x20. Runs between escapes go to an appender: a plain copy for
 * UTF-8 input, or AppendAsUtf8 for code-page text. Conversion and escaping thus happen in one
 * pass.
 */
#include "text/json.h"

#include "text/code_page.h"

namespace orlimond::text {
namespace {

// The escape of a character JSON does not take as it is, or null.
const char* EscapeOf(char c) {
  static constexpr const char* kControls[32] = {
      "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
      "\\u0008", "\\t",     "\\n",     "\\u000b", "\\u000c", "\\r",     "\\u000e", "\\u000f",
      "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
      "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f"};
  if (c == '"') return "\\\"";
  if (c == '\\') return "\\\\";
  const auto code = static_cast<unsigned char>(c);
  // Bytes from 0x80 up are not below 0x20 as unsigned values, so they pass to the run appender.
  return code < 0x20 ? kControls[code] : nullptr;
}

// Appends the text, escaped, in runs between the characters that need an escape.
void AppendEscaped(std::string& out, std::string_view text, void (*appendRun)(std::string&, std::string_view)) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* escape = EscapeOf(text[i]);
    if (escape == nullptr) continue;
    // Every escaped character is ASCII, so splitting runs there never cuts a multi-byte form.
    appendRun(out, text.substr(start, i - start));
    out += escape;
    start = i + 1;
  }
  appendRun(out, text.substr(start));
}

void AppendAsIs(std::string& out, std::string_view text) { out.append(text); }

}  // namespace

std::string JsonUtf8String(std::string_view utf8Text) {
  std::string out;
  out.reserve(utf8Text.size() + 2);
  out += '"';
  AppendEscaped(out, utf8Text, &AppendAsIs);
  out += '"';
  return out;
}

void AppendJsonString(std::string& out, std::string_view codePageText) {
  out += '"';
  AppendEscaped(out, codePageText, &AppendAsUtf8);
  out += '"';
}

std::string JsonString(std::string_view codePageText) {
  std::string out;
  out.reserve(codePageText.size() + 2);
  AppendJsonString(out, codePageText);
  return out;
}

}  // namespace orlimond::text
