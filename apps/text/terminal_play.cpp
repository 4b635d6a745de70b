#include "terminal_play.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "dictionary/lookup.h"
#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "engine/game.h"
#include "engine/tagged_line.h"
#include "help_pages.h"
#include "json_state.h"
#include "line_input.h"
#include "place_list.h"
#include "room_watch.h"
#include "shell/save_file.h"
#include "shell/screen_texts.h"
#include "terminal_output.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text_host.h"
#include "wrapped_text.h"

namespace orlimond::apps {
namespace {

using engine::Game;
using engine::Window;

constexpr const char* kLogFile = "Orlimond/data/log.txt";

// One line of standard input without its line end, converted to the code page (--json mode).
bool ReadPlainLine(std::string& line) {
  if (!std::getline(std::cin, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  line = text::FromUtf8(line);
  return true;
}

std::string Trimmed(const std::string& line) {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  return line.substr(start, line.find_last_not_of(' ') - start + 1);
}

class TerminalGame {
 public:
  explicit TerminalGame(PlayOptions options)
      : options_(std::move(options)), styled_(!options_.json && OutputStyled()), pipedWidth_(OutputWidth()) {}

  int Run() {
    const bool playedBefore = std::filesystem::exists(text::ResolvePath(options_.root, kLogFile));
    if (!LoadGame()) return 1;
    if (options_.json) return RunJson();
    return RunInteractive(playedBefore);
  }

 private:
  bool LoadGame() {
    flags_.lblOpWin = shell::kGameEnvironment;
    auto loaded = Game::Load(options_.root, flags_, host_);
    if (!loaded.game) {
      std::cerr << "orlimond-text: " << text::ToUtf8(loaded.error.Message()) << "\n";
      return false;
    }
    if (loaded.saveError) std::cerr << "orlimond-text: " << text::ToUtf8(loaded.saveError->Message()) << "\n";
    game_ = std::move(loaded.game);
    return true;
  }

  int RunJson() {
    std::cout << StateJson(game_->state(), host_.windows, host_.victory) << std::endl;
    std::string line;
    while (!host_.victory && ReadPlainLine(line)) {
      host_.Clear();
      game_->RunTurn(line);
      std::cout << StateJson(game_->state(), host_.windows, host_.victory) << std::endl;
    }
    return 0;
  }

  // The lines of the terminal: as wide as the window is now (or as COLUMNS says).
  Layout CurrentLayout() const { return {input_.terminal() ? OutputWidth() : pipedWidth_, styled_}; }

  void Print(const std::string& markup, bool removeCues = false, size_t indent = 0) {
    const std::string text = WrapMarkup(markup, CurrentLayout(), removeCues, indent);
    if (text.find_first_not_of(" \n") != std::string::npos) std::cout << text << "\n";
  }

  int RunInteractive(bool playedBefore) {
    Print(shell::kStoryText);
    std::cout << "\n";
    if (playedBefore) {
      Print(text::FromUtf8(ShortReminder()));
    } else {
      ShowHowTo(false);
    }
    ShowDescription();
    while (true) {
      const auto line = input_.Read("> ", true);
      if (!line) {
        if (ConfirmQuit()) break;
        continue;
      }
      if (ShowFrontPage(*line)) continue;
      if (!RunTurn(*line)) return 0;
    }
    return 0;
  }

  // One typed line through the game; false when the game is over.
  bool RunTurn(const std::string& line) {
    TakeSnapshot(game_->state(), before_);
    const int turnsBefore = game_->state().turns;
    const std::string lastReply = game_->state().history[0].reply;
    host_.Clear();
    game_->RunTurn(line);
    ShowReplies(turnsBefore, lastReply);
    if (host_.victory) {
      ShowVictory();
      return false;
    }
    roomShown_ = false;
    for (Window window : host_.windows) {
      if (!OpenWindow(window)) return false;
    }
    if (roomShown_) return true;
    TakeSnapshot(game_->state(), after_);
    if (AsksForTheRoom(line, turnsBefore) || RoomChangedVisibly(before_, after_)) ShowDescription();
    return true;
  }

  // Enter alone, or a sentence of the line that the game took as looking around ("l", "LOOK!").
  bool AsksForTheRoom(const std::string& line, int turnsBefore) const {
    if (Trimmed(line).empty()) return true;
    const auto& state = game_->state();
    const int fresh = std::min(state.turns - turnsBefore, engine::kHistorySize);
    for (int i = 0; i < fresh; ++i) {
      const std::string command = text::ToLower(state.history[static_cast<size_t>(i)].command);
      if (command == "l" || command == "look" || command == "look around") return true;
    }
    return false;
  }

  // Pages of the terminal game itself; true when the line asked for one.
  bool ShowFrontPage(const std::string& line) {
    switch (FrontRequestOf(line)) {
      case FrontRequest::HowTo: ShowHowTo(false); return true;
      case FrontRequest::HowToCzech: ShowHowTo(true); return true;
      case FrontRequest::HelpPages: ShowHelpPages(); return true;
      case FrontRequest::None: return false;
    }
    return false;
  }

  // The page's first line is its title.
  void ShowHowTo(bool czech) {
    const std::string_view page = HowToPlay(czech);
    const size_t titleEnd = page.find('\n');
    const Layout layout = CurrentLayout();
    std::cout << Underlined(Bold(page.substr(0, titleEnd), layout), layout) << "\n"
              << WrapPlain(page.substr(titleEnd + 1), layout) << "\n";
  }

  void ShowDescription() {
    const auto& state = game_->state();
    const std::string name = text::ToUtf8(engine::TagValue(state.RoomLine(state.currentRoom), "nme:"));
    std::cout << "\n" << Underlined(Bold(name, CurrentLayout()), CurrentLayout()) << "\n";
    Print(state.view.text, true);
    std::cout << "\n";
    roomShown_ = true;
  }

  void ShowReplies(int turnsBefore, const std::string& lastReply) {
    const auto& history = game_->state().history;
    const int fresh = std::min(game_->state().turns - turnsBefore, engine::kHistorySize);
    for (int i = fresh - 1; i >= 0; --i) Print(history[static_cast<size_t>(i)].reply);
    if (fresh <= 0 && history[0].reply != lastReply && !history[0].command.empty()) {
      const std::string& now = history[0].reply;
      Print(now.compare(0, lastReply.size(), lastReply) == 0 ? now.substr(lastReply.size()) : now);
    }
  }

  // Returns false when the player leaves the game.
  bool OpenWindow(Window window) {
    switch (window) {
      case Window::Quit: return !ConfirmQuit();
      case Window::Save: Save(); return true;
      case Window::Load: Load(); return true;
      case Window::Map: Print(PlaceList(game_->state()), false, 4); return true;
      case Window::Dictionary: Dictionary(); return true;
      default: return true;
    }
  }

  // An answer to a prompt; nothing when the input ended (Ctrl-D), after which the line is ended.
  std::optional<std::string> Ask(const std::string& prompt, bool remember = false) {
    auto answer = input_.Read(prompt, remember);
    if (!answer && input_.terminal()) std::cout << "\n";
    return answer;
  }

  // The quit question; Ctrl-D again (or the end of the input) leaves as "yes" does.
  bool ConfirmQuit() {
    const auto answer = Ask("Do you really want to quit the game? (yes/no) ");
    if (!answer) return true;
    const std::string typed = text::ToLower(Trimmed(*answer));
    return !typed.empty() && typed[0] == 'y';
  }

  // A slot from 1 to 4; 0 when the player goes back to the game (Enter alone or Ctrl-D).
  int AskSlot(const char* action) {
    for (int slot = 1; slot <= shell::kSlotCount; ++slot) {
      std::cout << "  " << slot << ": "
                << text::ToUtf8(shell::ReadSlotLabel(options_.root, shell::SlotFileName(slot))) << "\n";
    }
    const std::string prompt = std::string(action) + " which slot? (1-4, Enter to go back) ";
    while (true) {
      const auto answer = Ask(prompt);
      if (!answer) return 0;
      const std::string typed = Trimmed(*answer);
      if (typed.empty()) return 0;
      if (typed.size() == 1 && typed[0] >= '1' && typed[0] <= '0' + shell::kSlotCount) return typed[0] - '0';
      Print("There is no slot \"" + typed + "\". Type a number from 1 to 4, or press Enter to go back to the game.");
    }
  }

  void Save() {
    const int slot = AskSlot("Save into");
    if (slot == 0) return;
    const bool saved = shell::CopySaveFile(options_.root, shell::kQuickSaveFile, shell::SlotFileName(slot));
    std::cout << (saved ? "The game is saved.\n" : "The game could not be saved.\n");
  }

  void Load() {
    const int slot = AskSlot("Load");
    if (slot == 0) return;
    if (shell::ReadSlotLabel(options_.root, shell::SlotFileName(slot)) == shell::kEmptySlot) {
      std::cout << "That slot is empty.\n";
      return;
    }
    if (!shell::CopySaveFile(options_.root, shell::SlotFileName(slot), shell::kQuickSaveFile)) {
      std::cout << "That saved game could not be read.\n";
      return;
    }
    flags_.lblHidden = shell::kHiddenLoading;
    game_.reset();
    if (!LoadGame()) std::exit(1);
    std::cout << "The game is loaded.\n";
    host_.Clear();
    game_->RunTurn("refresh");
    ShowDescription();
  }

  // The dictionary in text form: English words, or "cz" and a Czech word.
  void Dictionary() {
    dictionary::DictionaryLookup lookup(options_.root);
    Print("Dictionary: type an English word, or CZ and a Czech word. Enter alone goes back to the game.");
    while (true) {
      const auto line = Ask("dictionary> ", true);
      if (!line || Trimmed(*line).empty()) return;
      const std::string typed = Trimmed(*line);
      const bool czech = text::StartsWithIgnoringCase(typed, "cz ");
      const int found = czech ? lookup.LookUpCzech(Trimmed(typed.substr(3)))
                              : lookup.LookUpEnglish(dictionary::NormaliseEnglishText(typed));
      if (found <= 0) {
        Print(std::string("No match found (") + dictionary::kNoMatchTranslation + ").");
        continue;
      }
      // Both lookups leave their records at positions 1 to 9 of the newest page.
      const auto& entries = lookup.history().entries;
      for (int position = 1; position <= std::min(found, dictionary::LookupHistory::kPositionsPerPage); ++position) {
        ShowEntry(entries[static_cast<size_t>(position)], czech);
      }
    }
  }

  // "house [haʊs]  n. dům" and the definition below.
  void ShowEntry(const dictionary::DictionaryEntry& entry, bool czech) {
    std::string sounds;
    if (!czech) {
      const auto glyphs = dictionary::ConvertTranscription(dictionary::SplitSoundField(entry.soundField).transcription);
      for (char glyph : glyphs) sounds += dictionary::GlyphFor(glyph).symbol;
    }
    // IPA symbols lie outside the code page, so the entry is put together in UTF-8.
    std::string markup = "!i" + text::ToUtf8(entry.headword) + "i!";
    if (!sounds.empty()) markup += " [" + sounds + "]";
    if (!entry.grammarNote.empty()) markup += "  " + text::ToUtf8(entry.grammarNote);
    markup += "  " + text::ToUtf8(entry.translation);
    if (!entry.definition.empty()) markup += "!p" + text::ToUtf8(entry.definition);
    std::cout << WrapUtf8Markup(markup, CurrentLayout(), false, 4) << "\n";
  }

  void ShowHelpPages() {
    const auto& pages = HelpPages();
    for (size_t i = 0; i < pages.size(); ++i) std::cout << "  " << i + 1 << ": " << pages[i].title << "\n";
    while (true) {
      const auto answer = Ask("Which page? (1-" + std::to_string(pages.size()) + ", Enter to go back) ");
      if (!answer || Trimmed(*answer).empty()) return;
      const std::string typed = Trimmed(*answer);
      if (typed.size() == 1 && typed[0] >= '1' && static_cast<size_t>(typed[0] - '0') <= pages.size()) {
        const auto& page = pages[static_cast<size_t>(typed[0] - '1')];
        const auto content = ReadHelpPage(options_.root, page);
        std::cout << (content ? WrapPlain(*content, CurrentLayout()) : std::string("The page could not be read.")) << "\n";
        return;
      }
      Print("There is no page \"" + typed + "\". Type a number from 1 to " + std::to_string(pages.size()) +
            ", or press Enter to go back to the game.");
    }
  }

  void ShowVictory() {
    const auto& state = game_->state();
    const std::string victory = shell::kVictoryText;
    const size_t code = victory.find("VICTORY CODE");
    const auto seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
    std::cout << "\n";
    Print(victory.substr(0, code) + "Your final score is !i" + std::to_string(state.score) + "i! out of 100, in " +
          std::to_string(state.turns) + (state.turns == 1 ? " turn." : " turns.") + "!p !p" + victory.substr(code) +
          shell::VictoryCode(shell::DrawVictoryNumbers(seed)));
  }

  PlayOptions options_;
  bool styled_;
  size_t pipedWidth_;
  LineInput input_;
  shell::ControlFlags flags_;
  TextHost host_;
  std::unique_ptr<Game> game_;
  RoomSnapshot before_;
  RoomSnapshot after_;
  bool roomShown_ = false;
};

}  // namespace

int Play(const PlayOptions& options) {
  try {
    return TerminalGame(options).Run();
  } catch (const engine::CriticalError&) {
    std::cerr << engine::CriticalError::kMessage << "\n";
    return 1;
  }
}

}  // namespace orlimond::apps
