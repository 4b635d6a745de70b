#include "text/printed_number.h"

#include <charconv>

namespace orlimond::text {
namespace {

// The number as SignedNumber writes it, with `extra` spaces after it.
std::string Written(long value, size_t extra) {
  char digits[24];
  char* at = digits;
  if (value >= 0) *at++ = ' ';
  at = std::to_chars(at, digits + sizeof digits - 2, value).ptr;
  for (size_t i = 0; i < extra; ++i) *at++ = ' ';
  return std::string(digits, at);
}

}  // namespace

std::string SignedNumber(long value) { return Written(value, 0); }

std::string PrintedNumber(long value) { return Written(value, 1); }

}  // namespace orlimond::text
