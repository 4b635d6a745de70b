#include "speech/speech.h"

// Built without espeak-ng: nothing is spoken and nothing played.
namespace orlimond::speech {

bool SpeechAvailable() { return false; }

Pcm Synthesise(std::string_view, Pace, const std::atomic<bool>*) { return {}; }

bool PlayPcm(const Pcm&, const std::atomic<bool>&) { return false; }

bool SoundDeviceFound() { return false; }

}  // namespace orlimond::speech
