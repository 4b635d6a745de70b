// Lines typed with any bytes (control characters, CR, NUL, bytes of the code page) on the
// small playable test world; then the game is saved into a slot, loaded from it into memory
// and saved again: the second save must equal the first byte for byte, and the quick save
// must read back as the game that wrote it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_folder.h"
#include "play/game.h"
#include "saves/save_file.h"
#include "text/text_file.h"
#include "world/load_error.h"

namespace {

using namespace orlimond;

constexpr int kMaxLines = 12;

const fuzz::FuzzFolder& Folder() {
  static const fuzz::FuzzFolder folder(ORLIMOND_FUZZ_WORLD);
  return folder;
}

// Each line of the input (split at LF only, so CR and NUL stay inside lines) is one turn.
void TypeLines(play::Game& game, std::string_view input) {
  for (int line = 0; line < kMaxLines && !input.empty(); ++line) {
    const size_t end = input.find('\n');
    game.RunTurn(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
}

std::string SavedBytes(const world::GameState& state) {
  return text::JoinLines(saves::ComposeSaveFile(saves::CaptureSaveData(state)));
}

void SaveLoadAndCompare(const fuzz::FuzzFolder& folder, play::Game& game) {
  const std::string before = SavedBytes(game.state());
  fuzz::Require(saves::WriteSlot(folder.root(), 1, game.state()), "the game was not saved into a slot");
  fuzz::Require(folder.Read(saves::SlotFileName(1)) == before, "the slot differs from the game it was saved from");
  const saves::SlotContent slot = saves::ReadSlot(folder.root(), 1, game.state());
  fuzz::Require(slot.data.has_value(), "the slot just saved does not read back");

  world::NullHost host;
  auto loaded = play::Game::Load(folder.root(), host, *slot.data);
  fuzz::Require(loaded.game != nullptr && !loaded.saveError, "the slot just saved does not load");
  fuzz::Require(SavedBytes(loaded.game->state()) == before, "the loaded game saves as another game");

  fuzz::Require(game.WriteQuickSave(), "the quick save was not written");
  const auto quick = saves::ReadSaveFile(folder.root(), saves::kQuickSaveFile);
  fuzz::Require(quick.data.has_value(), "the quick save does not read back");
  fuzz::Require(text::JoinLines(saves::ComposeSaveFile(*quick.data)) == before, "the quick save reads back as another game");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::FuzzFolder& folder = Folder();
  world::NullHost host;
  try {
    auto loaded = play::Game::Load(folder.root(), host);
    fuzz::Require(loaded.game != nullptr, "the test world did not load");
    TypeLines(*loaded.game, std::string_view(reinterpret_cast<const char*>(data), size));
    SaveLoadAndCompare(folder, *loaded.game);
  } catch (const world::CriticalError&) {
  }
  folder.Restore(saves::SlotFileName(1));
  folder.Restore(saves::kQuickSaveFile);
  folder.Remove("Orlimond/data/log.txt");
  return 0;
}
