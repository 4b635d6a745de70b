#pragma once
// The terminal game's own how-to page, the game's help pages, and the typed lines that ask for
// them (these never reach the game).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/help_page.h"

namespace orlimond::apps {

// The how-to page of the terminal game (UTF-8; plain lines, "- " items).
std::string_view HowToPlay(bool czech);

// The reminder shown at the start to a player who has played before.
std::string_view ShortReminder();

struct HelpPage {
  const char* title;
  const char* file;  // under Orlimond/data
};

// The game's help pages in the order of the about window.
const std::vector<HelpPage>& HelpPages();

// The page's text as the front end shows it, in UTF-8, or nothing when the file cannot be read.
std::optional<std::string> ReadHelpPage(const std::filesystem::path& root, const HelpPage& page, play::FrontEnd frontEnd);

enum class FrontRequest { None, HowTo, HowToCzech, HelpPages };

// What a typed line (code page) asks of the terminal game itself.
FrontRequest FrontRequestOf(std::string_view typed);

}  // namespace orlimond::apps
