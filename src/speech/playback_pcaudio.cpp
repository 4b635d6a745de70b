#include <pcaudiolib/audio.h>

#include <algorithm>

#include "speech/speech.h"

namespace orlimond::speech {

bool PlayPcm(const Pcm& pcm, const std::atomic<bool>& stop) {
  audio_object* device = create_audio_device_object(nullptr, "Orlimond", "Read aloud");
  if (!device) return false;
  if (audio_object_open(device, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(pcm.sampleRate), 1) != 0) {
    audio_object_destroy(device);
    return false;
  }
  // Small pieces, so that a stop is heard within a tenth of a second.
  const size_t piece = static_cast<size_t>(std::max(1, pcm.sampleRate / 10));
  for (size_t at = 0; at < pcm.samples.size() && !stop; at += piece) {
    const size_t count = std::min(piece, pcm.samples.size() - at);
    if (audio_object_write(device, pcm.samples.data() + at, count * sizeof(std::int16_t)) != 0) break;
  }
  if (stop) {
    audio_object_flush(device);
  } else {
    audio_object_drain(device);
  }
  audio_object_close(device);
  audio_object_destroy(device);
  return true;
}

}  // namespace orlimond::speech
