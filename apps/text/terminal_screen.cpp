/*
 * Prints wrapped game text to standard output and reads answers through LineInput, keeping the
 * layout in step with both. Every print ends its line and resets promptColumns_. Ask sets
 * promptColumns_ to the prompt's width when the input is not a terminal, so the first line of the
 * next output continues after the prompt that was not echoed.
 */
#include "terminal_screen.h"

#include <iostream>

#include "terminal_output.h"

namespace orlimond::apps {

// The width is read once for output that is not a terminal; a terminal is measured afresh in
// CurrentLayout.
TerminalScreen::TerminalScreen() : styled_(OutputStyled()), pipedWidth_(OutputWidth()) {}

Layout TerminalScreen::CurrentLayout() const {
  return {input_.terminal() ? OutputWidth() : pipedWidth_, styled_, promptColumns_};
}

void TerminalScreen::Print(std::string_view markup, bool removeCues, size_t indent) const {
  const std::string text = WrapMarkup(markup, CurrentLayout(), removeCues, indent);
  // Markup that wraps to only spaces and line ends prints nothing, not even a line end.
  if (text.find_first_not_of(" \n") != std::string::npos) Show(text);
}

void TerminalScreen::PrintUtf8Markup(std::string_view markup, size_t indent) const {
  Show(WrapUtf8Markup(markup, CurrentLayout(), false, indent));
}

void TerminalScreen::PrintPlain(std::string_view utf8) const { Show(WrapPlain(utf8, CurrentLayout())); }

void TerminalScreen::PrintParagraph(std::string_view utf8, size_t indent) const {
  Show(WrapParagraph(utf8, CurrentLayout(), indent));
}

void TerminalScreen::PrintTitle(std::string_view utf8) const {
  const Layout layout = CurrentLayout();
  const std::string title = ShownText(utf8);
  // A title longer than the rest of the prompt's line starts a new line; with startColumn 10 and
  // width 78, a 70-column title gets a line end first.
  const bool fits = layout.startColumn == 0 || layout.startColumn + Columns(title) <= layout.width;
  Show((fits ? "" : "\n") + Underlined(Bold(title, layout), layout));
}

void TerminalScreen::EndLine() const {
  std::cout << "\n";
  promptColumns_ = 0;
}

void TerminalScreen::Show(const std::string& text) const {
  std::cout << text << "\n";
  promptColumns_ = 0;
}

std::optional<std::string> TerminalScreen::Ask(const std::string& prompt, bool remember) {
  auto answer = input_.Read(prompt, remember);
  // At a terminal, Ctrl-D leaves the cursor on the prompt line.
  if (!answer && input_.terminal()) std::cout << "\n";
  promptColumns_ = input_.terminal() ? 0 : Columns(prompt);
  if (!input_.notice().empty()) PrintPlain(input_.notice());
  return answer;
}


}  // namespace orlimond::apps
