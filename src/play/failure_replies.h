#pragma once
// The reply to a sentence that nothing answered: why nothing was done.

#include <filesystem>
#include <string>

#include "world/game_state.h"
#include "play/sentence_facts.h"

namespace orlimond::play {

inline constexpr const char* kOtherWordsFile = "Orlimond/data/otherword.dat";

// Runs the rows of failure replies in order, the last that holds giving the reply, and
// takes back the command counter's count for the sentence. A missing otherword.dat is an
// empty list.
std::string ChooseFailureReply(world::GameState& state, const std::filesystem::path& root, const SentenceFacts& sentence);

}  // namespace orlimond::play
