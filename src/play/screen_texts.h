#pragma once
// The fixed texts of the story and victory screens, and the victory code.

#include <string>

namespace orlimond::play {

inline constexpr const char* kStoryText =
    "!pThick black smoke rising from the ruins of a once-great city, the few who survived wandering aimlessly, "
    "crying over their loved ones... !p !pA horrifying image! Luckily, none of this happened (at least YET) but my "
    "country is in great danger! A nuclear missile is aimed at the United Kingdom and I, secret agent Ed, have to "
    "travel to Orlimond, an island somewhere in the Atlantic, to stop it. But I can't do it alone. !iHelp me prevent the "
    "catastrophe! The fate of my country is in our hands.i!";

inline constexpr const char* kVictoryText =
    "!pThe United Kingdom is safe again, thanks to you! This day will always be remembered. CONGRATULATIONS! !p "
    "!pVICTORY CODE:!p";

// The victory text with the final score and the turns taken said before "VICTORY CODE:".
std::string VictoryTextWithScore(int score, int turns);

// The fixed parts of every victory code: three capital letters, a hyphen and three digits;
// and two digits.
inline constexpr const char* kVictoryCodePrefix = "ORL-417";
inline constexpr const char* kVictoryCodeInfix = "62";
inline constexpr int kVictoryNumberMax = 8;

struct VictoryNumbers {
  int a = 0;
  int b = 0;
  int c = 0;
};

// "!i" prefix a "x" b infix c "-" (a + b + c) "i!".
std::string VictoryCode(VictoryNumbers numbers);

// Three numbers from 0 to 8 with equal chances, from one generator seeded with `seed`.
VictoryNumbers DrawVictoryNumbers(unsigned seed);

}  // namespace orlimond::play
