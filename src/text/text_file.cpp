#include "text/text_file.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace orlimond::text {

std::vector<std::string> SplitLines(std::string_view content) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t pos = 0; pos < content.size(); ++pos) {
    if (content[pos] != '\r') continue;
    lines.emplace_back(content.substr(start, pos - start));
    if (pos + 1 < content.size() && content[pos + 1] == '\n') ++pos;
    start = pos + 1;
  }
  if (start < content.size()) lines.emplace_back(content.substr(start));
  return lines;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!error) content.reserve(static_cast<size_t>(size));
  char buffer[16384];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) content.append(buffer, static_cast<size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return content;
}

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
  auto content = ReadFileBytes(path);
  if (!content) return std::nullopt;
  return SplitLines(*content);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path temporary = path;
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace orlimond::text
