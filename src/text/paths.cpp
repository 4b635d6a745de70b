#include "text/paths.h"

#include <system_error>

#include "text/letter_case.h"

namespace orlimond::text {
namespace {

std::filesystem::path MatchComponent(const std::filesystem::path& folder, std::string_view name) {
  std::filesystem::path exact = folder / std::string(name);
  std::error_code error;
  if (std::filesystem::exists(exact, error)) return exact;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (EqualsIgnoringCase(it->path().filename().string(), name)) return it->path();
  }
  return exact;
}

}  // namespace

std::filesystem::path ResolvePath(const std::filesystem::path& root, std::string_view relative) {
  // Mostly the path exists as written: one look settles it (never for a path from the top,
  // which the steps below keep under the root).
  if (!relative.starts_with('/')) {
    std::filesystem::path exact = root / relative;
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;
  }
  std::filesystem::path result = root;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    const std::string_view component = relative.substr(start, end - start);
    if (!component.empty()) result = MatchComponent(result, component);
    start = end + 1;
  }
  return result;
}

}  // namespace orlimond::text
