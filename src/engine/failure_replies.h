#pragma once
// The reply to a sentence that nothing answered: why nothing was done.

#include <filesystem>
#include <string>

#include "engine/game_state.h"
#include "engine/sentence_facts.h"

namespace orlimond::engine {

inline constexpr const char* kOtherWordsFile = "Orlimond/data/otherword.dat";

// Runs the rows of failure replies in order, the last that holds giving the reply, and
// takes back the command counter's count for the sentence. A missing otherword.dat is an
// empty list.
std::string ChooseFailureReply(GameState& state, const std::filesystem::path& root, const SentenceFacts& sentence);

}  // namespace orlimond::engine
