#pragma once
// A table of plain values that is either its own vector or a view of values inside bytes that
// another owner keeps alive (the mapped load image), read alike.

#include <span>
#include <vector>

namespace orlimond::text {

template <typename T>
class ValueTable {
 public:
  ValueTable() = default;
  ValueTable(std::vector<T> values) : owned_(std::move(values)) {}  // NOLINT: a vector is a table
  // Values the caller's owner keeps alive as long as the table is read.
  static ValueTable Viewing(std::span<const T> values) {
    ValueTable table;
    table.viewed_ = values;
    table.isView_ = true;
    return table;
  }

  const T* data() const { return isView_ ? viewed_.data() : owned_.data(); }
  size_t size() const { return isView_ ? viewed_.size() : owned_.size(); }
  bool empty() const { return size() == 0; }
  const T& operator[](size_t i) const { return data()[i]; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size(); }
  const T& back() const { return data()[size() - 1]; }

 private:
  std::vector<T> owned_;
  std::span<const T> viewed_;
  bool isView_ = false;
};

}  // namespace orlimond::text
