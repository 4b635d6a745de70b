/*
 * Runs the small prompts the terminal game opens between turns. Each lists its choices, then loops
 * on TerminalScreen::Ask until it gets a valid answer, an empty line or the end of input, asking
 * again after anything else. Dictionary lookups print entries from the lookup's history and record
 * the first one for review.
 */
#include "terminal_prompts.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "dictionary/lookup.h"
#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "help_pages.h"
#include "review/looked_up.h"
#include "saves/save_file.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimmed.h"

namespace orlimond::apps {
namespace {

// A number from 1 to `last`, or 0.
int ChosenNumber(const std::string& typed, int last) {
  // Only a single digit is accepted, so with last 4, "3" gives 3, while "5", "03" and "10" give 0.
  if (typed.size() != 1 || typed[0] < '1' || typed[0] > '0' + last) return 0;
  return typed[0] - '0';
}

// "house [haʊs] n. dům" and the definition below. Czech entries carry no transcription.
void ShowEntry(const TerminalScreen& screen, const dictionary::DictionaryEntry& entry, bool czech) {
  std::string sounds;
  if (!czech) {
    // For English entries, the sound field's transcription becomes glyphs, and each glyph's symbol
    // is appended; an empty result leaves out the brackets.
    const auto glyphs = dictionary::ConvertTranscription(dictionary::SplitSoundField(entry.soundField).transcription);
    for (char glyph : glyphs) sounds += dictionary::GlyphFor(glyph).symbol;
  }
  // IPA symbols lie outside the code page, so the entry is put together in UTF-8.
  std::string markup = "!i" + text::ToUtf8(entry.headword) + "i!";
  if (!sounds.empty()) markup += " [" + sounds + "]";
  if (!entry.grammarNote.empty()) markup += " " + text::ToUtf8(entry.grammarNote);
  markup += " " + text::ToUtf8(entry.translation);
  if (!entry.definition.empty()) markup += "!p" + text::ToUtf8(entry.definition);
  // Continuation lines of each paragraph start 4 columns in; the headword line and the
  // definition's first line start at the margin.
  screen.PrintUtf8Markup(markup, 4);
}

}  // namespace

int AskSlot(TerminalScreen& screen, const saves::SaveLoadSlots& slots, const char* action) {
  for (int slot = 1; slot <= saves::kSlotCount; ++slot) {
    screen.PrintParagraph("  " + std::to_string(slot) + ": " + text::ToUtf8(slots.label(slot)), 5);
  }
  const std::string prompt = std::string(action) + " which slot? (1-4, Enter to go back) ";
  while (true) {
    const auto answer = screen.Ask(prompt);
    // End of input and an empty line both give 0, which tells the caller to leave the game as it
    // was.
    if (!answer) return 0;
    const std::string typed(text::Trimmed(*answer));
    if (typed.empty()) return 0;
    if (const int slot = ChosenNumber(typed, saves::kSlotCount); slot > 0) return slot;
    screen.Print("There is no slot \"" + typed + "\". Type a number from 1 to 4, or press Enter to go back to the game.");
  }
}

void RunDictionaryPrompt(TerminalScreen& screen, const std::filesystem::path& root, const std::string& shownText) {
  dictionary::DictionaryLookup lookup(root);
  screen.Print("Dictionary: type an English word, or CZ and a Czech word. Enter alone goes back to the game.");
  while (true) {
    const auto line = screen.Ask("dictionary> ", true);
    if (!line) return;
    const std::string typed(text::Trimmed(*line));
    if (typed.empty()) return;
    // The prefix test includes the space, so "cz" alone or "czech" is looked up as English.
    const bool czech = text::StartsWithIgnoringCase(typed, "cz ");
    const int found = czech ? lookup.LookUpCzech(std::string(text::Trimmed(std::string_view(typed).substr(3))))
                            : lookup.LookUpEnglish(dictionary::NormaliseEnglishText(typed));
    if (found <= 0) {
      screen.Print(std::string("No match found (") + dictionary::kNoMatchTranslation + ").");
      continue;
    }
    // Both lookups leave their records at positions 1 to 9 of the newest page.
    const auto& entries = lookup.history().entries;
    // At most kPositionsPerPage entries are shown even when more were found, read from index 1
    // onward.
    for (int position = 1; position <= std::min(found, dictionary::LookupHistory::kPositionsPerPage); ++position) {
      ShowEntry(screen, entries[static_cast<size_t>(position)], czech);
    }
    const std::string word = czech ? std::string(text::Trimmed(std::string_view(typed).substr(3))) : typed;
    // Only the first match goes into the review list; a non-empty return is a problem to print,
    // and the prompt stays open.
    const std::string problem = review::RecordLookedUp(root, entries[1], czech, word, shownText);
    if (!problem.empty()) screen.PrintPlain(ShownText(text::ToUtf8(problem)));
  }
}

void RunHelpPages(TerminalScreen& screen, const std::filesystem::path& root) {
  const auto& pages = HelpPages();
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) screen.PrintParagraph("  " + std::to_string(i + 1) + ": " + pages[static_cast<size_t>(i)].title, 5);
  const std::string prompt = "Which page? (1-" + std::to_string(count) + ", Enter to go back) ";
  while (true) {
    const auto answer = screen.Ask(prompt);
    if (!answer) return;
    const std::string typed(text::Trimmed(*answer));
    if (typed.empty()) return;
    if (const int page = ChosenNumber(typed, count); page > 0) {
      // Pages are numbered from 1 on screen but from 0 in the list; the prompt ends after one
      // page, even when it could not be read.
      const auto content = ReadHelpPage(root, pages[static_cast<size_t>(page - 1)], play::FrontEnd::Terminal);
      screen.PrintPlain(content ? *content : "The page could not be read.");
      return;
    }
    screen.Print("There is no page \"" + typed + "\". Type a number from 1 to " + std::to_string(count) +
                 ", or press Enter to go back to the game.");
  }
}

void ShowHowTo(const TerminalScreen& screen, bool czech) {
  const std::string_view page = HowToPlay(czech);
  // The first line of the how-to text is the title, and everything after its line end is printed
  // as plain text.
  const size_t titleEnd = page.find('\n');
  screen.PrintTitle(page.substr(0, titleEnd));
  screen.PrintPlain(page.substr(titleEnd + 1));
}

}  // namespace orlimond::apps
