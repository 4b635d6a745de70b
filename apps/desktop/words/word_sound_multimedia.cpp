#include <QSoundEffect>
#include <QUrl>

#include "words/word_sound.h"

namespace orlimond::desktop {
namespace {

// QSoundEffect loads and plays WAV files off the user-interface thread.
class MultimediaPlayer : public WordSoundPlayer {
 public:
  void Play(const std::filesystem::path& file) override {
    effect_.stop();
    effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    // A recording still loading starts once it is loaded.
    effect_.play();
  }

 private:
  QSoundEffect effect_;
};

}  // namespace

std::unique_ptr<WordSoundPlayer> NewWordSoundPlayer() { return std::make_unique<MultimediaPlayer>(); }

}  // namespace orlimond::desktop
