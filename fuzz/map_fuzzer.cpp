// The map's inputs in the small playable test world (the first byte chooses): the notes file
// read back into a game, rooms.dat with its map tags, or the quick save the map reads. The map
// draws its plan, finds rooms under the pointer and keeps an edited note, which must come back
// unchanged when the map opens again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "play/game.h"
#include "world/list_file.h"
#include "world/load_error.h"
#include "fuzz_folder.h"
#include "fuzz_play.h"
#include "saves/map_notes.h"
#include "saves/save_file.h"
#include "text/text_file.h"

namespace {

using namespace orlimond;

const char kNote[] = "A note, two lines\r\nthe second";

struct Setup {
  Setup() {
    world::NullHost host;
    auto loaded = play::Game::Load(folder.root(), host);
    fuzz::Require(loaded.game && loaded.game->WriteQuickSave(), "the test world does not load and save");
    quickSave = folder.Read(saves::kQuickSaveFile);
  }

  fuzz::FuzzFolder folder{ORLIMOND_FUZZ_WORLD};
  std::string quickSave;  // a new game's quick save
};

const Setup& Fixture() {
  static const Setup setup;
  return setup;
}

void ReloadNotesIntoGame(const fuzz::FuzzFolder& folder) {
  world::NullHost host;
  auto loaded = play::Game::Load(folder.root(), host);
  fuzz::Require(loaded.game != nullptr, "the test world did not load");
  saves::ReloadNotes(folder.root(), loaded.game->state());
  fuzz::Require(!std::filesystem::exists(folder.root() / saves::kNotesFile), "the notes file was not deleted");
  try {
    fuzz::PlayAndSave(*loaded.game);
  } catch (const world::CriticalError&) {
  }
}

void UseMap(const fuzz::FuzzFolder& folder) {
  auto opened = saves::MapSession::Open(folder.root());
  if (!opened.session) return;
  saves::MapSession& map = *opened.session;
  const saves::MapPlan plan = map.Plan();
  for (int room = 0; room <= plan.RoomCount() + 1; ++room) {
    map.RoomName(room);
    map.ShowRoom(room);
    if (room <= plan.RoomCount()) plan.Visited(room);
  }
  for (int x = -20; x <= 820; x += 40) {
    for (int y = -20; y <= 620; y += 40) {
      const int room = plan.RoomAt({x, y});
      fuzz::Require(room >= 0 && room <= plan.RoomCount(), "the pointer found a room that does not exist");
    }
  }

  const int room = map.currentRoom();
  map.ShowRoom(room);
  map.NotesChanged();
  fuzz::Require(map.Return(kNote), "the edited note was not written");
  if (!map.KeepsNote(room)) return;
  saves::SaveData expected = map.save();
  auto reopened = saves::MapSession::Open(folder.root());
  fuzz::Require(reopened.session.has_value(), "the map does not open again after keeping a note");
  fuzz::Require(reopened.session->Note(room) == kNote, "the edited note came back changed");
  fuzz::Require(saves::ComposeSaveFile(reopened.session->save()) == saves::ComposeSaveFile(expected),
                "the map's quick save reads back as another game");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Setup& setup = Fixture();
  const fuzz::FuzzFolder& folder = setup.folder;
  const int kind = data[0] % 3;
  folder.Write(saves::kQuickSaveFile, setup.quickSave);
  if (kind == 0) {
    folder.Write(saves::kNotesFile, fuzz::Rest(data, size));
    ReloadNotesIntoGame(folder);
  } else {
    folder.Write(kind == 1 ? world::kRoomsFile.name : saves::kQuickSaveFile, fuzz::Rest(data, size));
    UseMap(folder);
  }
  folder.Restore(world::kRoomsFile.name);
  folder.Remove(saves::kNotesFile);
  folder.Remove("Orlimond/data/log.txt");
  return 0;
}
