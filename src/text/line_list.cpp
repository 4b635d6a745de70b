/*
 * Keeps every line as a view and holds each buffer those views point into in owners_, so copies of
 * a list share the bytes; any change first turns a table into plain views, then adds a newly owned
 * string.
 */
#include "text/line_list.h"

#include <algorithm>

namespace orlimond::text {

LineList::LineList(std::vector<std::string> lines) {
  // The strings move into shared storage before views are taken, so the views stay valid as long
  // as owners_ holds it.
  auto owned = std::make_shared<const std::vector<std::string>>(std::move(lines));
  lines_.assign(owned->begin(), owned->end());
  owners_.push_back(std::move(owned));
}

LineList::LineList(std::shared_ptr<const void> owner, LineTable table)
    : table_(table), owners_{std::move(owner)} {}

void LineList::Unpack() {
  if (!table_) return;
  // The views still point into the table owner's bytes, which owners_ keeps, so dropping the table
  // leaves them valid.
  lines_.assign(begin(), end());
  table_.reset();
}

void LineList::push_back(std::string line) {
  Unpack();
  auto owned = std::make_shared<const std::string>(std::move(line));
  lines_.emplace_back(*owned);
  owners_.push_back(std::move(owned));
}

void LineList::Replace(size_t i, std::string line) {
  Unpack();
  auto owned = std::make_shared<const std::string>(std::move(line));
  lines_[i] = *owned;
  owners_.push_back(std::move(owned));
}

void LineList::resize(size_t count) {
  Unpack();
  // New lines are empty views.
  lines_.resize(count);
}

bool LineList::operator==(const LineList& other) const {
  return size() == other.size() && std::equal(begin(), end(), other.begin());
}

}  // namespace orlimond::text
