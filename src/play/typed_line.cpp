/*
 * Makes a typed line fit for the core by cutting it and turning control bytes into spaces.
 */
#include "play/typed_line.h"

namespace orlimond::play {

std::string CleanTypedLine(std::string_view typed) {
  std::string line(typed.substr(0, kMaxTypedLength));
  for (char& c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are kept, so code-page letters survive.
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return line;
}

}  // namespace orlimond::play
