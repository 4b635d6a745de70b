#include <pcaudiolib/audio.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "speech/shared_library.h"
#include "speech/speech.h"

namespace orlimond::speech {
namespace {

// A sound server or a sound card to play on. Without either the audio libraries would only
// fill the terminal with their complaints, so nothing is tried.
bool AudioLikely() {
  std::error_code error;
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    if (std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", error)) return true;
  }
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
  }
  return false;
}

// pcaudiolib, loaded at the first sound.
struct AudioLibrary {
  SharedLibrary library{"libpcaudio.so.0"};
  decltype(&create_audio_device_object) create = library.Find<decltype(create_audio_device_object)>("create_audio_device_object");
  decltype(&audio_object_open) open = library.Find<decltype(audio_object_open)>("audio_object_open");
  decltype(&audio_object_write) write = library.Find<decltype(audio_object_write)>("audio_object_write");
  decltype(&audio_object_flush) flush = library.Find<decltype(audio_object_flush)>("audio_object_flush");
  decltype(&audio_object_drain) drain = library.Find<decltype(audio_object_drain)>("audio_object_drain");
  decltype(&audio_object_close) close = library.Find<decltype(audio_object_close)>("audio_object_close");
  decltype(&audio_object_destroy) destroy = library.Find<decltype(audio_object_destroy)>("audio_object_destroy");

  bool complete() const { return create && open && write && flush && drain && close && destroy; }
};

// Once the device could not be opened it is not tried again.
std::atomic<bool> gNoDevice{false};

}  // namespace

bool SoundDeviceFound() {
  static const bool likely = AudioLikely();
  return likely && !gNoDevice;
}

bool PlayPcm(const Pcm& pcm, const std::atomic<bool>& stop) {
  if (!SoundDeviceFound()) return false;
  static const AudioLibrary audio;
  if (!audio.complete()) return false;
  audio_object* device = audio.create(nullptr, "Orlimond", "Read aloud");
  if (!device) return false;
  if (audio.open(device, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(pcm.sampleRate), 1) != 0) {
    audio.destroy(device);
    gNoDevice = true;
    return false;
  }
  // Small pieces, so that a stop is heard within a tenth of a second.
  const size_t piece = static_cast<size_t>(std::max(1, pcm.sampleRate / 10));
  for (size_t at = 0; at < pcm.samples.size() && !stop; at += piece) {
    const size_t count = std::min(piece, pcm.samples.size() - at);
    if (audio.write(device, pcm.samples.data() + at, count * sizeof(std::int16_t)) != 0) break;
  }
  if (stop) {
    audio.flush(device);
  } else {
    audio.drain(device);
  }
  audio.close(device);
  audio.destroy(device);
  return true;
}

}  // namespace orlimond::speech
