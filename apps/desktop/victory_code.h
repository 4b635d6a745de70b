#pragma once
// The victory code shown on the victory screen: a fixed prefix, three drawn numbers a, b and
// c from 0 to 8, a fixed infix and their sum, for example "ORL-417" "3x5" "62" "0" "-8".

#include <string>
#include <string_view>

namespace orlimond::desktop {

inline constexpr std::string_view kVictoryPrefix = "ORL-417";  // three capitals, hyphen, three digits
inline constexpr std::string_view kVictoryInfix = "62";        // two digits
inline constexpr int kVictoryNumberMax = 8;

struct VictoryNumbers {
  int a = 0;
  int b = 0;
  int c = 0;
};

// The code wrapped in the highlight marks "!i" … "i!".
std::string VictoryCode(VictoryNumbers numbers);

// Three numbers from 0 to 8 with equal chances, from a generator seeded with `seed`.
VictoryNumbers DrawVictoryNumbers(unsigned seed);

}  // namespace orlimond::desktop
