#pragma once
// A list of lines read as string views: lines the list was given, or lines of a table of
// lines inside bytes that some owner keeps (the mapped load image), read in place so that a
// load copies none. Copies share the bytes; no line is ever changed in place, only replaced.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/byte_image.h"

namespace orlimond::text {

class LineList {
 public:
  class const_iterator {
   public:
    // Yields views, not references: an input iterator.
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const LineList* list, size_t at) : list_(list), at_(at) {}
    std::string_view operator*() const { return (*list_)[at_]; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    const LineList* list_ = nullptr;
    size_t at_ = 0;
  };

  LineList() = default;
  LineList(std::vector<std::string> lines);  // NOLINT: converts, as a vector of lines is one
  LineList(std::initializer_list<std::string> lines) : LineList(std::vector<std::string>(lines)) {}
  // The lines of a table inside bytes that `owner` keeps alive.
  LineList(std::shared_ptr<const void> owner, LineTable table);

  size_t size() const { return table_ ? table_->ends.size() : lines_.size(); }
  bool empty() const { return size() == 0; }
  std::string_view operator[](size_t i) const {
    if (!table_) return lines_[i];
    const size_t start = i == 0 ? 0 : table_->ends[i - 1];
    return table_->text.substr(start, table_->ends[i] - start);
  }
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void push_back(std::string line);
  void Replace(size_t i, std::string line);
  void resize(size_t count);

  std::vector<std::string> Strings() const { return {begin(), end()}; }
  bool operator==(const LineList& other) const;

 private:
  // Before a change, the table's lines become views of their own.
  void Unpack();

  std::optional<LineTable> table_;       // when the lines are a table's
  std::vector<std::string_view> lines_;     // else
  std::vector<std::shared_ptr<const void>> owners_;
};

}  // namespace orlimond::text
