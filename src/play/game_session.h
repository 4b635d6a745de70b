#pragma once
// One game played through a front end: the game in memory and what is done with it between
// turns: the save slots, the quick save, the map's data and notes, and the automatic save that
// lets the next start continue it, with the words of the story the player has been shown. Files are storage only: a save is written from the game in
// memory, and a load is read into memory and checked before it replaces the game.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/game.h"
#include "review/words_met.h"
#include "saves/map_notes.h"
#include "saves/save_file.h"
#include "saves/save_load.h"

namespace orlimond::play {

class GameSession {
 public:
  enum class Begin { New, QuickSave, Continue };
  // When a turn's automatic save is written: now, or once the lines a player typed ahead have
  // been played (KeepPending), so that a burst of turns writes the file once.
  enum class Keep { Now, Later };

  struct Opened {
    bool ok = false;
    world::LoadError error;                     // why no game could be made (the old one stays)
    std::optional<world::LoadError> saveError;  // the save could not be read: a new game began
    TurnOutcome outcome;                        // the windows the load's after-turn step asked for
  };

  struct SlotResult {
    bool done = false;
    std::string problem;  // why not, in words for the player
    TurnOutcome outcome;  // of the load's first look at the room
  };

  // `keepAutomatically`: every turn writes the automatic save (the games a player plays);
  // tools that replay lines leave it alone.
  GameSession(std::filesystem::path root, world::Host& host, bool keepAutomatically);

  // A new game, the quick save's or the automatic save's, in place of the one in progress.
  // A save that cannot be read gives a new game and says why.
  Opened Open(Begin begin, Keep keep = Keep::Now);
  // The game a slot held, read into memory by a save/load window.
  Opened Open(const saves::SaveData& saved);

  // Whether an automatic save is there to continue (read and checked when opened).
  static bool CanContinue(const std::filesystem::path& root);

  bool hasGame() const { return game_ != nullptr; }
  Game& game() { return *game_; }
  const Game& game() const { return *game_; }
  const std::filesystem::path& root() const { return root_; }

  // A turn of the game, then the automatic save. A won game leaves nothing to continue.
  TurnOutcome RunTurn(std::string_view typedText, Keep keep = Keep::Now);
  TurnOutcome ClickInventory();
  bool UndoTurn();

  // The slots as a save or load window shows them, read against this game's world.
  saves::SaveLoadSlots Slots(saves::SaveLoadSlots::Mode mode) const;
  // Writes the game into slot 1 … 4.
  SlotResult SaveToSlot(int slot);
  // The action button of a save or load window over Slots(): a save is noted as the latest;
  // a load leaves slots.loaded() for the front end to open.
  saves::SaveLoadSlots::Outcome Act(saves::SaveLoadSlots& slots);
  // Reads slot 1 … 4 and, when it holds a game of this world, plays it in place of the game in
  // progress; otherwise the game in progress stays as it was.
  SlotResult LoadSlot(int slot);

  // The map of the game in memory, and the notes it kept.
  saves::MapSession Map() const;
  // The encoded notes of room numbers 0 … R that the map kept.
  void TakeNotes(const std::vector<std::string>& notes);

  // Writes the automatic save that turns run with Keep::Later left unwritten.
  void KeepPending();

  bool WriteQuickSave() const { return game_->WriteQuickSave(); }
  // Turns played since the game was last saved to a slot, loaded or opened (less those taken
  // back).
  int turnsSinceSave() const { return turnsSinceSave_; }
  // The words of the story shown so far, in this game and the player's games before.
  const review::WordsMet& wordsMet() const { return wordsMet_; }

 private:
  Opened Adopt(Game::LoadResult loaded, Keep keep = Keep::Now);
  void KeepAutomatically(const TurnOutcome& outcome, Keep keep = Keep::Now);
  void CountTurn(const TurnOutcome& outcome);
  bool NoteWordsShown(const TurnOutcome& outcome);

  std::filesystem::path root_;
  world::Host& host_;
  bool keepAutomatically_;
  std::unique_ptr<Game> game_;
  int turnsSinceSave_ = 0;
  bool keepPending_ = false;
  review::WordsMet wordsMet_;
  bool wordsMetChanged_ = false;
  bool roomNoted_ = false;  // the words of the room as shown are noted
};

}  // namespace orlimond::play
