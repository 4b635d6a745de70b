#include "world/tagged_line.h"

#include <algorithm>

#include "text/delimited_values.h"
#include "text/letter_case.h"

namespace orlimond::world {

std::string TagValue(std::string_view line, std::string_view tag) {
  const size_t at = text::FindIgnoringCase(line, tag);
  if (at == std::string_view::npos) return {};
  const size_t start = at + tag.size();
  const size_t end = line.find('/', start);
  return std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

bool HasTagText(std::string_view line, std::string_view tag) { return text::ContainsIgnoringCase(line, tag); }

bool TagValueClosed(std::string_view line, std::string_view tag) {
  const size_t at = text::FindIgnoringCase(line, tag);
  return at != std::string_view::npos && line.find('/', at + tag.size()) != std::string_view::npos;
}

int Clamp16(long value) { return static_cast<int>(std::clamp<long>(value, -32768, 32767)); }

int TagNumber(std::string_view line, std::string_view tag) { return Clamp16(text::LeadingNumber(TagValue(line, tag))); }

bool HasTag(std::string_view line, std::string_view text) { return text::ContainsIgnoringCase(line, text); }

}  // namespace orlimond::world
