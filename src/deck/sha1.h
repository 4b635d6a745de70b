#pragma once
// SHA-1 of a byte string: the deck's note checksums are its first 32 bits.

#include <array>
#include <cstdint>
#include <string_view>

namespace orlimond::deck {

std::array<uint8_t, 20> Sha1(std::string_view bytes);

}  // namespace orlimond::deck
