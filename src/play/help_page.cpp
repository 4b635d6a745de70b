#include "play/help_page.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::play {
namespace {

constexpr std::array<std::pair<std::string_view, FrontEnd>, 3> kMarks{{
    {"window", FrontEnd::Window},
    {"terminal", FrontEnd::Terminal},
    {"web", FrontEnd::Web},
}};

// Whether the name is a front end's mark, and whether it is this one's.
bool ReadMark(std::string_view name, FrontEnd frontEnd, bool& known) {
  for (const auto& [mark, owner] : kMarks) {
    if (name == mark) {
      known = true;
      return owner == frontEnd;
    }
  }
  known = false;
  return false;
}

// The line for this front end: the line itself without a mark, its text after a mark that
// names this front end, nothing after one that does not. A bracket that holds anything but
// marks is text.
std::optional<std::string_view> LineFor(std::string_view line, FrontEnd frontEnd) {
  if (line.empty() || line[0] != '[') return line;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return line;
  bool mine = false;
  std::string_view names = line.substr(1, close - 1);
  while (true) {
    const size_t comma = names.find(',');
    bool known = false;
    mine = ReadMark(names.substr(0, comma), frontEnd, known) || mine;
    if (!known) return line;
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
  }
  if (!mine) return std::nullopt;
  std::string_view text = line.substr(close + 1);
  if (!text.empty() && text[0] == ' ') text.remove_prefix(1);
  return text;
}

}  // namespace

std::string HelpPageFor(std::string_view page, FrontEnd frontEnd) {
  std::string out;
  while (!page.empty()) {
    // Lines end in CR LF, LF or CR.
    const size_t end = std::min(page.find_first_of("\r\n"), page.size());
    if (const auto shown = LineFor(page.substr(0, end), frontEnd)) {
      out += *shown;
      out += '\n';
    }
    const size_t next = page.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    page.remove_prefix(std::min(next, page.size()));
  }
  return out;
}

std::optional<std::string> ReadHelpPage(const std::filesystem::path& root, std::string_view file, FrontEnd frontEnd) {
  const auto bytes = text::ReadFileBytes(text::ResolvePath(root, "Orlimond/data/" + std::string(file)));
  if (!bytes) return std::nullopt;
  return HelpPageFor(*bytes, frontEnd);
}

}  // namespace orlimond::play
