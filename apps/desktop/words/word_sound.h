#pragma once
// Plays the dictionary's recordings without holding up the window.

#include <filesystem>
#include <memory>

namespace orlimond::desktop {

class WordSoundPlayer {
 public:
  virtual ~WordSoundPlayer() = default;
  // Starts the recording and returns at once; one still playing stops first.
  virtual void Play(const std::filesystem::path& file) = 0;
};

// Qt Multimedia's player, or a silent one when the program is built without it.
std::unique_ptr<WordSoundPlayer> NewWordSoundPlayer();

}  // namespace orlimond::desktop
