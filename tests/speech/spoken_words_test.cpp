/*
 * Tests the WAV parser and the cache of spoken words on disk. ParseWav must accept mono 16-bit PCM
 * even when another chunk precedes the format, and must reject other layouts or truncated data.
 * SpokenWordFile turns a word into a lowercased cache file, keeps an existing file untouched, and
 * refuses anything that is not a single word. Adding a file to a full cache drops the oldest files
 * so that no more than kSpokenWordsKept remain.
 */
#include "speech/spoken_words.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/game_folder.h"
#include "text/code_page.h"
#include "text/text_file.h"

namespace orlimond::speech {
namespace {

TEST(ParseWav, ReadsMonoSixteenBitPcmAndNothingElse) {
  const Pcm pcm{22050, {0, 1000, -1000, 32767, -32768}};
  const std::string wav = WavFile(pcm);
  const auto read = ParseWav(wav);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->sampleRate, 22050);
  EXPECT_EQ(read->samples, pcm.samples);

  std::string stereo = wav;
  // Byte 22 holds the channel count and byte 34 holds the bits per sample.
  stereo[22] = 2;
  std::string eightBit = wav;
  eightBit[34] = 8;
  std::string listChunkFirst = wav;
  // A LIST chunk of size 3 with one pad byte, placed before fmt. It is read only if the parser
  // skips unknown chunks and rounds odd sizes up to even.
  listChunkFirst.insert(12, std::string("LIST\x03\0\0\0abc\0", 12));
  const struct {
    const char* what;
    std::string bytes;
    bool read;
  } cases[] = {
      {"a chunk before the format, padded to an even size", listChunkFirst, true},
      {"stereo", stereo, false},
      {"8-bit", eightBit, false},
      {"cut short", wav.substr(0, wav.size() - 3), false},
      {"no RIFF", "RIFX" + wav.substr(4), false},
      {"empty", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWav(c.bytes).has_value(), c.read) << c.what;
}

class SpokenWords : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SpeechAvailable()) GTEST_SKIP() << "built without espeak-ng or its English voice";
  }
  testing::GameFolder folder_;
};

TEST_F(SpokenWords, AWordIsSpokenOnceAndKeptThen) {
  const auto cache = folder_.Path("spoken");
  const auto file = SpokenWordFile(cache, "Lighthouse");
  ASSERT_TRUE(file);
  // The word is lowercased for the file name.
  EXPECT_EQ(file->filename(), "lighthouse.wav");
  const auto pcm = ParseWav(text::ReadFileBytes(*file).value_or(""));
  ASSERT_TRUE(pcm);
  EXPECT_GT(pcm->samples.size(), static_cast<size_t>(pcm->sampleRate) / 4) << "a quarter of a second at least";

  // Asked again, the kept file answers, whatever it holds.
  ASSERT_TRUE(text::WriteFileAtomically(*file, "kept"));
  // The file now holds "kept" and is no longer a WAV file, yet a differently cased request returns
  // it unchanged, so nothing is synthesised again.
  EXPECT_EQ(SpokenWordFile(cache, "lighthouse"), file);
  EXPECT_EQ(text::ReadFileBytes(*file), "kept");

  EXPECT_EQ(SpokenWordFile(cache, text::FromUtf8("čaj"))->filename(), "čaj.wav");
  // Empty text, path separators, digits, a leading space and a leading dash are all refused.
  for (const char* notAWord : {"", "../up", "a/b", "lamp2", " lamp", "-rf"}) {
    EXPECT_FALSE(SpokenWordFile(cache, notAWord)) << notAWord;
  }
}

TEST_F(SpokenWords, TheCacheKeepsTheNewestFiles) {
  const auto cache = folder_.Path("spoken");
  std::filesystem::create_directories(cache);
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  for (size_t i = 0; i < kSpokenWordsKept; ++i) {
    const auto file = cache / ("word" + std::to_string(i) + ".wav");
    ASSERT_TRUE(text::WriteFileAtomically(file, "x"));
    // Times one second apart, all a day old, make word0 the oldest and leave no ties.
    std::filesystem::last_write_time(file, old + std::chrono::seconds(i));
  }
  // Writing lamp.wav into a full cache must push out exactly the oldest file.
  ASSERT_TRUE(SpokenWordFile(cache, "lamp"));
  size_t kept = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(cache)) ++kept;
  EXPECT_EQ(kept, kSpokenWordsKept);
  EXPECT_FALSE(std::filesystem::exists(cache / "word0.wav")) << "the oldest goes";
  EXPECT_TRUE(std::filesystem::exists(cache / "word1.wav"));
  EXPECT_TRUE(std::filesystem::exists(cache / "lamp.wav"));
}

}  // namespace
}  // namespace orlimond::speech
