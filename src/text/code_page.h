#pragma once
// Conversion between the game's single-byte Windows-1250 text and UTF-8.
// Only the edges of the program (screen, terminal, JSON) convert; the core keeps code-page bytes.

#include <string>
#include <string_view>

namespace orlimond::text {

// Windows-1250 bytes to UTF-8. Bytes the code page leaves undefined become U+FFFD.
std::string ToUtf8(std::string_view codePageText);
void AppendAsUtf8(std::string& out, std::string_view codePageText);

// UTF-8 to Windows-1250 bytes. Characters outside the code page become '?'.
std::string FromUtf8(std::string_view utf8Text);
// Appends the code point in UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// The Unicode code point of one code-page byte (U+FFFD when undefined).
char32_t CodePointOf(unsigned char byte);

// The code-page byte of a code point, or -1 when the code page has none.
int ByteOf(char32_t codePoint);

}  // namespace orlimond::text
