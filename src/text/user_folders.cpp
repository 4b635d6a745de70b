/*
 * Finds XDG base folders from environment values, preferring an absolute variable over a
 * home-based fallback.
 */
#include "text/user_folders.h"

#include <cstdlib>

namespace orlimond::text {

std::filesystem::path XdgFolder(const char* value, const char* home, std::string_view fallback) {
  if (value != nullptr && std::filesystem::path(value).is_absolute()) return value;
  // An empty HOME gives an empty result, not a relative path.
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / fallback;
  return {};
}

std::filesystem::path ConfigFolder() { return XdgFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config"); }

}  // namespace orlimond::text
