#pragma once
// Game text laid out for a terminal: lines no wider than the terminal, broken only between
// words, highlights in bold when the output is styled.

#include <cstddef>
#include <string>
#include <string_view>

namespace orlimond::apps {

struct Layout {
  size_t width = 78;    // columns of a line
  bool styled = false;  // bold and underline by escape codes
  // Columns of the first line already taken by text before it: a prompt whose answer the
  // terminal did not echo, so that the output goes on after it on the same line.
  size_t startColumn = 0;
};

// Markup ("!p", "!i" … "i!", sound cues) as UTF-8 lines of at most layout.width columns (a word
// longer than a line stands alone on its line). `indent` starts every line after the first of
// a paragraph. No line ends in a space; the text ends without a line end.
std::string WrapMarkup(std::string_view markup, const Layout& layout, bool removeCues = false, size_t indent = 0);

// The same for markup in UTF-8.
std::string WrapUtf8Markup(std::string_view markup, const Layout& layout, bool removeCues = false, size_t indent = 0);

// Plain UTF-8 text laid out line by line: each line of the text wraps on its own; a line that
// starts with "- " or spaces continues under its own text.
std::string WrapPlain(std::string_view utf8, const Layout& layout);

// Plain UTF-8 text as one paragraph: its leading spaces start the first line, and every line
// after it starts after `indent` spaces.
std::string WrapParagraph(std::string_view utf8, const Layout& layout, size_t indent);

// Columns a UTF-8 text takes: one per character, none for combining marks.
size_t Columns(std::string_view utf8);

// The text as a terminal shows it and never obeys it: tabs and line ends become spaces, and
// every other control character (Esc, NUL, C1 controls) and every byte that is no UTF-8
// becomes the replacement character U+FFFD. The wrapping functions here apply it.
std::string ShownText(std::string_view utf8);

// Text between the escape codes of bold or underline (nothing added when not styled); the
// text is shown as given, so it must be ShownText already.
std::string Bold(std::string_view utf8, const Layout& layout);
std::string Underlined(std::string_view utf8, const Layout& layout);

}  // namespace orlimond::apps
