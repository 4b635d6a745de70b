// Reading aloud, heard as a person would hear it: the speech goes to a WAV file, which must hold
// speech (long enough, loud enough, in syllables rather than one tone). Runs without an audio device.

#include "speech/speech.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "world/game_state.h"
#include "speech/read_aloud_choice.h"
#include "support/game_folder.h"
#include "text/code_page.h"
#include "text/text_file.h"

namespace orlimond::speech {
namespace {

// Reads count bytes starting at at, least significant first, by walking from the last byte down
// and shifting each one in. For example, bytes 0x44 0xAC give 0xAC44, which is 44100.
std::uint32_t LittleEndian(const std::string& bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

// The WAV file as written to disk, read back: its rate and samples.
Pcm ReadWav(const std::filesystem::path& file) {
  // A missing file reads as empty, fails the size check and comes back as a default Pcm.
  const std::string bytes = text::ReadFileBytes(file).value_or("");
  Pcm pcm;
  // Accepts only the plain 44-byte header: RIFF, then WAVE and fmt at offset 8, data at 36, one
  // channel at 22 and 16 bits per sample at 34.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
      bytes.compare(36, 4, "data") != 0 || LittleEndian(bytes, 22, 2) != 1 || LittleEndian(bytes, 34, 2) != 16) {
    return pcm;
  }
  pcm.sampleRate = static_cast<int>(LittleEndian(bytes, 24, 4));
  // The data size at offset 40 is in bytes, and each 16-bit sample takes two of them.
  const size_t count = LittleEndian(bytes, 40, 4) / 2;
  // Stops at the end of the file even if the header claims more data than the file holds.
  for (size_t i = 0; i < count && 44 + 2 * i + 1 < bytes.size(); ++i) {
    pcm.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, 44 + 2 * i, 2)));
  }
  return pcm;
}

struct Loudness {
  double seconds = 0;
  double voicedShare = 0;  // share of 20 ms frames above a whisper
  int syllables = 0;       // rises from quiet to voiced
};

Loudness Measure(const Pcm& pcm) {
  Loudness result;
  if (pcm.sampleRate <= 0) return result;
  // Length in seconds is the sample count over the rate, so 44100 samples at 22050 Hz give 2.0.
  result.seconds = static_cast<double>(pcm.samples.size()) / pcm.sampleRate;
  // Fifty frames per second makes each frame 20 ms, for example 441 samples at 22050 Hz.
  const size_t frame = static_cast<size_t>(pcm.sampleRate / 50);
  int frames = 0, voiced = 0;
  bool wasVoiced = false;
  // Only whole frames are measured, and a shorter tail is ignored.
  for (size_t at = 0; at + frame <= pcm.samples.size(); at += frame) {
    double energy = 0;
    for (size_t i = at; i < at + frame; ++i) energy += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
    // A frame is voiced when the root mean square of its samples exceeds 1000.
    const bool isVoiced = std::sqrt(energy / static_cast<double>(frame)) > 1000;
    ++frames;
    voiced += isVoiced;
    // wasVoiced starts false, so speech that is voiced from the first frame still counts one
    // syllable.
    if (isVoiced && !wasVoiced) ++result.syllables;
    wasVoiced = isVoiced;
  }
  // With no whole frame the share is 0, not a division by zero.
  result.voicedShare = frames ? static_cast<double>(voiced) / frames : 0;
  return result;
}

class SpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SpeechAvailable()) GTEST_SKIP() << "built without espeak-ng or its English voice";
  }
  testing::GameFolder folder_;
};

TEST_F(SpeechTest, ASentenceSpokenToAWavFileHoldsSpeech) {
  const auto file = folder_.Path("speech.wav");
  // The speech is written to disk and then parsed by this file's own reader, so the header written
  // by WavFile is checked as well as the samples.
  ASSERT_TRUE(text::WriteFileAtomically(file, WavFile(Synthesise(text::FromUtf8("Take the brass lamp and go north."), Pace::Normal))));
  const Pcm pcm = ReadWav(file);
  ASSERT_GT(pcm.sampleRate, 8000) << "not a 16-bit mono WAV file";
  const Loudness heard = Measure(pcm);
  EXPECT_GT(heard.seconds, 1.0);
  EXPECT_LT(heard.seconds, 6.0);
  EXPECT_GT(heard.voicedShare, 0.3);
  EXPECT_GE(heard.syllables, 4);
}

