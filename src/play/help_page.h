#pragma once
// The game's help pages (Orlimond/data/*.dat) as one front end shows them. A line that starts
// with the mark of front ends ("[window]", "[terminal]", "[web]", or several: "[window,web]")
// belongs to those only and is shown without its mark; every other line belongs to all.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orlimond::play {

enum class FrontEnd { Window, Terminal, Web };

// The line's text without the mark of front ends at its start.
std::string_view WithoutFrontEndMark(std::string_view line);

// The lines of the page (code page, each ended by "\n") that belong to the front end.
std::string HelpPageFor(std::string_view page, FrontEnd frontEnd);

// The page file under Orlimond/data as HelpPageFor gives it, or nothing when it cannot be read.
std::optional<std::string> ReadHelpPage(const std::filesystem::path& root, std::string_view file, FrontEnd frontEnd);

}  // namespace orlimond::play
