#include "terminal_play.h"
#include "world/room_description.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "play/game_session.h"
#include "help_pages.h"
#include "json_session.h"
#include "learner_commands.h"
#include "line_input.h"
#include "play/typed_line.h"
#include "place_list.h"
#include "review_prompt.h"
#include "saves/save_file.h"
#include "saves/save_load.h"
#include "play/screen_texts.h"
#include "terminal_prompts.h"
#include "terminal_screen.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/trimmed.h"
#include "text_host.h"

namespace orlimond::apps {
namespace {

using play::GameSession;
using world::Window;

constexpr const char* kLogFile = "Orlimond/data/log.txt";

class TerminalGame {
 public:
  explicit TerminalGame(PlayOptions options) : options_(std::move(options)) {}

  int Run() {
    if (options_.json) return RunJson();
    const bool playedBefore = std::filesystem::exists(text::ResolvePath(options_.root, kLogFile));
    screen_.emplace();
    const bool continuing = AskToContinue();
    if (!LoadGame(continuing ? GameSession::Begin::Continue : GameSession::Begin::New)) return 1;
    const int status = RunInteractive(playedBefore, continuing);
    session_.KeepPending();
    return status;
  }

 private:
  // The game kept after the last turn of an earlier start is offered when a player types the
  // answer; piped input starts a new game.
  bool AskToContinue() {
    if (!::isatty(STDIN_FILENO)) return false;
    const auto kept = saves::ReadSaveFile(options_.root, saves::kAutoSaveFile);
    if (!kept.data) return false;
    // The question is wrapped as every answer is; the prompt is kept short.
    screen_->PrintPlain("Continue your game (" + text::ToUtf8(kept.data->roomName) + ", score " +
                        std::to_string(kept.data->score) + "%)?");
    const auto answer = screen_->Ask("(Enter: yes, n: a new game) ");
    if (!answer) return true;
    const std::string typed = text::ToLower(text::Trimmed(*answer));
    return typed.empty() || typed[0] != 'n';
  }

