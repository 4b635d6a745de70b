/*
 * Loads a game folder's world. The four list files are read in turn, and the item and room lines
 * are checked. The records then move into a fresh GameState whose items get their starting state,
 * and the settings file adds the tips flag. Any failure returns at once with only the error set,
 * so state holds a value only on success.
 */
#include "world/world_loader.h"

#include "world/engine_codes.h"
#include "world/settings_file.h"
#include "world/tagged_line.h"
#include "world/world_check.h"

namespace orlimond::world {
namespace {

std::optional<LoadError> CheckLines(const ListFile& file, const ListFileFormat& format, bool rooms) {
  for (size_t i = 0; i < file.records.size(); ++i) {
    const auto problems = rooms ? RoomLineProblems(file.records[i], static_cast<int>(i) + 1)
                                : ItemLineProblems(file.records[i]);
    // Only the first problem of the first bad line is returned; CheckWorldFiles gathers them all.
    if (!problems.empty()) return LoadError{std::string(format.name), file.recordLines[i], problems.front()};
  }
  return std::nullopt;
}

}  // namespace

void SetStartingItemState(GameState& state) {
  for (int item = 1; item <= state.ItemCount(); ++item) {
    ItemState& record = state.items[static_cast<size_t>(item)];
    std::string_view line = state.ItemLine(item);
    record.location = TagNumber(line, "loc:");
    record.seen = kNeverNoticed;
    // Hidden when the text "hid:1" occurs anywhere in the line, letter case ignored.
    record.hidden = HasTag(line, "hid:1");
  }
  for (int item : kItemsNoticedAtStart) {
    // Numbers in kItemsNoticedAtStart beyond this world's items are skipped.
    if (state.IsItem(item)) state.items[static_cast<size_t>(item)].seen = kNoticed;
  }
}

WorldLoadResult LoadWorld(const std::filesystem::path& root) {
  WorldLoadResult result;
  ListFile lists[4];
  const ListFileFormat* formats[4] = {&kItemsFile, &kRoomsFile, &kCommandsFile, &kBeforeCommandsFile};
  for (int i = 0; i < 4; ++i) {
    auto read = ReadListFile(root, *formats[i]);
    if (!read.file) {
      result.error = read.error;
      return result;
    }
    lists[i] = std::move(*read.file);
  }
  if (auto error = CheckLines(lists[0], kItemsFile, false)) {
    result.error = *error;
    return result;
  }
  if (auto error = CheckLines(lists[1], kRoomsFile, true)) {
    result.error = *error;
    return result;
  }
  // An empty rooms file passes the line checks, so it is refused here, pointing at its terminator
  // line.
  if (lists[1].records.empty()) {
    result.error = {std::string(kRoomsFile.name), lists[1].terminatorLine, "the world has no room"};
    return result;
  }

  GameState state;
  for (auto& line : lists[0].records) state.AddItem(std::move(line));
  for (auto& line : lists[1].records) state.AddRoom(std::move(line));
  World& world = state.EditWorld();
  world.commandRules = std::move(lists[2].records);
  world.automaticRules = std::move(lists[3].records);
  SetStartingItemState(state);
  result.showTipsAtStart = ReadSettings(root);
  result.state = std::move(state);
  return result;
}

}  // namespace orlimond::world
