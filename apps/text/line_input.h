#pragma once
// Typed lines: from a terminal with line editing and history (libedit), from a pipe or file as
// plain lines with nothing in between.

#include <istream>
#include <optional>
#include <string>

namespace orlimond::apps {

// Reads one line of `in` without its line end (LF, or CR LF) into `line`, keeping at most
// `limit` bytes: the rest of a longer line is read and dropped, so no input grows memory
// without a bound. Returns how many bytes were dropped; false at the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line, size_t limit, size_t& dropped);

// What the player is told when a line was cut.
std::string CutLineNotice(size_t kept);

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

 private:
  bool terminal_;
};

}  // namespace orlimond::apps
