// A quick save or a save slot (the first byte chooses) read into the small playable test
// world: the slot's label, the load through the save/load window, then a few turns and a
// quick save that must read back the same.

#include <cstddef>
#include <cstdint>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fuzz::FuzzFolder& folder = Folder();
  const bool slot = data[0] % 2 == 1;
  const std::string file = slot ? saves::SlotFileName(1) : saves::kQuickSaveFile;
  folder.Write(file, fuzz::Rest(data, size));
  saves::ReadSlotLabel(folder.root(), file);

  bool load = true;
  if (slot) {
    saves::SaveLoadSlots slots(folder.root(), saves::SaveLoadSlots::Mode::Load);
    load = slots.Choose(1) && slots.Act() == saves::SaveLoadSlots::Outcome::Done;
  }
  if (load) {
    world::ControlFlags flags;
    flags.lblHidden = world::kHiddenLoading;
    world::NullHost host;
    try {
      auto loaded = play::Game::Load(folder.root(), flags, host);
      fuzz::Require(loaded.game != nullptr, "the test world did not load");
      fuzz::PlayAndSave(*loaded.game);
    } catch (const world::CriticalError&) {
    }
  }
  folder.Restore(file);
  folder.Restore(saves::kQuickSaveFile);
  folder.Remove("Orlimond/data/log.txt");
  return 0;
}
