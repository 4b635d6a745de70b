#pragma once
// What the built-in commands and the failure replies read of an analysed sentence.

#include <array>
#include <string>
#include <vector>

namespace orlimond::play {

struct ObjectFacts {
  int item = 0;           // 0 when unresolved; 2 stands for "all"
  std::string scopeWord;  // "here", "inv", "worn", "elsewhere", "notfound", "nonexistent noun"
  bool found = false;
  bool ambiguous = false;
  std::string phrase;     // the object's words, "the red box"
  std::vector<int> choices{};  // the items an ambiguous phrase may mean, in item order
};

struct SentenceFacts {
  std::string commandKey;
  int verbCode = 0;
  int objectCount = 0;
  std::array<ObjectFacts, 3> objects;  // object 1 is objects[0]
  std::vector<std::string> nouns;      // the noun list, in sentence order
  int strayWords = 0;                  // words that are no verb, determiner, adverb or object ("stop the launch")

  const ObjectFacts& Object(int number) const { return objects[static_cast<size_t>(number - 1)]; }
  // Object 1 has its found mark and an item, and it is the only object.
  bool OneItem() const { return objects[0].found && objects[0].item > 0 && objectCount == 1; }
  // No verb phrase matched, or an object's words name nothing the game knows.
  bool NotUnderstood() const;
};

}  // namespace orlimond::play
