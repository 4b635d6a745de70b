#include "play/czech_reply.h"

#include <algorithm>

#include "dictionary/czech_hint.h"

namespace orlimond::play {

std::string CzechReplyHint(const std::filesystem::path& root, const language::Lexicon& lexicon,
                           const language::CommandWords& words, const SentenceFacts& sentence) {
  if (!sentence.NotUnderstood()) return {};
  const int last = std::clamp(words.last, -1, static_cast<int>(words.tokens.size()) - 1);
  const std::vector<std::string> typed(words.tokens.begin(), words.tokens.begin() + last + 1);
  const std::string hint = dictionary::CzechHint(root, typed, [&](std::string_view word) {
    return language::ClassOf(lexicon, word) != language::kUnknownClass;
  });
  return hint.empty() ? hint : " " + hint;
}

}  // namespace orlimond::play
