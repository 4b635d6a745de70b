#include "text/printed_number.h"

namespace orlimond::text {

std::string SignedNumber(long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string PrintedNumber(long value) { return SignedNumber(value) + " "; }

}  // namespace orlimond::text
