#pragma once
// A learner who types Czech is told the English words to use after the game's own reply.

#include <filesystem>
#include <string>
#include <string_view>

#include "play/sentence_facts.h"
#include "language/lexicon.h"
#include "language/parser_state.h"

namespace orlimond::play {

// " (In English: jdi = go, sever = north)" for a sentence nothing understood (no verb phrase
// matched, or an object's words name nothing the game knows) whose unknown words are Czech;
// the empty text for every other sentence.
std::string CzechReplyHint(const std::filesystem::path& root, const language::Lexicon& lexicon,
                           const language::CommandWords& words, const SentenceFacts& sentence);

// A line that is only a Czech call for help ("pomoc", "nápověda", letter case and accents
// aside) becomes the English command "help"; any other line stays as typed (code page).
std::string EnglishOfCzechCommand(std::string_view typed);

}  // namespace orlimond::play
