// A world file or a lexicon file of the small playable test world replaced by the input (its
// first byte chooses which): the world check, the load, a few turns and a quick save.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "play/game.h"
#include "world/load_error.h"
#include "world/world_check.h"
#include "fuzz_folder.h"
#include "fuzz_play.h"
#include "language/lexicon.h"
#include "language/rule_check.h"
#include "language/lexicon_check.h"
#include "saves/save_file.h"

namespace {

using namespace orlimond;

constexpr const char* kFiles[] = {
    "Orlimond/data/items.dat",     "Orlimond/data/rooms.dat",  "Orlimond/data/commands.dat",
    "Orlimond/data/beforecom.dat", "Orlimond/data/WordID.dat", "Orlimond/data/verbs.dat",
};

const fuzz::FuzzFolder& Folder() {
  static const fuzz::FuzzFolder folder(ORLIMOND_FUZZ_WORLD);
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fuzz::FuzzFolder& folder = Folder();
  const size_t kind = data[0] % std::size(kFiles);
  const char* file = kFiles[kind];
  folder.Write(file, fuzz::Rest(data, size));

  // The world tool's checks of the kind of file replaced.
  if (kind < 4) {
    world::CheckWorldFiles(folder.root());
    language::RuleFileProblems(folder.root());
  } else if (auto lexicon = language::LoadLexicon(folder.root()); lexicon.lexicon) {
    language::LexiconProblems(*lexicon.lexicon);
  }

  world::NullHost host;
  try {
    auto loaded = play::Game::Load(folder.root(), host);
    if (loaded.game) fuzz::PlayAndSave(*loaded.game);
  } catch (const world::CriticalError&) {
    // A rule that moves the player to a room without a line ends the game by design.
  }
  folder.Restore(file);
  folder.Remove("Orlimond/data/log.txt");
  return 0;
}
