#include "screens/transcript_width.h"

#include "widgets/look.h"
#include "widgets/widgets.h"

namespace orlimond::desktop {
namespace {

// Enough for every line of twenty turns many times over; past it the answers start afresh.
constexpr size_t kRemembered = 4096;

}  // namespace

TranscriptWidth::TranscriptWidth(double width)
    : width_(width), reply_(ArialFont(MarkupLook{}.normalPoints, true)), command_(ArialFont(MarkupLook{}.echoPoints, true)) {}

bool TranscriptWidth::Fits(std::string_view shownText, world::TextStyle style) {
  const bool command = style == world::TextStyle::Echo;
  auto& remembered = command ? commands_ : replies_;
  const std::string key(shownText);
  if (const auto known = remembered.find(key); known != remembered.end()) return known->second;
  if (remembered.size() >= kRemembered) remembered.clear();
  const double advance = (command ? command_ : reply_).horizontalAdvance(FromGameText(shownText));
  return remembered.emplace(key, advance <= width_).first->second;
}

}  // namespace orlimond::desktop
