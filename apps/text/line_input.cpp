/*
 * Reads one typed line at a time. It uses libedit when both standard input and output are
 * terminals and every needed symbol loads; otherwise it reads bounded plain lines from std::cin.
 * The constructor decides once, and a null editor_ means the plain path for the whole run. Read
 * clears notice_, cuts any line to play::kMaxTypedLength (setting notice_ when it does) and
 * converts it from UTF-8 to the code page.
 */
#include "line_input.h"

#include <editline/readline.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <iostream>

#include "play/typed_line.h"
#include "speech/shared_library.h"
#include "text/code_page.h"

namespace orlimond::apps {

// Opened at run time rather than linked: a game read from a pipe starts without loading the
// line editor and the terminal libraries behind it.
struct LineInput::Editor {
  speech::SharedLibrary library{"libedit.so.2"};
  decltype(&::readline) readLine = library.Find<decltype(::readline)>("readline");
  decltype(&::add_history) addHistory = library.Find<decltype(::add_history)>("add_history");
  decltype(&::using_history) usingHistory = library.Find<decltype(::using_history)>("using_history");
  decltype(&::clear_history) clearHistory = library.Find<decltype(::clear_history)>("clear_history");
  const char** readlineName = library.Find<const char*>("rl_readline_name");

  // Every symbol must be found, else the constructor drops the editor and even a terminal reads
  // plain lines.
  bool complete() const { return readLine && addHistory && usingHistory && clearHistory && readlineName; }
};

LineInput::LineInput() : terminal_(::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
  if (!terminal_) return;
  editor_ = std::make_unique<Editor>();
  if (!editor_->complete()) {
    editor_.reset();
    return;
  }
  // Line editing counts characters, not bytes, by the locale's character type.
  std::setlocale(LC_CTYPE, "");
  *editor_->readlineName = "orlimond";
  editor_->usingHistory();
}

LineInput::~LineInput() {
  if (editor_) editor_->clearHistory();
}

// With the editor this is always false.
bool LineInput::TypedAhead() const { return !editor_ && std::cin.rdbuf()->in_avail() > 0; }

std::optional<std::string> LineInput::Read(const std::string& prompt, bool remember) {
  std::string line;
  notice_.clear();
  if (editor_) {
    // Earlier output must reach the screen before readline draws its prompt.
    std::cout << std::flush;
    char* typed = editor_->readLine(prompt.c_str());
    if (typed == nullptr) return std::nullopt;
    line = typed;
    // readline's line is allocated with malloc and must be freed here; a null return above is the
    // end of input.
    std::free(typed);
    // Lines of spaces alone stay out of the history.
    if (remember && line.find_first_not_of(' ') != std::string::npos) editor_->addHistory(line.c_str());
  } else {
    std::cout << prompt << std::flush;
    size_t dropped = 0;
    if (!ReadBoundedLine(std::cin, line, play::kMaxTypedLength, dropped)) return std::nullopt;
    if (dropped > 0) notice_ = CutLineNotice(line.size());
  }
  // The editor's line has no bound of its own, so it is cut here as well.
  if (line.size() > play::kMaxTypedLength) {
    line.resize(play::kMaxTypedLength);
    notice_ = CutLineNotice(line.size());
  }
  return text::FromUtf8(line);
}

}  // namespace orlimond::apps
