/*
 * Loads espeak-ng at run time and synthesises code-page text into PCM. SetUpEngine loads the
 * library and looks up its functions once per process. A missing symbol, a failed initialisation
 * or a rejected voice leaves ready false, and then SpeechAvailable and Synthesise give nothing.
 * Synthesise holds the engine mutex for each text and passes a Collection as user data; the
 * callback Collect appends samples and ends synthesis once the stop flag is raised.
 */
#include <espeak-ng/speak_lib.h>

#include <mutex>

#include "speech/shared_library.h"
#include "speech/speech.h"
#include "text/code_page.h"

namespace orlimond::speech {
namespace {

// Speaking rates in words per minute, passed as espeakRATE.
constexpr int kNormalWordsPerMinute = 150;
constexpr int kSlowWordsPerMinute = 105;

// espeak-ng is one engine per process, loaded and set up at the first use and used by one
// thread at a time.
struct Engine {
  std::mutex mutex;
  // The rate returned by espeak_Initialize; 0 until set up, or if setup failed.
  int sampleRate = 0;
  bool ready = false;
  decltype(&espeak_SetParameter) setParameter = nullptr;
  decltype(&espeak_Synth) synth = nullptr;
};

// What Collect receives through user_data: where samples go and an optional stop flag.
struct Collection {
  std::vector<std::int16_t>* samples;
  const std::atomic<bool>* stop;
};

int Collect(short* samples, int count, espeak_EVENT* events) {
  // Without events or user data, the samples are dropped and 0 lets synthesis continue.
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
    // Static, so the library stays loaded while engine holds its function pointers.
    static const SharedLibrary library("libespeak-ng.so.1");
    const auto initialize = library.Find<decltype(espeak_Initialize)>("espeak_Initialize");
    const auto setCallback = library.Find<decltype(espeak_SetSynthCallback)>("espeak_SetSynthCallback");
    const auto setVoice = library.Find<decltype(espeak_SetVoiceByName)>("espeak_SetVoiceByName");
    engine.setParameter = library.Find<decltype(espeak_SetParameter)>("espeak_SetParameter");
    engine.synth = library.Find<decltype(espeak_Synth)>("espeak_Synth");
    if (!initialize || !setCallback || !setVoice || !engine.setParameter || !engine.synth) return;
    // Synchronous output has espeak_Synth deliver every sample to the callback before it returns;
    // DONT_EXIT keeps espeak from ending the process on a data error.
    engine.sampleRate = initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (engine.sampleRate <= 0) return;
    setCallback(Collect);
    // "en" is espeak-ng's British English.
    engine.ready = setVoice("en") == EE_OK;
  });
  return engine;
}

}  // namespace

bool SpeechAvailable() { return SetUpEngine().ready; }

Pcm Synthesise(std::string_view codePageText, Pace pace, const std::atomic<bool>* stop) {
  Engine& engine = SetUpEngine();
  Pcm pcm;
  // Text of only blanks and newlines gives empty samples with rate 0.
  if (!engine.ready || codePageText.find_first_not_of(" \n") == std::string_view::npos) return pcm;
  const std::string utf8 = text::ToUtf8(codePageText);
  // Locked only around the engine calls, so the rate set here cannot be changed by another thread
  // before its synth runs.
  const std::lock_guard<std::mutex> lock(engine.mutex);
  engine.setParameter(espeakRATE, pace == Pace::Slow ? kSlowWordsPerMinute : kNormalWordsPerMinute, 0);
  Collection collection{&pcm.samples, stop};
  // The size counts the terminating null.
  engine.synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &collection);
  // The rate is set even when a raised stop flag cut the samples short.
  pcm.sampleRate = engine.sampleRate;
  return pcm;
}

}  // namespace orlimond::speech
