#include "play/help_page.h"

#include <algorithm>
#include <array>
#include <optional>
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

unsigned Bit(FrontEnd frontEnd) { return 1u << static_cast<unsigned>(frontEnd); }

// The front ends the mark at the start of the line names, as bits, with the place where the
// text after it starts; nothing when the line has no mark. A bracket that holds anything but
// names of front ends is text.
std::optional<std::pair<unsigned, size_t>> ReadMark(std::string_view line) {
  if (line.empty() || line[0] != '[') return std::nullopt;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  unsigned owners = 0;
  std::string_view names = line.substr(1, close - 1);
  while (true) {
    const std::string_view name = names.substr(0, names.find(','));
    const auto mark = std::find_if(kMarks.begin(), kMarks.end(), [&](const auto& m) { return m.first == name; });
    if (mark == kMarks.end()) return std::nullopt;
    owners |= Bit(mark->second);
    if (name.size() == names.size()) break;
    names.remove_prefix(name.size() + 1);
  }
  const size_t text = close + 1 < line.size() && line[close + 1] == ' ' ? close + 2 : close + 1;
  return std::pair{owners, text};
}

}  // namespace

std::string_view WithoutFrontEndMark(std::string_view line) {
  const auto mark = ReadMark(line);
  return mark ? line.substr(mark->second) : line;
}

std::string HelpPageFor(std::string_view page, FrontEnd frontEnd) {
  std::string out;
  while (!page.empty()) {
    // Lines end in CR LF, LF or CR.
    const size_t end = std::min(page.find_first_of("\r\n"), page.size());
    const std::string_view line = page.substr(0, end);
    const auto mark = ReadMark(line);
    if (!mark || (mark->first & Bit(frontEnd)) != 0) {
      out += mark ? line.substr(mark->second) : line;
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
