#pragma once
// The terminal as the game's prompts use it: wrapped output at the current width, and typed
// answers.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "line_input.h"
#include "wrapped_text.h"

namespace orlimond::apps {

class TerminalScreen {
 public:
  TerminalScreen();

  // As wide as the window is now (or as COLUMNS says when the output is no terminal).
  Layout CurrentLayout() const;

  // Markup in the code page, wrapped; nothing when it holds nothing to read.
  void Print(std::string_view markup, bool removeCues = false, size_t indent = 0) const;
  // Plain UTF-8 text, wrapped line by line.
  void PrintPlain(std::string_view utf8) const;
  // A title in bold and underlined.
  void PrintTitle(std::string_view utf8) const;

  // An answer to a prompt (code page); nothing when the input ended (Ctrl-D), after which the
  // line is ended.
  std::optional<std::string> Ask(const std::string& prompt, bool remember = false);

 private:
  bool styled_;
  size_t pipedWidth_;
  LineInput input_;
};

// The line without spaces at either end.
std::string Trimmed(std::string_view line);

}  // namespace orlimond::apps
