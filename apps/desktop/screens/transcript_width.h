#pragma once
// Whether a transcript line fits its line box, measured in the fonts the boxes draw it in.
// The same replies are laid out again after every turn, so answers are remembered.

#include <string>
#include <string_view>
#include <unordered_map>

#include <QFontMetricsF>

#include "world/markup.h"

namespace orlimond::desktop {

class TranscriptWidth {
 public:
  // `width`: the pixels a line may take, from the start of its text.
  explicit TranscriptWidth(double width);

  // Text in the game's code page; Echo is a command line, any other style a reply line.
  bool Fits(std::string_view shownText, world::TextStyle style);
  double width() const { return width_; }

 private:
  double width_;
  QFontMetricsF reply_;
  QFontMetricsF command_;
  std::unordered_map<std::string, bool> replies_;
  std::unordered_map<std::string, bool> commands_;
};

}  // namespace orlimond::desktop
