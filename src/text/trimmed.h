#pragma once

#include <string_view>

namespace orlimond::text {

// The text without the blanks (by default spaces) at its two ends.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " ");

}  // namespace orlimond::text
