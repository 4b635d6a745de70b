#include "play/screen_texts.h"

#include <random>

namespace orlimond::play {

std::string VictoryTextWithScore(int score, int turns) {
  const std::string victory = kVictoryText;
  // The score takes the place of the empty line before the code, and has one of its own.
  const size_t emptyLine = victory.rfind("!p !p", victory.find("VICTORY CODE")) + 2;
  return victory.substr(0, emptyLine) + "Your final score is !i" + std::to_string(score) + "i! out of 100, in " +
         std::to_string(turns) + (turns == 1 ? " turn." : " turns.") + "!p" + victory.substr(emptyLine);
}

std::string VictoryCode(VictoryNumbers n) {
  return std::string("!i") + kVictoryCodePrefix + std::to_string(n.a) + "x" + std::to_string(n.b) + kVictoryCodeInfix +
         std::to_string(n.c) + "-" + std::to_string(n.a + n.b + n.c) + "i!";
}

VictoryNumbers DrawVictoryNumbers(unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> number(0, kVictoryNumberMax);
  VictoryNumbers drawn;
  drawn.a = number(generator);
  drawn.b = number(generator);
  drawn.c = number(generator);
  return drawn;
}

}  // namespace orlimond::play
