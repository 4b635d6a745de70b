#pragma once
// A game in progress as the game screen holds it: the world and its state, the lexicon and
// the parser's sentence values, and the operations the screen calls. Both front ends (the
// desktop game screen and the terminal game) drive a game only through this class.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/command_log.h"
#include "saves/save_file.h"
#include "world/game_state.h"
#include "world/host.h"
#include "world/load_error.h"
#include "world/room_description.h"
#include "play/room_watch.h"
#include "play/turn_outcome.h"
#include "play/undo.h"

namespace orlimond::play {

class Game {
 public:
  struct LoadResult {
    std::unique_ptr<Game> game;
    world::LoadError error;                     // why no game could be made
    std::optional<world::LoadError> saveError;  // the quick save could not be read: a new game began
    TurnOutcome outcome;                        // the windows the load's after-turn step asked for
  };

  // A new game, by the game screen's load sequence: reads every world file and the lexicon,
  // sets the starting state, runs the after-turn step once, looks at the room and chooses its
  // picture. `root` is the working folder that holds the game folder "Orlimond".
  static LoadResult Load(const std::filesystem::path& root, world::Host& host);
  // The same with a saved game read from a slot put over the starting state; a save that does
  // not fit the world is refused as saveError. The quick save then holds the loaded game.
  static LoadResult Load(const std::filesystem::path& root, world::Host& host, const saves::SaveData& saved);
  // The same with the quick save read over the starting state; one that cannot be read leaves
  // a new game and says why as saveError.
  static LoadResult LoadQuickSave(const std::filesystem::path& root, world::Host& host);

  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The Enter button: runs every sentence of the typed line and tells what the turn did.
  TurnOutcome RunTurn(std::string_view typedText);

  // The inventory image: records "inventory" with the inventory reply, without rules.
  TurnOutcome ClickInventory();

  // Takes the last turn (a typed line or the inventory image) back: the state, the history
  // and the score as they were before it. False when there is nothing to take back; a new
  // or loaded game starts with nothing. Never touches a file.
  bool UndoTurn();
  int undoDepth() const { return static_cast<int>(undo_.size()); }

  // Writes the quick save, as the screen does before it opens the menu, map, save or load
  // window. Throws CriticalError when the current room has no room line.
  bool WriteQuickSave() const;

  // Takes the map's notes (encoded, room numbers 0 … R) straight from memory; the notes file,
  // which says the same, is removed.
  void TakeNotes(const std::vector<std::string>& notes);

  const world::GameState& state() const { return state_; }
  world::GameState& state() { return state_; }
  bool showTipsAtStart() const { return showTipsAtStart_; }
  const std::filesystem::path& root() const { return root_; }

  // The ways out of every room 0 … R as they are now, alternative exits opened in play included,
  // and the rooms a command (a lift's button) takes the player to that no way reaches now.
  std::vector<world::RoomExits> ExitsOfRooms() const;

  // The transcript lines built from the history (newest turn first).
  std::vector<std::string> TranscriptLines() const;

 private:
  enum class Start { New, Saved, QuickSave };
  Game(std::filesystem::path root, world::Host& host);
  static LoadResult Load(const std::filesystem::path& root, world::Host& host, Start start, const saves::SaveData* saved);
  struct Language;  // the lexicon, the parser's values and the built-in commands

  // The host the rules and built-in commands talk to: it notes the windows and the victory
  // in the turn's outcome and asks the front end's host only whether the victory is shown.
  class OutcomeHost : public world::Host {
   public:
    OutcomeHost(world::Host& frontEnd, TurnOutcome& outcome) : frontEnd_(frontEnd), outcome_(outcome) {}
    void OpenWindow(world::Window window) override { outcome_.windows.push_back(window); }
    void StartVictoryTimer() override { outcome_.victory = true; }
    bool VictoryScreenShown() const override { return frontEnd_.VictoryScreenShown(); }

   private:
    world::Host& frontEnd_;
    TurnOutcome& outcome_;
  };

  // What is compared before and after a turn to tell what it did.
  struct TurnStart {
    int room = 0;
    int score = 0;
    std::string latestReply;
  };

  void BeginOutcome();
  TurnOutcome FinishOutcome(std::string_view typed);
  void AfterTurn();
  void RecordTurn(const std::string& echo, const std::string& reply, bool logReply);
  void AppendToLog(const std::string& line);

  std::filesystem::path root_;
  CommandLog log_;
  world::Host& host_;
  world::GameState state_;
  bool showTipsAtStart_ = false;
  std::unique_ptr<Language> language_;
  UndoHistory undo_;
  TurnOutcome outcome_;  // of the turn under way
  OutcomeHost outcomeHost_{host_, outcome_};
  TurnStart start_;
  RoomSnapshot roomBefore_;
  RoomSnapshot roomAfter_;
  int recorded_ = 0;  // lines of the history the turn under way has recorded
  std::string offered_;  // the command the last turn offered with "Did you mean …?"
};

}  // namespace orlimond::play
