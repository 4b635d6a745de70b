#include "fuzz_play.h"

#include "engine/load_error.h"
#include "fuzz_folder.h"
#include "shell/save_file.h"
#include "shell/save_load.h"
#include "text/text_file.h"

namespace orlimond::fuzz {
namespace {

constexpr const char* kLines[] = {"take lamp and go north", "x it, drop it then s"};

}  // namespace

void PlayAndSave(engine::Game& game) {
  for (const char* line : kLines) game.RunTurn(line);
  shell::SaveData captured;
  try {
    captured = shell::CaptureSaveData(game.state());
  } catch (const engine::CriticalError&) {
    return;  // the current room has no room line: the game ends with its message
  }
  Require(game.WriteQuickSave(), "the quick save was not written");
  const auto read = shell::ReadSaveFile(game.root(), shell::kQuickSaveFile);
  Require(read.data.has_value(), "the quick save does not read back");
  Require(shell::ComposeSaveFile(*read.data) == shell::ComposeSaveFile(captured), "the quick save reads back as another game");

  shell::SaveLoadSlots slots(game.root(), shell::SaveLoadSlots::Mode::Save);
  Require(slots.Choose(2) && slots.Act() == shell::SaveLoadSlots::Outcome::Done, "the quick save was not saved into a slot");
  Require(text::ReadFileBytes(game.root() / shell::SlotFileName(2)) == text::ReadFileBytes(game.root() / shell::kQuickSaveFile),
          "the slot differs from the quick save it was saved from");
}

}  // namespace orlimond::fuzz
