/*
 * Works out how wide output lines may be and whether escape styles may be used. The width comes
 * from the terminal's window size, then from a COLUMNS value of 20 to 1000, then from the default.
 */
#include "terminal_output.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace orlimond::apps {
namespace {

constexpr size_t kNarrowest = 20;
constexpr size_t kWidest = 1000;

size_t WidthFromEnvironment() {
  const char* columns = std::getenv("COLUMNS");
  if (columns == nullptr || *columns == '\0') return kDefaultWidth;
  char* end = nullptr;
  const long value = std::strtol(columns, &end, 10);
  // Text after the digits, as in "80x", or a value outside 20 to 1000 gives the default width.
  if (*end != '\0' || value < static_cast<long>(kNarrowest) || value > static_cast<long>(kWidest)) return kDefaultWidth;
  return static_cast<size_t>(value);
}

}  // namespace

size_t OutputWidth() {
  winsize size{};
  if (::isatty(STDOUT_FILENO) && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    // A 12-column window still yields 20 columns.
    return std::max<size_t>(size.ws_col, kNarrowest);
  }
  return WidthFromEnvironment();
}

bool OutputStyled() {
  const char* term = std::getenv("TERM");
  return ::isatty(STDOUT_FILENO) && !(term != nullptr && std::strcmp(term, "dumb") == 0);
}

}  // namespace orlimond::apps
