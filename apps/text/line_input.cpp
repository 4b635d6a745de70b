#include "line_input.h"

#include <editline/readline.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <iostream>

#include "play/typed_line.h"
#include "text/code_page.h"

namespace orlimond::apps {

bool ReadBoundedLine(std::istream& in, std::string& line, size_t limit, size_t& dropped) {
  line.clear();
  dropped = 0;
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (int c = buffer->sbumpc();; c = buffer->sbumpc()) {
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() < limit) {
      line.push_back(static_cast<char>(c));
    } else {
      ++dropped;
    }
  }
  if (!line.empty() && line.back() == '\r' && dropped == 0) line.pop_back();
  // A cut never leaves half a UTF-8 character.
  if (dropped > 0) {
    size_t end = line.size();
    while (end > 0 && (static_cast<unsigned char>(line[end - 1]) & 0xC0) == 0x80) --end;
    if (end > 0 && static_cast<unsigned char>(line[end - 1]) >= 0xC0) line.resize(end - 1);
  }
  return any;
}

std::string CutLineNotice(size_t kept) {
  return "(That line was too long: only its first " + std::to_string(kept) + " characters were read.)";
}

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
    if (dropped > 0) std::cout << "\n" << CutLineNotice(line.size()) << "\n";
  }
  if (line.size() > play::kMaxTypedLength) {
    line.resize(play::kMaxTypedLength);
    std::cout << CutLineNotice(line.size()) << "\n";
  }
  return text::FromUtf8(line);
}

}  // namespace orlimond::apps
