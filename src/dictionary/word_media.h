#pragma once
// Finding an entry's recording (the American one first) and fitting its picture.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orlimond::dictionary {

// The two parts of a sound field "name.wav|transcription".
struct SoundField {
  std::string recordedName;   // up to and including the first ".wav", or empty
  std::string transcription;  // after the first "|", or empty
};

SoundField SplitSoundField(std::string_view field);

// The first of base.am.wav, base.wav and base.br.wav in the sound bank, where base is `name`
// less ".wav", ".am" and ".br"; empty when none exists.
std::string ResolveWordSound(const std::filesystem::path& root, std::string_view name);

// The player's cache of the speech of words without a recording, under the working folder. It is
// the player's: an update of the game never removes it.
inline constexpr std::string_view kSpokenWordsFolder = "Orlimond/spoken";

// The file to play for a name ResolveWordSound gave.
std::optional<std::filesystem::path> WordSoundPath(const std::filesystem::path& root, std::string_view file);

// The picture file of an entry's picture name, or nothing ("", "-", "<none>" or no such file).
std::optional<std::filesystem::path> WordPicturePath(const std::filesystem::path& root, std::string_view pictureFile);

inline constexpr int kPictureSide = 137;
inline constexpr int kPictureTop = 8;

// Where a picture stands in the picture box and how large it is drawn.
struct PictureFit {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PictureFit&) const = default;
};

// Scales a picture of its natural size down into the 137-pixel square (by height, then by
// width, rounding down) and centres it. Nothing for an image without pixels.
std::optional<PictureFit> FitWordPicture(int width, int height);

}  // namespace orlimond::dictionary
