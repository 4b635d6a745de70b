/*
 * Tests for word media: splitting a dictionary sound field, finding a word's recording in the
 * sound bank, and finding and fitting its picture from the picture bank.
 */
#include <gtest/gtest.h>

#include "data_folder.h"
#include "dictionary/word_media.h"

namespace orlimond::dictionary {
namespace {

// The name runs through the first ".wav", with case ignored, and the transcription is everything
// after the first "|", further bars included.
TEST(SplitSoundField, NameUpToTheFirstWavAndTranscriptionAfterTheFirstBar) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"house.br.wav|haus", "house.br.wav", "haus"},
      {"|haus", "", "haus"},
      {"House.WAV", "House.WAV", ""},
      {"a.wav.wav|x|y", "a.wav", "x|y"},
      {"", "", ""},
  };
  for (const auto& [field, name, transcription] : cases) {
    const SoundField parts = SplitSoundField(field);
    EXPECT_EQ(parts.recordedName, name) << field;
    EXPECT_EQ(parts.transcription, transcription) << field;
  }
}

// The word's base is found by dropping any ".am", ".br" and ".wav" endings. Then ".am.wav", ".wav"
// and ".br.wav" are tried in that order, with case ignored on disk. The base keeps the given case
// and the ending is written in lower case. An empty base or a path outside the bank gives "".
TEST(ResolveWordSound, PrefersAmericanThenPlainThenBritishIgnoringLetterCase) {
  DataFolder data;
  for (std::string file : {"house.am.wav", "house.wav", "house.br.wav", "cat.wav", "cat.br.wav", "dog.br.wav"}) {
    data.WriteBytes("Dictionary/SndBank/" + file, "RIFF");
  }
  data.WriteBytes("Dictionary/SndBank/Mixed.Am.Wav", "RIFF");
  const std::pair<std::string, std::string> cases[] = {
      {"house", "house.am.wav"},   {"House.WAV", "House.am.wav"}, {"house.br.wav", "house.am.wav"},
      {"cat.am.wav", "cat.wav"},   {"dog", "dog.br.wav"},         {"dog.br.wav", "dog.br.wav"},
      {"mixed", "mixed.am.wav"},   {"bird", ""},                  {"", ""},
      {".wav", ""},                {"../house", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(ResolveWordSound(data.root(), name), expected) << name;
  // The name given back finds the file to play, whatever its spelling on disk.
  EXPECT_EQ(WordSoundPath(data.root(), "mixed.am.wav"), data.root() / "Dictionary/SndBank/Mixed.Am.Wav");
}

TEST(WordPicturePath, NamesAFileDirectlyInThePictureBank) {
  DataFolder data;
  data.WriteBytes("Dictionary/PicBank/cat.png", "png");
  data.WriteBytes("Dictionary/PicBank/sub/dog.png", "png");
  EXPECT_EQ(WordPicturePath(data.root(), "CAT.png"), data.root() / "Dictionary/PicBank/cat.png");
  for (std::string name : {"", "-", "<none>", "<NONE>", "dog.png", "sub/dog.png", "sub", ".."}) {
    EXPECT_EQ(WordPicturePath(data.root(), name), std::nullopt) << name;
  }
}

// The height is capped at 137 first, then the width, each scaling the other side down. Read as
// left, top, width and height, 300x200 becomes 205x137 and then 137x91, centred as left 0 and top
// (137-91)/2 + 8 = 31. A zero width gives no fit.
TEST(FitWordPicture, ScalesByHeightThenByWidthAndCentresInTheSquare) {
  const std::tuple<int, int, PictureFit> cases[] = {
      {274, 137, {0, 42, 137, 68}},
      {100, 100, {18, 26, 100, 100}},
      {300, 200, {0, 31, 137, 91}},
      {137, 137, {0, 8, 137, 137}},
      {50, 400, {60, 8, 17, 137}},
      {2000, 1, {0, 76, 137, 1}},  // never thinner than one pixel
  };
  for (const auto& [width, height, fit] : cases) EXPECT_EQ(FitWordPicture(width, height), fit) << width << "x" << height;
  EXPECT_EQ(FitWordPicture(0, 10), std::nullopt);
}

}  // namespace
}  // namespace orlimond::dictionary
