/*
 * Reads an analysed sentence to tell whether the parser understood it, from its verb code and the
 * scope words of its objects.
 */
#include "play/sentence_facts.h"

#include <algorithm>

#include "world/engine_codes.h"

namespace orlimond::play {

bool SentenceFacts::NotUnderstood() const {
  if (verbCode == world::kNoVerbCode) return true;
  // The count is clamped so a negative or oversized objectCount never reads past the three
  // objects.
  const int count = std::clamp(objectCount, 0, static_cast<int>(objects.size()));
  return std::any_of(objects.begin(), objects.begin() + count, [](const ObjectFacts& object) {
    return object.scopeWord == "notfound" || object.scopeWord == "nonexistent noun";
  });
}

}  // namespace orlimond::play
