#include "text/byte_image.h"

namespace orlimond::text {

uint64_t ByteImageReader::Number() {
  uint64_t value = 0;
  if (rest_.size() < sizeof value) return Fail<uint64_t>();
  std::memcpy(&value, rest_.data(), sizeof value);
  rest_.remove_prefix(sizeof value);
  return value;
}

std::string_view ByteImageReader::Bytes() {
  const uint64_t size = Number();
  if (!ok_ || size > rest_.size()) return Fail<std::string_view>();
  const std::string_view bytes = rest_.substr(0, static_cast<size_t>(size));
  rest_.remove_prefix(bytes.size());
  return bytes;
}

std::vector<std::string_view> ByteImageReader::Lines() {
  const uint64_t count = Number();
  // Every line takes at least its length's bytes.
  if (!ok_ || count > rest_.size() / sizeof(uint64_t)) return Fail<std::vector<std::string_view>>();
  std::vector<std::string_view> lines;
  lines.reserve(static_cast<size_t>(count));
  for (uint64_t i = 0; i < count && ok_; ++i) lines.emplace_back(Bytes());
  if (!ok_) lines.clear();
  return lines;
}

}  // namespace orlimond::text
