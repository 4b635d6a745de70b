#include "words/word_sound.h"

namespace orlimond::desktop {
namespace {

// Built without Qt Multimedia: the icons still show which words have recordings.
class SilentPlayer : public WordSoundPlayer {
 public:
  void Play(const std::filesystem::path&) override {}
};

}  // namespace

std::unique_ptr<WordSoundPlayer> NewWordSoundPlayer() { return std::make_unique<SilentPlayer>(); }

}  // namespace orlimond::desktop
