#pragma once
// A flat binary record of numbers, byte strings and lists of them, in this machine's byte
// order: what the load image keeps. Reading checks every length against the bytes left, so a
// damaged record fails to read, never reads out of bounds.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orlimond::text {

class ByteImageWriter {
 public:
  void Number(uint64_t value) { Raw(&value, sizeof value); }
  void Bytes(std::string_view bytes) {
    Number(bytes.size());
    out_.append(bytes);
  }
  template <typename List>
  void Lines(const List& lines) {
    Number(lines.size());
    for (std::string_view line : lines) Bytes(line);
  }
  template <typename T>
  void Values(const std::vector<T>& values) {
    static_assert(std::is_trivially_copyable_v<T>);
    Number(values.size());
    Raw(values.data(), values.size() * sizeof(T));
  }
  const std::string& bytes() const { return out_; }

 private:
  void Raw(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }
  std::string out_;
};

class ByteImageReader {
 public:
  explicit ByteImageReader(std::string_view bytes) : rest_(bytes) {}

  uint64_t Number();
  std::string_view Bytes();
  // The lines as views of the bytes read.
  std::vector<std::string_view> Lines();
  template <typename T>
  std::vector<T> Values() {
    static_assert(std::is_trivially_copyable_v<T>);
    const uint64_t count = Number();
    if (!ok_ || count > rest_.size() / sizeof(T)) return Fail<std::vector<T>>();
    std::vector<T> values(static_cast<size_t>(count));
    std::memcpy(values.data(), rest_.data(), values.size() * sizeof(T));
    rest_.remove_prefix(values.size() * sizeof(T));
    return values;
  }
  // False once any read ran past the end; every later read then gives empty values.
  bool ok() const { return ok_; }
  bool AtEnd() const { return ok_ && rest_.empty(); }

 private:
  template <typename T>
  T Fail() {
    ok_ = false;
    rest_ = {};
    return T{};
  }
  std::string_view rest_;
  bool ok_ = true;
};

}  // namespace orlimond::text
