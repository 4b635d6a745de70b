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

  // As wide as the window is now (or as COLUMNS says when the output is no terminal); the
  // first line starts after a prompt whose answer was not echoed.
  Layout CurrentLayout() const;

  // Markup in the code page, wrapped; nothing when it holds nothing to read.
  void Print(std::string_view markup, bool removeCues = false, size_t indent = 0) const;
  // Markup in UTF-8, wrapped.
  void PrintUtf8Markup(std::string_view markup, size_t indent = 0) const;
  // Plain UTF-8 text, wrapped line by line.
  void PrintPlain(std::string_view utf8) const;
  // Plain UTF-8 text as one paragraph whose lines after the first start after `indent` spaces.
  void PrintParagraph(std::string_view utf8, size_t indent) const;
  // A title in bold and underlined.
  void PrintTitle(std::string_view utf8) const;
  // Ends the line under way; with none under way, leaves an empty line.
  void EndLine() const;

  // An answer to a prompt (code page); nothing when the input ended (Ctrl-D), after which the
  // line is ended.
  std::optional<std::string> Ask(const std::string& prompt, bool remember = false);

  // Standard input and output are both a terminal, where the player reads as the game goes.
  bool terminal() const { return input_.terminal(); }
  bool TypedAhead() const { return input_.TypedAhead(); }

 private:
  void Show(const std::string& text) const;

  bool styled_;
  size_t pipedWidth_;
  LineInput input_;
  // Columns of the current line taken by the last prompt: when the typed line is not echoed
  // (input from a pipe or a file), the next output goes on after the prompt.
  mutable size_t promptColumns_ = 0;
};

}  // namespace orlimond::apps
