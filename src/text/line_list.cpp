#include "text/line_list.h"

namespace orlimond::text {

LineList::LineList(std::vector<std::string> lines) {
  auto owned = std::make_shared<const std::vector<std::string>>(std::move(lines));
  lines_.assign(owned->begin(), owned->end());
  owners_.push_back(std::move(owned));
}

LineList::LineList(std::shared_ptr<const void> owner, std::vector<std::string_view> lines) : lines_(std::move(lines)) {
  owners_.push_back(std::move(owner));
}

void LineList::push_back(std::string line) {
  auto owned = std::make_shared<const std::string>(std::move(line));
  lines_.emplace_back(*owned);
  owners_.push_back(std::move(owned));
}

void LineList::Replace(size_t i, std::string line) {
  auto owned = std::make_shared<const std::string>(std::move(line));
  lines_[i] = *owned;
  owners_.push_back(std::move(owned));
}

}  // namespace orlimond::text
