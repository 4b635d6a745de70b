#include "terminal_screen.h"

#include <iostream>

#include "terminal_output.h"

namespace orlimond::apps {

TerminalScreen::TerminalScreen() : styled_(OutputStyled()), pipedWidth_(OutputWidth()) {}

Layout TerminalScreen::CurrentLayout() const { return {input_.terminal() ? OutputWidth() : pipedWidth_, styled_}; }

void TerminalScreen::Print(std::string_view markup, bool removeCues, size_t indent) const {
  const std::string text = WrapMarkup(markup, CurrentLayout(), removeCues, indent);
  if (text.find_first_not_of(" \n") != std::string::npos) std::cout << text << "\n";
}

void TerminalScreen::PrintPlain(std::string_view utf8) const { std::cout << WrapPlain(utf8, CurrentLayout()) << "\n"; }

void TerminalScreen::PrintTitle(std::string_view utf8) const {
  const Layout layout = CurrentLayout();
  std::cout << Underlined(Bold(ShownText(utf8), layout), layout) << "\n";
}

std::optional<std::string> TerminalScreen::Ask(const std::string& prompt, bool remember) {
  auto answer = input_.Read(prompt, remember);
  if (!answer && input_.terminal()) std::cout << "\n";
  return answer;
}

std::string Trimmed(std::string_view line) {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return std::string(line.substr(start, line.find_last_not_of(' ') - start + 1));
}

}  // namespace orlimond::apps
