/*
 * Reads back the fields ByteImageWriter writes, in the same order. Each read checks the bytes
 * left. The first failure goes through Fail, which clears rest_ and sets ok_ false, so every later
 * read returns an empty value.
 */
#include "text/byte_image.h"

#include <algorithm>

namespace orlimond::text {

uint64_t ByteImageReader::Number() {
  uint64_t value = 0;
  if (rest_.size() < sizeof value) return Fail<uint64_t>();
  // memcpy reads the number at any alignment, as after a Bytes field of odd length.
  std::memcpy(&value, rest_.data(), sizeof value);
  rest_.remove_prefix(sizeof value);
  return value;
}

std::string_view ByteImageReader::Bytes() {
  const uint64_t size = Number();
  // A failed Number has already set ok_ false, and size is then 0.
  if (!ok_ || size > rest_.size()) return Fail<std::string_view>();
  const std::string_view bytes = rest_.substr(0, static_cast<size_t>(size));
  rest_.remove_prefix(bytes.size());
  return bytes;
}

void ByteImageReader::SkipPadding() {
  // Padding is measured from start_, as the writer's Align measures from the start of its output;
  // offset 20 gives 4 padding bytes.
  const size_t padding = (8 - static_cast<size_t>(rest_.data() - start_) % 8) % 8;
  if (rest_.size() < padding) {
    Fail<int>();
    return;
  }
  rest_.remove_prefix(padding);
}

LineTable ByteImageReader::Lines() {
  const auto ends = Values<uint32_t>();
  const std::string_view text = Bytes();
  // Lines "ab" and "c" give ends {2, 3} and text "abc"; no ends requires an empty text.
  if (!ok_ || !std::is_sorted(ends.begin(), ends.end()) || (ends.empty() ? 0 : ends.back()) != text.size()) {
    return Fail<LineTable>();
  }
  return {ends, text};
}

}  // namespace orlimond::text
