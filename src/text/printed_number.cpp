#include "text/printed_number.h"

namespace orlimond::text {

std::string SignedNumber(long value) {
  std::string text = value < 0 ? "" : " ";
  text += std::to_string(value);
  return text;
}

std::string PrintedNumber(long value) {
  std::string text = SignedNumber(value);
  text += ' ';
  return text;
}

}  // namespace orlimond::text
