/*
 * Plays two fixed lines, then checks that the quick save reads back as the save data captured from
 * the same state, and that saving into slot 2 through the save/load window gives a file byte for
 * byte equal to the quick save.
 */
#include "fuzz_play.h"

#include "world/load_error.h"
#include "fuzz_folder.h"
#include "saves/save_file.h"
#include "saves/save_load.h"
#include "text/text_file.h"

namespace orlimond::fuzz {
namespace {

constexpr const char* kLines[] = {"take lamp and go north", "x it, drop it then s"};

}  // namespace

void PlayAndSave(play::Game& game) {
  for (const char* line : kLines) game.RunTurn(line);
  saves::SaveData captured;
  try {
    // The capture comes before WriteQuickSave, so the comparison is against the state the quick
    // save was written from.
    captured = saves::CaptureSaveData(game.state());
  } catch (const world::CriticalError&) {
    return;  // the current room has no room line: the game ends with its message
  }
  Require(game.WriteQuickSave(), "the quick save was not written");
  const auto read = saves::ReadSaveFile(game.root(), saves::kQuickSaveFile);
  Require(read.data.has_value(), "the quick save does not read back");
  // Both sides go through ComposeSaveFile, so the check compares the file text each would produce.
  Require(saves::ComposeSaveFile(*read.data) == saves::ComposeSaveFile(captured), "the quick save reads back as another game");

  saves::SaveLoadSlots slots(game.root(), saves::SaveLoadSlots::Mode::Save, game.state());
  Require(slots.Choose(2) && slots.Act() == saves::SaveLoadSlots::Outcome::Done, "the game was not saved into a slot");
  Require(text::ReadFileBytes(game.root() / saves::SlotFileName(2)) == text::ReadFileBytes(game.root() / saves::kQuickSaveFile),
          "the slot differs from the quick save of the same game");
}

}  // namespace orlimond::fuzz
