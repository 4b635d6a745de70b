// A quick save or a save slot (the first byte chooses) read into the small playable test
// world: the slot's label, the load through the save/load window, then a few turns and a
// quick save and a slot that must read back the same.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "play/game.h"
#include "world/load_error.h"
#include "fuzz_folder.h"
#include "fuzz_play.h"
#include "saves/save_file.h"
#include "saves/save_load.h"

namespace {

using namespace orlimond;

const fuzz::FuzzFolder& Folder() {
  static const fuzz::FuzzFolder folder(ORLIMOND_FUZZ_WORLD);
  return folder;
}

// The slot through the save/load window over a new game, then the game it holds; a slot the
// window refuses must leave that new game playable.
std::unique_ptr<play::Game> LoadSlot(const fuzz::FuzzFolder& folder, world::Host& host) {
  auto fresh = play::Game::Load(folder.root(), host);
  fuzz::Require(fresh.game != nullptr, "the test world did not load");
  saves::SaveLoadSlots slots(folder.root(), saves::SaveLoadSlots::Mode::Load, fresh.game->state());
  if (!slots.Choose(1) || slots.Act() != saves::SaveLoadSlots::Outcome::Done) return std::move(fresh.game);
  auto loaded = play::Game::Load(folder.root(), host, *slots.loaded());
  fuzz::Require(loaded.game != nullptr && !loaded.saveError, "a slot the window accepted did not load");
  return std::move(loaded.game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fuzz::FuzzFolder& folder = Folder();
  const bool slot = data[0] % 2 == 1;
  const std::string file = slot ? saves::SlotFileName(1) : saves::kQuickSaveFile;
  folder.Write(file, fuzz::Rest(data, size));
  saves::ReadSlotLabel(folder.root(), file);

  world::NullHost host;
  try {
    std::unique_ptr<play::Game> game;
    if (slot) {
      game = LoadSlot(folder, host);
    } else {
      auto loaded = play::Game::LoadQuickSave(folder.root(), host);
      fuzz::Require(loaded.game != nullptr, "the test world did not load");
      game = std::move(loaded.game);
    }
    fuzz::PlayAndSave(*game);
  } catch (const world::CriticalError&) {
  }
  folder.Restore(file);
  folder.Restore(saves::kQuickSaveFile);
  folder.Remove("Orlimond/data/log.txt");
  return 0;
}
