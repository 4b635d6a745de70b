/*
 * Builds a victory code from three numbers and their sum: 1, 2 and 3 give "!i", the prefix, "1x2",
 * the infix, then "3-6i!". Each drawn number is 0 … 8, so the sum lies in 0 … 24.
 */
#include "shell/screen_texts.h"

namespace orlimond::shell {

std::string VictoryCode(int a, int b, int c) {
  return std::string("!i") + kVictoryCodePrefix + std::to_string(a) + "x" + std::to_string(b) + kVictoryCodeInfix +
         std::to_string(c) + "-" + std::to_string(a + b + c) + "i!";
}

std::string DrawVictoryCode(std::mt19937& generator) {
  std::uniform_int_distribution<int> digit(0, 8);
  const int a = digit(generator);
  const int b = digit(generator);
  const int c = digit(generator);
  return VictoryCode(a, b, c);
}

}  // namespace orlimond::shell
