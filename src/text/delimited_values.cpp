/*
 * Splits owned content into values at commas and line breaks, tracking a position pos_. AtEnd,
 * called at the start of each Next, skips what comes before a value according to EmptyLines. Next
 * then reads one quoted or plain value and consumes the delimiter after it. NextNumber and
 * ReadAllValues build on Next, and LeadingNumber parses a whole-number prefix with clamping.
 */
#include "text/delimited_values.h"

#include <climits>

namespace orlimond::text {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void DelimitedValues::SkipBlanks() {
  while (pos_ < content_.size() && IsBlank(content_[pos_])) ++pos_;
}

bool DelimitedValues::AtEnd() {
  if (emptyLines_ == EmptyLines::AreValues) {
    // Blanks before a value are skipped; a line break there ends an empty value, unless
    // nothing but blanks and line breaks follows.
    SkipBlanks();
    // Looks ahead without moving pos_, so a line break is left to be read as an empty value; with
    // AreValues, "a\n\nb" gives "a", "", "b", while Skip gives "a", "b". Trailing empty lines give
    // no values.
    size_t rest = pos_;
    while (rest < content_.size() && (IsBlank(content_[rest]) || IsLineBreak(content_[rest]))) ++rest;
    return rest >= content_.size();
  }
  // Line breaks before the next value only separate values.
  while (pos_ < content_.size() && (IsBlank(content_[pos_]) || IsLineBreak(content_[pos_]))) ++pos_;
  return pos_ >= content_.size();
}

std::optional<std::string> DelimitedValues::Next() {
  if (AtEnd()) return std::nullopt;
  std::string value;
  if (content_[pos_] == '"') {
    // Quotes have no escape: the value ends at the next '"', and a quote left open runs to the
    // end.
    const size_t close = content_.find('"', pos_ + 1);
    const size_t end = close == std::string::npos ? content_.size() : close;
    value = content_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = close == std::string::npos ? end : close + 1;
    // Anything between the closing quote and the delimiter is dropped.
    while (pos_ < content_.size() && content_[pos_] != ',' && !IsLineBreak(content_[pos_])) ++pos_;
  } else {
    const size_t start = pos_;
    while (pos_ < content_.size() && content_[pos_] != ',' && !IsLineBreak(content_[pos_])) ++pos_;
    // Leading blanks were already skipped by AtEnd; trailing blanks are trimmed below.
    value = content_.substr(start, pos_ - start);
    while (!value.empty() && IsBlank(value.back())) value.pop_back();
  }
  if (pos_ < content_.size()) {
    if (content_[pos_] == ',') {
      ++pos_;
    } else if (content_[pos_] == '\r') {
      ++pos_;
      if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
    } else {
      // A '\n', or a lone '\r' handled above, ends the value; "a,,b" gives "a", "", "b" in both
      // modes.
      ++pos_;
    }
  }
  return value;
}

std::optional<long> DelimitedValues::NextNumber() {
  auto value = Next();
  if (!value) return std::nullopt;
  return LeadingNumber(*value);
}

std::vector<std::string> ReadAllValues(std::string content, DelimitedValues::EmptyLines emptyLines) {
  DelimitedValues reader(std::move(content), emptyLines);
  std::vector<std::string> values;
  while (auto value = reader.Next()) values.push_back(std::move(*value));
  return values;
}

long LeadingNumber(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  long value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    const int digit = text[pos] - '0';
    // Checked before multiplying, so value stops at LONG_MAX; a negative overflow gives -LONG_MAX.
    // "  -12x" gives -12.
    if (value > (LONG_MAX - digit) / 10) {
      value = LONG_MAX;
      break;
    }
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace orlimond::text
