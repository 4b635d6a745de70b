#include <espeak-ng/speak_lib.h>

#include <mutex>

#include "speech/speech.h"
#include "text/code_page.h"

namespace orlimond::speech {
namespace {

constexpr int kNormalWordsPerMinute = 150;
constexpr int kSlowWordsPerMinute = 105;

// espeak-ng is one engine per process, set up once and used by one thread at a time.
struct Engine {
  std::mutex mutex;
  int sampleRate = 0;
  bool ready = false;
};

struct Collection {
  std::vector<std::int16_t>* samples;
  const std::atomic<bool>* stop;
};

int Collect(short* samples, int count, espeak_EVENT* events) {
  const auto* collection = events ? static_cast<const Collection*>(events->user_data) : nullptr;
  if (!collection) return 0;
  if (samples && count > 0) collection->samples->insert(collection->samples->end(), samples, samples + count);
  // Returning 1 ends the synthesis.
  return collection->stop && *collection->stop ? 1 : 0;
}

Engine& SetUpEngine() {
  static Engine engine;
  static std::once_flag once;
  std::call_once(once, [] {
    engine.sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (engine.sampleRate <= 0) return;
    espeak_SetSynthCallback(Collect);
    // "en" is espeak-ng's British English.
    engine.ready = espeak_SetVoiceByName("en") == EE_OK;
  });
  return engine;
}

}  // namespace

bool SpeechAvailable() { return SetUpEngine().ready; }

Pcm Synthesise(std::string_view codePageText, Pace pace, const std::atomic<bool>* stop) {
  Engine& engine = SetUpEngine();
  Pcm pcm;
  if (!engine.ready || codePageText.find_first_not_of(" \n") == std::string_view::npos) return pcm;
  const std::string utf8 = text::ToUtf8(codePageText);
  const std::lock_guard<std::mutex> lock(engine.mutex);
  espeak_SetParameter(espeakRATE, pace == Pace::Slow ? kSlowWordsPerMinute : kNormalWordsPerMinute, 0);
  Collection collection{&pcm.samples, stop};
  espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &collection);
  pcm.sampleRate = engine.sampleRate;
  return pcm;
}

}  // namespace orlimond::speech
