#include "terminal_play.h"
#include "world/room_description.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "play/game.h"
#include "world/tagged_line.h"
#include "help_pages.h"
#include "json_session.h"
#include "learner_commands.h"
#include "line_input.h"
#include "play/typed_line.h"
#include "place_list.h"
#include "saves/save_file.h"
#include "saves/save_load.h"
#include "play/screen_texts.h"
#include "terminal_prompts.h"
#include "terminal_screen.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text_host.h"

namespace orlimond::apps {
namespace {

using play::Game;
using world::Window;

constexpr const char* kLogFile = "Orlimond/data/log.txt";

class TerminalGame {
 public:
  explicit TerminalGame(PlayOptions options) : options_(std::move(options)) {}

  int Run() {
    if (options_.json) return RunJson();
    const bool playedBefore = std::filesystem::exists(text::ResolvePath(options_.root, kLogFile));
    if (!LoadGame()) return 1;
    screen_.emplace();
    return RunInteractive(playedBefore);
  }

 private:
  bool LoadGame() {
    auto loaded = Game::Load(options_.root, host_);
    if (!loaded.game) {
      std::cerr << "orlimond-text: " << ShownText(text::ToUtf8(loaded.error.Message())) << "\n";
      return false;
    }
    if (loaded.saveError) std::cerr << "orlimond-text: " << ShownText(text::ToUtf8(loaded.saveError->Message())) << "\n";
    game_ = std::move(loaded.game);
    return true;
  }

  int RunJson() {
    JsonSession session;
    std::vector<std::string> notices;
    const auto loaded = session.Open(options_.root, notices);
    for (const auto& notice : notices) std::cerr << "orlimond-text: " << notice << "\n";
    if (!loaded) return 1;
    std::cout << *loaded << std::endl;
    std::string line;
    std::string notice;
    while (!session.won() && ReadToolLine(std::cin, line, notice)) {
      if (!notice.empty()) std::cerr << "orlimond-text: " << notice << "\n";
      std::cout << session.Line(line) << std::endl;
    }
    return 0;
  }

  int RunInteractive(bool playedBefore) {
    screen_->Print(play::kStoryText);
    std::cout << "\n";
    if (playedBefore) {
      screen_->Print(text::FromUtf8(ShortReminder()));
    } else {
      ShowHowTo(*screen_, false);
    }
    ShowDescription();
    while (true) {
      const auto line = screen_->Ask("> ", true);
      if (!line) {
        if (ConfirmQuit()) return 0;
        continue;
      }
      if (ShowFrontPage(*line)) continue;
      if (IsUndoLine(*line)) {
        Undo();
        continue;
      }
      if (learner_.Handle(*line, game_->state())) continue;
      if (!RunTurn(*line)) return 0;
    }
  }

  void Undo() {
    if (!game_->UndoTurn()) {
      screen_->PrintPlain("There is no turn to take back.");
      return;
    }
    screen_->PrintPlain("The last turn is taken back.");
    ShowDescription();
  }

  // One typed line through the game; false when the game is over.
  bool RunTurn(const std::string& line) {
    const play::TurnOutcome outcome = game_->RunTurn(line);
    ShowReplies(outcome);
    if (outcome.victory) {
      ShowVictory();
      return false;
    }
    roomShown_ = false;
    for (Window window : outcome.windows) {
      if (!OpenWindow(window)) return false;
    }
    if (roomShown_) return true;
    if (outcome.askedForRoom || outcome.roomChanged) ShowDescription();
    return true;
  }

  // Pages of the terminal game itself; true when the line asked for one.
  bool ShowFrontPage(const std::string& line) {
    switch (FrontRequestOf(line)) {
      case FrontRequest::HowTo: ShowHowTo(*screen_, false); return true;
      case FrontRequest::HowToCzech: ShowHowTo(*screen_, true); return true;
      case FrontRequest::HelpPages: RunHelpPages(*screen_, options_.root); return true;
      case FrontRequest::None: return false;
    }
    return false;
  }

  void ShowDescription() {
    const auto& state = game_->state();
    std::cout << "\n";
    screen_->PrintTitle(text::ToUtf8(world::TagValue(state.RoomLine(state.currentRoom), "nme:")));
    screen_->Print(world::ComposeView(state).text, true);
    std::cout << "\n";
    roomShown_ = true;
  }

