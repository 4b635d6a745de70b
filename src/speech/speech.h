#pragma once
// Reading aloud: British English speech made by espeak-ng from the game's text, and played on a
// thread of its own so that the game never waits for it. Without espeak-ng or an audio device
// the game goes on silently.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orlimond::speech {

enum class Pace { Normal, Slow };

// Mono 16-bit samples.
struct Pcm {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// False when the program was built without espeak-ng or its English voice cannot be found.
bool SpeechAvailable();

// The speech of a code-page text; no samples when speech is not available. Setting `stop` from
// another thread ends the synthesis early.
Pcm Synthesise(std::string_view codePageText, Pace pace, const std::atomic<bool>* stop = nullptr);

// The bytes of a WAV file holding the samples.
std::string WavFile(const Pcm& pcm);

// Plays samples on the default audio device until they end or `stop` is set; false when there
// is no device to play them on.
bool PlayPcm(const Pcm& pcm, const std::atomic<bool>& stop);

// Whether a sound server or sound card seems to be there to play on (none is opened to find
// out); false once one could not be opened.
bool SoundDeviceFound();

// The pace the player chose last, kept in the per-user configuration folder
// ($XDG_CONFIG_HOME/orlimond/read-aloud.txt, or ~/.config/...): Normal until one is stored.
std::filesystem::path PaceFile();
Pace LoadPace();
bool SavePace(Pace pace);

// One voice at a time: a new text stops the one being read.
class Reader {
 public:
  Reader() = default;
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Starts reading the code-page text and returns at once.
  void Read(std::string codePageText, Pace pace);
  // Starts playing the samples (a word's recording) and returns at once.
  void Play(Pcm pcm);
  // Stops reading when it is under way (true), else starts reading the text (false).
  bool StopOrRead(std::string codePageText, Pace pace);
  void Stop();
  bool reading() const { return reading_; }

 private:
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> stop_;
  std::atomic<bool> reading_{false};
};

}  // namespace orlimond::speech
