/*
 * Two helpers for Czech input: one turns a bare Czech call for help into the English command, and
 * the other asks the dictionary for English hints on a sentence the parser did not understand.
 */
#include "play/czech_reply.h"

#include <algorithm>

#include "dictionary/czech_hint.h"
#include "text/letter_case.h"

namespace orlimond::play {
namespace {

constexpr std::string_view kCzechCallsForHelp[] = {"pomoc", "napoveda"};

}  // namespace

std::string EnglishOfCzechCommand(std::string_view typed) {
  std::string_view word = typed;
  while (!word.empty() && (word.front() == ' ' || word.front() == '!')) word.remove_prefix(1);
  while (!word.empty() && (word.back() == ' ' || word.back() == '!')) word.remove_suffix(1);
  const std::string plain = text::ToLower(dictionary::WithoutAccents(word));
  const bool help = std::find(std::begin(kCzechCallsForHelp), std::end(kCzechCallsForHelp), plain) != std::end(kCzechCallsForHelp);
  return help ? "help" : std::string(typed);
}

std::string CzechReplyHint(const std::filesystem::path& root, const language::Lexicon& lexicon,
                           const language::CommandWords& words, const SentenceFacts& sentence) {
  if (!sentence.NotUnderstood()) return {};
  // words.last may be -1 or lie past the tokens. Clamping keeps the copied range inside the
  // vector, and -1 copies nothing.
  const int last = std::clamp(words.last, -1, static_cast<int>(words.tokens.size()) - 1);
  const std::vector<std::string> typed(words.tokens.begin(), words.tokens.begin() + last + 1);
  const std::string hint = dictionary::CzechHint(root, typed, [&](std::string_view word) {
    return language::ClassOf(lexicon, word) != language::kUnknownClass;
  });
  // The leading space lets the hint be appended straight after the game's reply.
  return hint.empty() ? hint : " " + hint;
}

}  // namespace orlimond::play