TEST_F(SpeechTest, TheSlowPaceIsSlowerAndCzechLettersAreSpoken) {
  const std::string sentence = text::FromUtf8("Open the door with the key.");
  const double normal = Measure(Synthesise(sentence, Pace::Normal)).seconds;
  const double slow = Measure(Synthesise(sentence, Pace::Slow)).seconds;
  // Slow must be more than 20% longer, not just different.
  EXPECT_GT(slow, normal * 1.2);
  // Text converted from UTF-8 with Czech letters must still produce sound.
  EXPECT_GT(Measure(Synthesise(text::FromUtf8("klíč"), Pace::Normal)).seconds, 0.2);
  // Whitespace alone produces no samples at all.
  EXPECT_TRUE(Synthesise(" \n", Pace::Normal).samples.empty());
}

TEST_F(SpeechTest, TheReaderNeverHoldsUpTheCallerAndStopsAtOnce) {
  Reader reader;
  const auto start = std::chrono::steady_clock::now();
  // Returns false when it starts reading, and it must come back within 100 ms, so the speaking
  // runs without blocking the caller.
  EXPECT_FALSE(reader.StopOrRead(std::string(40, 'a') + " long text to read aloud, and more of it.", Pace::Slow));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_TRUE(reader.reading());
  // A call while reading stops the reading and returns true, whatever text it is given, and the
  // stop must land within a second of the start.
  EXPECT_TRUE(reader.StopOrRead("", Pace::Normal));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_FALSE(reader.reading());
}

TEST_F(SpeechTest, ASetStopFlagEndsTheSynthesis) {
  // Set before the call starts, so 2000 characters, far more than a second of speech, must be cut
  // short.
  const std::atomic<bool> stop{true};
  const std::string text(2000, 'a');
  EXPECT_LT(Measure(Synthesise(text, Pace::Normal, &stop)).seconds, 1.0);
}

TEST(ReadAloudPace, IsRememberedInTheUserConfiguration) {
  testing::GameFolder folder;
  const char* before = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = before ? before : "";
  ::setenv("XDG_CONFIG_HOME", folder.root().c_str(), 1);
  // With no file yet written, the pace starts at Normal.
  EXPECT_EQ(LoadPace(), Pace::Normal);
  EXPECT_TRUE(SavePace(Pace::Slow));
  EXPECT_EQ(LoadPace(), Pace::Slow);
  EXPECT_TRUE(SavePace(Pace::Normal));
  EXPECT_EQ(LoadPace(), Pace::Normal);
  EXPECT_EQ(PaceFile(), folder.root() / "orlimond" / "read-aloud.txt");
  if (before) {
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(ReadAloudChoice, TheRoomFirstThenTheLatestReplyWhileThePlayerStays) {
  world::GameState state;
  state.AddRoom("rm:01-----A hall./nme:Hall/exs:000000000000000000000000/shw:0/");
  state.AddRoom("rm:02-----A bright !ihalli!./nme:Hall/exs:030000000000000000000000/shw:1/");
  state.AddRoom("rm:03-----A dark cellar./nme:Cellar/exs:000000000000000000000000/shw:0/");
  state.currentRoom = 2;
  // The room's description and the reply both carry !i...i! markers, which the expected text shows
  // removed.
  state.history[0].reply = "Okay, I take the !ilampi!. ";
  ReadAloudChoice choice;
  const std::string hall = choice.Next(state);
  // The room comes first: its description with the markers gone, followed by the way out.
  EXPECT_EQ(hall.find("A bright hall."), 0u) << hall;
  EXPECT_NE(hall.find("I can go north."), std::string::npos) << hall;
  EXPECT_EQ(choice.Next(state), hall);  // no turn since
  state.turns = 1;
  // A new turn count makes the latest reply the text to read.
  EXPECT_EQ(choice.Next(state), "Okay, I take the lamp. ");
  state.turns = 2;
  state.history[0].reply = " ";
  // A reply of only whitespace falls back to the room.
  EXPECT_EQ(choice.Next(state), hall);  // nothing to read in the reply
  state.turns = 3;
  state.currentRoom = 3;
  EXPECT_EQ(choice.Next(state).find("A dark cellar."), 0u);
}

}  // namespace
}  // namespace orlimond::speech
