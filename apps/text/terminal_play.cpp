#include "terminal_play.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "dictionary/lookup.h"
#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "engine/game.h"
#include "engine/markup.h"
#include "engine/tagged_line.h"
#include "json_state.h"
#include "learner_commands.h"
#include "shell/save_file.h"
#include "shell/screen_texts.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text_host.h"

namespace orlimond::apps {
namespace {

using engine::Game;
using engine::Window;

constexpr size_t kWidth = 78;
constexpr const char* kUndo = "/undo";

// One line of standard input without its line end, converted to the code page.
bool ReadLine(std::string& line) {
  if (!std::getline(std::cin, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  line = text::FromUtf8(line);
  return true;
}

// Markup as terminal text: paragraphs on lines of their own, words wrapped, highlights in
// bold when standard output is a terminal.
class Printer {
 public:
  explicit Printer(bool styled) : styled_(styled) {}

  std::string Render(const std::string& markup, bool removeCues, const char* colour) const {
    std::string out;
    size_t column = 0;
    bool paragraphStart = true;
    for (const auto& run : engine::RenderMarkup(markup, removeCues)) {
      if (run.style == engine::TextStyle::ParagraphEnd) {
        if (!paragraphStart) out += "\n";
        column = 0;
        paragraphStart = true;
        continue;
      }
      const bool highlight = run.style == engine::TextStyle::Highlight;
      if (styled_) out += highlight ? "\x1b[1;97m" : colour;
      const std::string utf8 = text::ToUtf8(run.text);
      size_t start = 0;
      while (start < utf8.size()) {
        size_t end = utf8.find(' ', start);
        end = end == std::string::npos ? utf8.size() : end + 1;
        const std::string word = utf8.substr(start, end - start);
        const size_t visible = VisibleLength(word);
        if (column > 0 && column + visible > kWidth && word != " ") {
          out += "\n";
          column = 0;
        }
        if (!(column == 0 && word == " ")) {
          out += word;
          column += visible;
        }
        start = end;
      }
      if (styled_) out += "\x1b[0m";
      paragraphStart = false;
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
  }

 private:
  static size_t VisibleLength(const std::string& utf8) {
    size_t length = 0;
    for (char c : utf8) {
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;
    }
    return length;
  }
  bool styled_;
};

class TerminalGame {
 public:
  TerminalGame(PlayOptions options) : options_(std::move(options)), printer_(!options_.json && ::isatty(1)) {}

  int Run() {
    if (!LoadGame()) return 1;
    if (options_.json) return RunJson();
    return RunInteractive();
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
    while (!host_.victory && ReadLine(line)) {
      host_.Clear();
      if (IsUndo(line)) {
        game_->UndoTurn();
      } else {
        game_->RunTurn(line);
      }
      std::cout << StateJson(game_->state(), host_.windows, host_.victory) << std::endl;
    }
    return 0;
  }

  int RunInteractive() {
    std::cout << printer_.Render(shell::kStoryText, false, "\x1b[0;37m") << "\n\n";
    std::cout << "Type your commands in English and press Enter. Type \"quit\" to stop.\n"
              << "Type \"" << kUndo << "\" to take the last turn back (up to " << engine::UndoHistory::kDepth << " turns).\n";
    std::cout << LearnerCommands::kIntroduction << "\n\n";
    ShowDescription();
    std::string line;
    while (true) {
      std::cout << (printer_.Render("!i>i!", false, "") + " ") << std::flush;
      if (!ReadLine(line)) break;
      if (IsUndo(line)) {
        Undo();
        continue;
      }
      if (learner_.Handle(line, game_->state())) continue;
      const engine::GameState before = game_->state();
      host_.Clear();
      game_->RunTurn(line);
      ShowReplies(before);
      if (host_.victory) {
        ShowVictory();
        return 0;
      }
      for (Window window : host_.windows) {
        if (!OpenWindow(window)) return 0;
      }
      // The room is shown again when it changed, and on request: Enter alone or "look".
      if (game_->state().view.text != shownDescription_ || AsksForTheRoom(line)) ShowDescription();
    }
    std::cout << "\n";
    return 0;
  }

  // The slash separates a world line's fields, so no word of a world can begin with it.
  static bool IsUndo(const std::string& line) { return text::EqualsIgnoringCase(line, kUndo); }

  void Undo() {
    if (!game_->UndoTurn()) {
      std::cout << "There is no turn to take back.\n";
      return;
    }
    std::cout << "The last turn is taken back.\n";
    ShowDescription();
  }

  static bool AsksForTheRoom(const std::string& line) {
    const std::string typed = text::ToLower(line);
    return typed.empty() || typed == "l" || typed == "look" || typed == "look around";
  }

  void ShowDescription() {
    shownDescription_ = game_->state().view.text;
    std::cout << "\n" << printer_.Render(shownDescription_, true, "\x1b[0;96m") << "\n\n";
  }

  void ShowReplies(const engine::GameState& before) {
    const auto& history = game_->state().history;
    const int fresh = std::min(game_->state().turns - before.turns, engine::kHistorySize);
    for (int i = fresh - 1; i >= 0; --i) Reply(history[static_cast<size_t>(i)].reply);
    if (fresh <= 0 && history[0].reply != before.history[0].reply && !history[0].command.empty()) {
      const std::string& now = history[0].reply;
      const std::string& then = before.history[0].reply;
      Reply(now.compare(0, then.size(), then) == 0 ? now.substr(then.size()) : now);
    }
  }

  void Reply(const std::string& reply) {
    const std::string rendered = printer_.Render(reply, false, "\x1b[0;37m");
    if (rendered.find_first_not_of(" \n") != std::string::npos) std::cout << rendered << "\n";
  }

  // Returns false when the player leaves the game.
  bool OpenWindow(Window window) {
    switch (window) {
      case Window::Quit: return !AskYesNo("Do you really want to quit the game? (yes/no) ");
      case Window::Save: Save(); return true;
      case Window::Load: Load(); return true;
      case Window::Map: ShowMap(); return true;
      case Window::Dictionary: Dictionary(); return true;
      default: return true;
    }
  }

  bool AskYesNo(const char* question) {
    std::cout << question << std::flush;
    std::string answer;
    if (!ReadLine(answer)) return true;
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
  }

  int AskSlot(const char* action) {
    for (int slot = 1; slot <= shell::kSlotCount; ++slot) {
      std::cout << "  " << slot << ": "
                << text::ToUtf8(shell::ReadSlotLabel(options_.root, shell::SlotFileName(slot))) << "\n";
    }
    std::cout << action << " which slot? (1-4, Enter to cancel) " << std::flush;
    std::string answer;
    if (!ReadLine(answer) || answer.size() != 1 || answer[0] < '1' || answer[0] > '4') return 0;
    return answer[0] - '0';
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
    std::cout << "Dictionary: type an English word, or cz and a Czech word. Enter alone goes back to the game.\n";
    std::string line;
    while (true) {
      std::cout << "dictionary> " << std::flush;
      if (!ReadLine(line) || line.empty()) return;
      const bool czech = text::StartsWithIgnoringCase(line, "cz ");
      const int found = czech ? lookup.LookUpCzech(line.substr(3))
                              : lookup.LookUpEnglish(dictionary::NormaliseEnglishText(line));
      const auto& history = lookup.history();
      for (int position = 1; position <= std::clamp(found, 1, dictionary::LookupHistory::kPositionsPerPage); ++position) {
        ShowEntry(history.entries[static_cast<size_t>(history.CurrentPage() * 10 + position)]);
      }
    }
  }

  void ShowEntry(const dictionary::DictionaryEntry& entry) {
    std::string sounds;
    for (char glyph : dictionary::ConvertTranscription(dictionary::SplitSoundField(entry.soundField).transcription)) {
      sounds += dictionary::GlyphFor(glyph).symbol;
    }
    // IPA symbols lie outside the code page, so they go out as UTF-8 beside the rendered markup.
    std::cout << printer_.Render("!i" + entry.headword + "i!", false, "") << (sounds.empty() ? "" : " [" + sounds + "]");
    std::string rest = entry.grammarNote.empty() ? "" : entry.grammarNote + "  ";
    rest += entry.translation;
    if (!entry.definition.empty()) rest += "!p" + entry.definition;
    std::cout << " " << printer_.Render(rest, false, "\x1b[0;37m") << "\n";
  }

  void ShowMap() {
    const auto& state = game_->state();
    std::cout << "Places I know:\n";
    for (int room = 1; room <= state.RoomCount(); ++room) {
      if (state.rooms[static_cast<size_t>(room)].visit == engine::kNeverEntered) continue;
      std::cout << "  " << text::ToUtf8(engine::TagValue(state.RoomLine(room), "nme:"))
                << (room == state.currentRoom ? "  (I am here)" : "") << "\n";
    }
  }

  void ShowVictory() {
    flags_.lblOpWin = shell::kEndScreen;
    const auto seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
    std::cout << "\n"
              << printer_.Render(std::string(shell::kVictoryText) + shell::VictoryCode(shell::DrawVictoryNumbers(seed)), false, "\x1b[0;37m")
              << "\n";
  }

  PlayOptions options_;
  Printer printer_;
  shell::ControlFlags flags_;
  TextHost host_{flags_};
  std::unique_ptr<Game> game_;
  std::string shownDescription_;
  LearnerCommands learner_{options_.root, std::cout};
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
