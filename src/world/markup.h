#pragma once
// Game text with "!p" paragraph breaks, "!i" … "i!" highlights and "<" … ">" sound cues,
// broken into styled runs that a front end draws.

#include <string>
#include <string_view>
#include <vector>

namespace orlimond::world {

enum class TextStyle {
  Normal,        // Arial 13 pt bold #C9DDFE
  Highlight,     // Arial 13 pt bold #FFFFFF
  Echo,          // Arial 11 pt bold #808080, command lines of the transcript
  ParagraphEnd,  // a line feed drawn at 1 pt
};

struct StyledRun {
  TextStyle style;
  std::string text;

  bool operator==(const StyledRun&) const = default;
};

// Removes every "<" … ">" span, brackets included. A "<" without a ">" after it stays.
std::string RemoveSoundCues(std::string_view text);

// The runs of a piece of markup, paragraph by paragraph, each paragraph closed by a
// ParagraphEnd run. Runs with empty text are left out.
std::vector<StyledRun> RenderMarkup(std::string_view text, bool removeCues);

// The text without any marks, paragraphs joined by `paragraphSeparator`.
std::string PlainText(std::string_view text, bool removeCues, std::string_view paragraphSeparator = "\n");

}  // namespace orlimond::world
