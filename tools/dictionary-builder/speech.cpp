/*
 * Wraps espeak-ng in synchronous mode. The constructor starts the library and sends all
 * synthesized audio to a buffer shared at file level. Each public call first picks the accent's
 * voice through Use, which does nothing when that voice is already set. Ipa and PhonemeCodes get
 * phonemes without making sound. Record clears the shared buffer, synthesizes into it, trims and
 * halves the result, and returns WAV bytes.
 */
#include "speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "speech/speech.h"

namespace orlimond::builder {
namespace {

// Filled only by CollectSamples while espeak_Synth runs; Record clears it first, so it holds just
// the latest synthesis.
std::vector<short> gSamples;

// Returning 0 lets the library go on synthesizing; a null samples pointer, sent at the end, adds
// nothing.
int CollectSamples(short* samples, int count, espeak_EVENT*) {
  if (samples) gSamples.insert(gSamples.end(), samples, samples + count);
  return 0;
}

}  // namespace

Speech::Speech() {
  // In synchronous mode espeak_Initialize returns the sample rate in Hz, or a value of zero or
  // below when it fails.
  sampleRate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
  if (sampleRate_ <= 0) throw std::runtime_error("espeak-ng could not be initialised");
  espeak_SetSynthCallback(CollectSamples);
}

Speech::~Speech() { espeak_Terminate(); }

void Speech::Use(Accent accent) {
  // accentSet_ is needed because accent_ starts as British, so without it the first British call
  // would skip setting any voice.
  if (accentSet_ && accent == accent_) return;
  // The British voice of Received Pronunciation gives the long vowel of "path" and "ask"; the
  // plain English voice, where it is missing, gives the short one of "cat".
  const bool set = accent == Accent::British
                       ? espeak_SetVoiceByName("en-gb-x-rp") == EE_OK || espeak_SetVoiceByName("en") == EE_OK
                       : espeak_SetVoiceByName("en-us") == EE_OK;
  if (!set) throw std::runtime_error("espeak-ng has no English voice");
  accent_ = accent;
  accentSet_ = true;
}

std::string Speech::Ipa(Accent accent, std::string_view text) {
  Use(accent);
  const std::string input(text);
  const void* position = input.c_str();
  std::string ipa;
  while (position) {
    // Each call converts one clause and moves position on, setting it to null once the text is
    // used up; clauses are joined by a blank.
    const char* part = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, espeakPHONEMES_IPA);
    if (!part) break;
    if (!ipa.empty()) ipa += ' ';
    ipa += part;
  }
  return ipa;
}

std::string Speech::PhonemeCodes(Accent accent, std::string_view text) {
  Use(accent);
  const std::string input(text);
  const void* position = input.c_str();
  // A single call converts one clause; phoneme mode 0 gives espeak-ng's own codes rather than IPA.
  const char* codes = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0);
  return codes ? codes : "";
}

std::string Speech::Record(Accent accent, std::string_view textOrCodes, bool phonemeCodes) {
  Use(accent);
  // Together with the espeakPHONEMES flag, the double brackets make espeak-ng read the enclosed
  // text as phoneme codes.
  const std::string input = phonemeCodes ? "[[" + std::string(textOrCodes) + "]]" : std::string(textOrCodes);
  gSamples.clear();
  // The size passed includes the terminating null character.
  espeak_Synth(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0,
               espeakCHARS_UTF8 | (phonemeCodes ? espeakPHONEMES : 0), nullptr, nullptr);
  // Trim the silence at both ends, keeping a short margin, then halve the rate: speech keeps its
  // clarity and the files their size.
  constexpr int kQuiet = 300;
  size_t first = 0, last = gSamples.size();
  while (first < last && std::abs(gSamples[first]) < kQuiet) ++first;
  while (last > first && std::abs(gSamples[last - 1]) < kQuiet) --last;
  // A 25 ms margin: at 22050 Hz, 22050 / 40 gives 551 samples kept on each side.
  const size_t margin = static_cast<size_t>(sampleRate_ / 40);
  first = first > margin ? first - margin : 0;
  last = std::min(gSamples.size(), last + margin);
  speech::Pcm halved{sampleRate_ / 2, {}};
  // Averages each pair of samples, so 100 and 300 become 200, and a lone last sample is dropped;
  // 22050 Hz becomes 11025 Hz.
  for (size_t i = first; i + 1 < last; i += 2) {
    halved.samples.push_back(static_cast<std::int16_t>((gSamples[i] + gSamples[i + 1]) / 2));
  }
  return speech::WavFile(halved);
}

}  // namespace orlimond::builder
