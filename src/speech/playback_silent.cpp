#include "speech/speech.h"

// Built without an audio library: speech is made but not played.
namespace orlimond::speech {

bool PlayPcm(const Pcm&, const std::atomic<bool>&) { return false; }

bool SoundDeviceFound() { return false; }

}  // namespace orlimond::speech
