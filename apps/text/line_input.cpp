#include "line_input.h"

#include <editline/readline.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <iostream>

#include "play/typed_line.h"
#include "text/code_page.h"

namespace orlimond::apps {

LineInput::LineInput() : terminal_(::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
  if (!terminal_) return;
  // Line editing counts characters, not bytes, by the locale's character type.
  std::setlocale(LC_CTYPE, "");
  rl_readline_name = "orlimond";
  using_history();
}

LineInput::~LineInput() {
  if (terminal_) clear_history();
}

std::optional<std::string> LineInput::Read(const std::string& prompt, bool remember) {
  std::string line;
  notice_.clear();
  if (terminal_) {
    std::cout << std::flush;
    char* typed = ::readline(prompt.c_str());
    if (typed == nullptr) return std::nullopt;
    line = typed;
    std::free(typed);
    if (remember && line.find_first_not_of(' ') != std::string::npos) add_history(line.c_str());
  } else {
    std::cout << prompt << std::flush;
    size_t dropped = 0;
    if (!ReadBoundedLine(std::cin, line, play::kMaxTypedLength, dropped)) return std::nullopt;
    if (dropped > 0) notice_ = CutLineNotice(line.size());
  }
  if (line.size() > play::kMaxTypedLength) {
    line.resize(play::kMaxTypedLength);
    notice_ = CutLineNotice(line.size());
  }
  return text::FromUtf8(line);
}

}  // namespace orlimond::apps