  bool LoadGame(GameSession::Begin begin) {
    const auto opened = session_.Open(begin, screen_->TypedAhead() ? GameSession::Keep::Later : GameSession::Keep::Now);
    if (!opened.ok) {
      std::cerr << "orlimond-text: " << ShownText(text::ToUtf8(opened.error.Message())) << "\n";
      return false;
    }
    if (opened.saveError) std::cerr << "orlimond-text: " << ShownText(text::ToUtf8(opened.saveError->Message())) << "\n";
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

  int RunInteractive(bool playedBefore, bool continuing) {
    if (!continuing) {
      screen_->Print(play::kStoryText);
      screen_->EndLine();
    }
    if (playedBefore) {
      screen_->Print(text::FromUtf8(ShortReminder()));
    } else {
      ShowHowTo(*screen_, false);
    }
    ShowDescription();
    ShowDueWords();
    while (true) {
      const auto line = screen_->Ask("> ", true);
      if (!line) {
        if (ConfirmQuit(true)) return 0;
        continue;
      }
      if (ShowFrontPage(*line)) continue;
      if (IsUndoLine(*line)) {
        Undo();
        continue;
      }
      if (RunReviewLine(*line)) continue;
      if (learner_.Handle(*line, session_.game().state(), *screen_)) continue;
      if (!RunTurn(*line)) return 0;
    }
  }

  void Undo() {
    if (!session_.UndoTurn()) {
      screen_->PrintPlain("There is no turn to take back.");
      return;
    }
    screen_->PrintPlain("The last turn is taken back.");
    ShowDescription();
  }

  // One typed line through the game; false when the game is over.
  bool RunTurn(const std::string& line) {
    // Lines typed ahead are played before the automatic save is written.
    const play::TurnOutcome outcome = session_.RunTurn(line, screen_->TypedAhead() ? GameSession::Keep::Later : GameSession::Keep::Now);
    ShowReplies(outcome);
    if (outcome.victory) {
      ShowVictory();
      // In a terminal window the text would vanish with the program; a pipe has nobody waiting.
      if (screen_->terminal()) screen_->Ask("Press Enter to leave the game. ");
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

  void ShowDueWords() {
    if (const std::string due = DueWordsLine(options_.root); !due.empty()) screen_->PrintPlain(due);
  }

  // "/review" and "/progress"; true when the line was one of them.
  bool RunReviewLine(const std::string& line) {
    const std::string typed = text::ToLower(text::Trimmed(line));
    if (typed == "/review") {
      RunReview(*screen_, options_.root);
      return true;
    }
    if (typed == "/progress") {
      // The words met of turns typed ahead are written first.
      session_.KeepPending();
      ShowProgress(*screen_, options_.root);
      return true;
    }
    return false;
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
    const auto& state = session_.game().state();
    screen_->EndLine();
    screen_->PrintTitle(text::ToUtf8(world::RoomName(state, state.currentRoom)));
    screen_->Print(world::ComposeView(state).text, true);
    screen_->EndLine();
    roomShown_ = true;
  }

  void ShowReplies(const play::TurnOutcome& outcome) {
    std::string replies;
    for (const auto& entry : outcome.replies) {
      screen_->Print(entry.reply);
      replies += entry.reply + "!p";
    }
    if (!outcome.addedToReply.empty()) screen_->Print(outcome.addedToReply);
    learner_.SetLatestReplies(replies + outcome.addedToReply);
  }

  // Returns false when the player leaves the game.
  bool OpenWindow(Window window) {
    switch (window) {
      case Window::Quit: return !ConfirmQuit();
      case Window::Save: Save(); return true;
      case Window::Load: Load(); return true;
      case Window::Map: screen_->Print(PlaceList(session_.game().state(), session_.game().ExitsOfRooms()), false, 4); return true;
      case Window::Dictionary:
        RunDictionaryPrompt(*screen_, options_.root, learner_.RecentText(session_.game().state()));
        return true;
      default: return true;
    }
  }

  // The quit question; Ctrl-D again (or the end of the input) leaves as "yes" does.
  // `endOfInput`: the input ended at the prompt; only a terminal has ended its line then, and
  // only a player at one is told the turns.
  bool ConfirmQuit(bool endOfInput = false) {
    if (const int turns = session_.turnsSinceSave(); turns > 0 && !(endOfInput && !::isatty(STDOUT_FILENO))) {
      screen_->PrintPlain("You have played " + std::to_string(turns) + (turns == 1 ? " turn" : " turns") +
                          " since you last saved or loaded a game. The game in progress is kept: the next start "
                          "offers to continue it.");
    }
    const auto answer = screen_->Ask("Do you really want to quit the game? (yes/no) ");
    if (!answer) return true;
    // Czech "ano" is a yes too.
    const std::string typed = text::ToLower(text::Trimmed(*answer));
    return (!typed.empty() && typed[0] == 'y') || typed == "ano";
  }

  void Save() {
    const int slot = AskSlot(*screen_, session_.Slots(saves::SaveLoadSlots::Mode::Save), "Save into");
    if (slot == 0) return;
    const auto saved = session_.SaveToSlot(slot);
    screen_->PrintPlain(saved.done ? "The game is saved." : text::ToUtf8(saved.problem));
  }

  // A slot is read into memory and checked against the world before the game is replaced: a
  // slot that cannot be loaded leaves the game in progress as it was.
  void Load() {
    const int slot = AskSlot(*screen_, session_.Slots(saves::SaveLoadSlots::Mode::Load), "Load");
    if (slot == 0) return;
    const auto loaded = session_.LoadSlot(slot);
    if (!loaded.done) {
      screen_->PrintPlain(text::ToUtf8(loaded.problem));
      return;
    }
    screen_->PrintPlain("The game is loaded.");
    ShowDescription();
  }

  // The victory text with the final score and turns before the victory code.
  void ShowVictory() {
    host_.victoryShown = true;
    const auto& state = session_.game().state();
    const std::string victory = play::kVictoryText;
    const size_t code = victory.find("VICTORY CODE");
    const auto seed = static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
    screen_->EndLine();
    screen_->Print(victory.substr(0, code) + "Your final score is !i" + std::to_string(state.score) +
                   "i! out of 100, in " + std::to_string(state.turns) + (state.turns == 1 ? " turn." : " turns.") +
                   "!p !p" + victory.substr(code) + play::VictoryCode(play::DrawVictoryNumbers(seed)));
  }

  PlayOptions options_;
  std::optional<TerminalScreen> screen_;  // not in --json mode
  TextHost host_;
  GameSession session_{options_.root, host_, true};
  LearnerCommands learner_{options_.root};
  bool roomShown_ = false;
};

}  // namespace

int Play(const PlayOptions& options) {
  try {
    TerminalGame game(options);
    const int status = game.Run();
    // The game still owns its world; the process gives the memory back faster than taking
    // the world apart would.
    std::cout.flush();
    std::exit(status);
  } catch (const world::CriticalError&) {
    std::cerr << world::CriticalError::kMessage << "\n";
    return 1;
  }
}

}  // namespace orlimond::apps
