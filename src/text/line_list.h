#pragma once
// A list of lines read as string views: lines the list was given, or lines of a larger block of
// bytes that some owner keeps (a load image mapped into memory), so that loading copies none.
// Copies share the bytes; no line is ever changed in place, only replaced.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::text {

class LineList {
 public:
  using const_iterator = std::vector<std::string_view>::const_iterator;

  LineList() = default;
  LineList(std::vector<std::string> lines);  // NOLINT: converts, as a vector of lines is one
  LineList(std::initializer_list<std::string> lines) : LineList(std::vector<std::string>(lines)) {}
  // Lines inside bytes that `owner` keeps alive.
  LineList(std::shared_ptr<const void> owner, std::vector<std::string_view> lines);

  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view operator[](size_t i) const { return lines_[i]; }
  std::string_view front() const { return lines_.front(); }
  std::string_view back() const { return lines_.back(); }
  const_iterator begin() const { return lines_.begin(); }
  const_iterator end() const { return lines_.end(); }

  void push_back(std::string line);
  void Replace(size_t i, std::string line);
  void resize(size_t count) { lines_.resize(count); }

  std::vector<std::string> Strings() const { return {lines_.begin(), lines_.end()}; }
  bool operator==(const LineList& other) const { return lines_ == other.lines_; }

 private:
  std::vector<std::string_view> lines_;
  std::vector<std::shared_ptr<const void>> owners_;
};

}  // namespace orlimond::text
