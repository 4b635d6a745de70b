#pragma once
// Typed lines: from a terminal with line editing and history (libedit), from a pipe or file as
// plain lines with nothing in between.

#include <memory>
#include <optional>
#include <string>

#include "bounded_line.h"

namespace orlimond::apps {

class LineInput {
 public:
  LineInput();
  ~LineInput();
  LineInput(const LineInput&) = delete;
  LineInput& operator=(const LineInput&) = delete;

  // Shows the prompt and reads one line, converted to the code page; nothing at the end of the
  // input (Ctrl-D on an empty line). Lines read with `remember` go into the history.
  std::optional<std::string> Read(const std::string& prompt, bool remember = false);

  bool terminal() const { return terminal_; }
  // Whether more input is waiting to be read: lines typed ahead into a pipe or a file. Needs
  // standard input unsynced from C's (std::ios::sync_with_stdio(false)) to see its buffer.
  bool TypedAhead() const;
  // Why the line last read was cut (UTF-8), or nothing when it was read whole.
  const std::string& notice() const { return notice_; }

 private:
  struct Editor;  // libedit, opened for a terminal only

  bool terminal_;
  std::unique_ptr<Editor> editor_;  // none for a pipe, or when libedit cannot be opened
  std::string notice_;
};

}  // namespace orlimond::apps
