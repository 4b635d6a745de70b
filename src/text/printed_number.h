#pragma once

#include <string>

namespace orlimond::text {

// A number as the game writes it into files and text: one space before it when it is not
// negative (its minus sign otherwise), and one space after it.
std::string PrintedNumber(long value);

// The same number without the trailing space: the sign position only, as in " 35" or "-3".
std::string SignedNumber(long value);

}  // namespace orlimond::text