  void ShowReplies(const play::TurnOutcome& outcome) {
    for (const auto& entry : outcome.replies) screen_->Print(entry.reply);
    if (!outcome.addedToReply.empty()) screen_->Print(outcome.addedToReply);
  }

  // Returns false when the player leaves the game.
  bool OpenWindow(Window window) {
    switch (window) {
      case Window::Quit: return !ConfirmQuit();
      case Window::Save: Save(); return true;
      case Window::Load: Load(); return true;
      case Window::Map: screen_->Print(PlaceList(game_->state(), game_->ExitsOfRooms()), false, 4); return true;
      case Window::Dictionary: RunDictionaryPrompt(*screen_, options_.root); return true;
      default: return true;
    }
  }

  // The quit question; Ctrl-D again (or the end of the input) leaves as "yes" does.
  bool ConfirmQuit() {
    const auto answer = screen_->Ask("Do you really want to quit the game? (yes/no) ");
    if (!answer) return true;
    const std::string typed = text::ToLower(Trimmed(*answer));
    return !typed.empty() && typed[0] == 'y';
  }

  void Save() {
    saves::SaveLoadSlots slots(options_.root, saves::SaveLoadSlots::Mode::Save, game_->state());
    const int slot = AskSlot(*screen_, slots, "Save into");
    if (slot == 0) return;
    slots.Choose(slot);
    if (slots.Act() == saves::SaveLoadSlots::Outcome::Done) {
      screen_->PrintPlain("The game is saved.");
    } else {
      screen_->PrintPlain(text::ToUtf8(slots.problem()));
    }
  }

  // A slot is read into memory and checked against the world before the game is replaced: a
  // slot that cannot be loaded leaves the game in progress as it was.
  void Load() {
    saves::SaveLoadSlots slots(options_.root, saves::SaveLoadSlots::Mode::Load, game_->state());
    const int slot = AskSlot(*screen_, slots, "Load");
    if (slot == 0) return;
    if (slots.IsEmpty(slot)) {
      screen_->PrintPlain("That slot is empty.");
      return;
    }
    slots.Choose(slot);
    if (!slots.HoldsGame(slot) || slots.Act() != saves::SaveLoadSlots::Outcome::Done) {
      screen_->PrintPlain(text::ToUtf8(slots.problem().empty() ? slots.WhyNotLoadable(slot) : slots.problem()));
      return;
    }
    auto loaded = Game::Load(options_.root, host_, *slots.loaded());
    if (!loaded.game || loaded.saveError) {
      const world::LoadError& error = loaded.game ? *loaded.saveError : loaded.error;
      screen_->PrintPlain("That saved game could not be loaded: " + text::ToUtf8(error.Message()));
      return;
    }
    game_ = std::move(loaded.game);
    screen_->PrintPlain("The game is loaded.");
    game_->RunTurn("refresh");
    ShowDescription();
  }

  // The victory text with the final score and turns before the victory code.
  void ShowVictory() {
    host_.victoryShown = true;
    const auto& state = game_->state();
    const std::string victory = play::kVictoryText;
    const size_t code = victory.find("VICTORY CODE");
    const auto seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
    std::cout << "\n";
    screen_->Print(victory.substr(0, code) + "Your final score is !i" + std::to_string(state.score) +
                   "i! out of 100, in " + std::to_string(state.turns) + (state.turns == 1 ? " turn." : " turns.") +
                   "!p !p" + victory.substr(code) + play::VictoryCode(play::DrawVictoryNumbers(seed)));
  }

  PlayOptions options_;
  std::optional<TerminalScreen> screen_;  // not in --json mode
  TextHost host_;
  std::unique_ptr<Game> game_;
  LearnerCommands learner_{options_.root, std::cout};
  bool roomShown_ = false;
};

}  // namespace

int Play(const PlayOptions& options) {
  try {
    return TerminalGame(options).Run();
  } catch (const world::CriticalError&) {
    std::cerr << world::CriticalError::kMessage << "\n";
    return 1;
  }
}

}  // namespace orlimond::apps
