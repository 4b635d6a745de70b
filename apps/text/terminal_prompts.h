#pragma once
// The terminal game's small windows: the slot question, the dictionary prompt, the help pages.
// Each goes back to the game on Enter alone or Ctrl-D.

#include <filesystem>
#include <string>

#include "saves/save_load.h"
#include "terminal_screen.h"

namespace orlimond::apps {

// A slot from 1 to 4 (the slots listed first); 0 when the player goes back to the game.
int AskSlot(TerminalScreen& screen, const saves::SaveLoadSlots& slots, const char* action);

// Looks up English words, or "cz" and a Czech word, until an empty line; the first entry of each
// lookup enters the review list with its sentence from `shownText` (code-page markup).
void RunDictionaryPrompt(TerminalScreen& screen, const std::filesystem::path& root, const std::string& shownText);

// Lists the game's help pages and shows the one the player picks.
void RunHelpPages(TerminalScreen& screen, const std::filesystem::path& root);

// The terminal game's how-to page, in English or Czech.
void ShowHowTo(const TerminalScreen& screen, bool czech);

}  // namespace orlimond::apps
