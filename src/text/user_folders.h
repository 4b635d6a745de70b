#pragma once
// The per-user folders that the environment names (XDG base directories).

#include <filesystem>
#include <string_view>

namespace orlimond::text {

// The folder an XDG variable names: its value when that is an absolute path (a relative one
// is ignored, as the base directory rules ask), else `home` joined with `fallback` (for
// example ".config"); empty when neither gives a place. Null arguments are unset variables.
std::filesystem::path XdgFolder(const char* value, const char* home, std::string_view fallback);

// $XDG_CONFIG_HOME, or ~/.config, for the running program.
std::filesystem::path ConfigFolder();

}  // namespace orlimond::text
