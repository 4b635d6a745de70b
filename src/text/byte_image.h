#pragma once
// A flat binary record of numbers, byte strings, tables of plain values and lists of lines, in
// this machine's byte order: what the load image keeps. Tables start 8-aligned from the start
// of the record, so that a record in aligned memory (a mapped file) is read in place. Reading
// checks every length against the bytes left, so a damaged record fails to read, never reads
// out of bounds.

#include <cstdint>
#include <cstring>
#include <span>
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
  template <typename T>
  void Values(std::span<const T> values) {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 8);
    Number(values.size());
    Align();
    Raw(values.data(), values.size() * sizeof(T));
  }
  template <typename Table>
  void Values(const Table& table) {
    Values(std::span(table.data(), table.size()));
  }
  // The lines as the end of each in one text, so that they are read without a copy.
  template <typename List>
  void Lines(const List& lines) {
    std::vector<uint32_t> ends;
    std::string text;
    for (std::string_view line : lines) {
      text += line;
      ends.push_back(static_cast<uint32_t>(text.size()));
    }
    Values(ends);
    Bytes(text);
  }
  const std::string& bytes() const { return out_; }

 private:
  void Align() { out_.append((8 - out_.size() % 8) % 8, '\0'); }
  void Raw(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }
  std::string out_;
};

// Lines kept as the end of each in one text.
struct LineTable {
  std::span<const uint32_t> ends;
  std::string_view text;
};

class ByteImageReader {
 public:
  // `bytes` must start 8-aligned for tables to be read in place.
  explicit ByteImageReader(std::string_view bytes) : start_(bytes.data()), rest_(bytes) {}

  uint64_t Number();
  std::string_view Bytes();
  // A table in place, valid as long as the bytes are.
  template <typename T>
  std::span<const T> Values() {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 8);
    const uint64_t count = Number();
    SkipPadding();
    if (!ok_ || count > rest_.size() / sizeof(T) || reinterpret_cast<uintptr_t>(rest_.data()) % alignof(T) != 0) {
      return Fail<std::span<const T>>();
    }
    const std::span<const T> values(reinterpret_cast<const T*>(rest_.data()), static_cast<size_t>(count));
    rest_.remove_prefix(values.size_bytes());
    return values;
  }
  // Lines whose ends run in order within their text; none (and the reader failed) else.
  LineTable Lines();

  // False once any read ran past the end or found a table out of order; every later read then
  // gives empty values.
  bool ok() const { return ok_; }
  bool AtEnd() const { return ok_ && rest_.empty(); }

 private:
  void SkipPadding();
  template <typename T>
  T Fail() {
    ok_ = false;
    rest_ = {};
    return T{};
  }
  const char* start_;
  std::string_view rest_;
  bool ok_ = true;
};

}  // namespace orlimond::text
