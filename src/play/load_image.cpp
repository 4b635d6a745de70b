#include "play/load_image.h"

#include <array>
#include <chrono>
#include <cstring>
#include <string_view>

#include "text/byte_image.h"
#include "text/paths.h"
#include "text/platform.h"
#include "text/text_file.h"
#include "world/list_file.h"
#include "world/settings_file.h"
#include "world/world_loader.h"

namespace orlimond::play {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "Orlimond load image";
// The image: its name, format and stamps, the lines of the six files, the rule index, the
// lexicon's tables, the items' starting values, and last the checksum of everything before it.
// The format is raised whenever what the image holds, or how the index is built, changes.
constexpr uint64_t kFormat = 4;

constexpr std::array<std::string_view, 6> kSourceFiles{world::kItemsFile.name, world::kRoomsFile.name,
                                                       world::kCommandsFile.name, world::kBeforeCommandsFile.name,
                                                       language::kWordListFile, language::kVerbListFile};

// A file changed again within the file system's clock tick keeps its time; an image is made
// only from files older than this, so that any later change shows in their times.
constexpr auto kSettled = std::chrono::seconds(3);

struct SourceStamps {
  std::string bytes;    // the size and time of every file the image is made from
  bool settled = true;  // every file is older than kSettled
};

// None when a file is missing.
std::optional<SourceStamps> StampsOf(const fs::path& root) {
  SourceStamps stamps;
  text::ByteImageWriter out;
  const int64_t settledBefore =
      std::chrono::duration_cast<std::chrono::nanoseconds>((std::chrono::system_clock::now() - kSettled).time_since_epoch())
          .count();
  for (std::string_view name : kSourceFiles) {
    const auto stamp = text::StampOfFile(text::ResolvePath(root, name));
    if (!stamp) return std::nullopt;
    out.Number(stamp->size);
    out.Number(static_cast<uint64_t>(stamp->changed));
    stamps.settled = stamps.settled && stamp->changed < settledBefore;
  }
  stamps.bytes = out.bytes();
  return stamps;
}

// The starting place, seen state and hidden flag of every item, as read from its line.
void WriteStartingItems(text::ByteImageWriter& out, const std::vector<world::ItemState>& items) {
  std::vector<int32_t> locations, seen, hidden;
  for (const world::ItemState& item : items) {
    locations.push_back(item.location);
    seen.push_back(item.seen);
    hidden.push_back(item.hidden ? 1 : 0);
  }
  out.Values(locations);
  out.Values(seen);
  out.Values(hidden);
}

bool ReadStartingItems(text::ByteImageReader& in, std::vector<world::ItemState>& items) {
  const auto locations = in.Values<int32_t>();
  const auto seen = in.Values<int32_t>();
  const auto hidden = in.Values<int32_t>();
  if (!in.ok() || locations.size() != items.size() || seen.size() != items.size() || hidden.size() != items.size()) {
    return false;
  }
  for (size_t i = 0; i < items.size(); ++i) items[i] = {locations[i], seen[i], hidden[i] != 0};
  return true;
}

std::string ComposeImage(const std::string& stamps, const LoadedFiles& files) {
  text::ByteImageWriter out;
  out.Bytes(kMagic);
  out.Number(kFormat);
  out.Bytes(stamps);
  const world::World& world = *files.state->world;
  out.Lines(world.itemLines);
  out.Lines(world.roomLines);
  out.Lines(world.commandRules);
  out.Lines(world.automaticRules);
  out.Lines(files.lexicon->words());
  out.Lines(files.lexicon->verbs());
  files.ruleIndex->WriteImage(out);
  files.lexicon->WriteTables(out);
  WriteStartingItems(out, files.state->items);
  std::string image = out.bytes();
  const uint64_t checksum = text::ContentHash(image);
  image.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
  return image;
}

LoadedFiles LoadFromFiles(const fs::path& root) {
  LoadedFiles files;
  auto world = world::LoadWorld(root);
  if (!world.state) {
    files.error = world.error;
    return files;
  }
  auto lexicon = language::LoadLexicon(root);
  if (!lexicon.lexicon) {
    files.error = lexicon.error;
    return files;
  }
  files.state = std::move(world.state);
  files.showTipsAtStart = world.showTipsAtStart;
  files.lexicon = std::move(lexicon.lexicon);
  files.ruleIndex.emplace(files.state->world);
  return files;
}

}  // namespace

std::optional<LoadedFiles> ReadLoadImage(std::string_view bytes, std::shared_ptr<const void> owner,
                                         std::string_view stamps) {
  uint64_t checksum = 0;
  if (bytes.size() < sizeof checksum) return std::nullopt;
  std::memcpy(&checksum, bytes.data() + bytes.size() - sizeof checksum, sizeof checksum);
  bytes.remove_suffix(sizeof checksum);
  if (text::ContentHash(bytes) != checksum) return std::nullopt;
  text::ByteImageReader in(bytes);
  if (in.Bytes() != kMagic || in.Number() != kFormat || in.Bytes() != stamps) return std::nullopt;
  text::LineTable lists[6];
  for (auto& lines : lists) lines = in.Lines();
  const auto& [items, rooms, commandRules, automaticRules, words, verbs] = lists;
  // Entry 0 of the items and the rooms is none.
  auto fits = [](const text::LineTable& lines, int capacity, size_t least = 0) {
    return lines.ends.size() >= least && lines.ends.size() <= static_cast<size_t>(capacity);
  };
  if (!in.ok() || !fits(items, world::kItemsFile.capacity + 1, 1) || !fits(rooms, world::kRoomsFile.capacity + 1, 2) ||
      !fits(commandRules, world::kCommandsFile.capacity) || !fits(automaticRules, world::kBeforeCommandsFile.capacity) ||
      !fits(words, language::kMaxWordLines) || !fits(verbs, language::kMaxVerbLines)) {
    return std::nullopt;
  }
  LoadedFiles files;
  world::GameState& state = files.state.emplace();
  state.items.resize(items.ends.size());
  state.rooms.resize(rooms.ends.size());
  world::World& world = state.EditWorld();
  world.itemLines = text::LineList(owner, items);
  world.roomLines = text::LineList(owner, rooms);
  world.commandRules = text::LineList(owner, commandRules);
  world.automaticRules = text::LineList(owner, automaticRules);
  files.ruleIndex = language::CommandRuleIndex::ReadImage(state.world, in);
  if (!files.ruleIndex) return std::nullopt;
  files.lexicon = language::Lexicon::ReadTables(text::LineList(owner, words), text::LineList(owner, verbs), in);
  if (!files.lexicon || !ReadStartingItems(in, state.items) || !in.AtEnd()) return std::nullopt;
  files.fromImage = true;
  return files;
}

LoadedFiles LoadGameFiles(const fs::path& root) {
  const auto stamps = text::KeepsCaches() ? StampsOf(root) : std::nullopt;
  const fs::path image = text::ResolvePath(root, kLoadImageFile);
  if (stamps) {
    if (auto mapped = text::MappedFile::Open(image)) {
      auto owner = std::make_shared<const text::MappedFile>(std::move(*mapped));
      if (auto files = ReadLoadImage(owner->bytes(), owner, stamps->bytes)) {
        files->showTipsAtStart = world::ReadSettings(root);
        return std::move(*files);
      }
    }
  }
  LoadedFiles files = LoadFromFiles(root);
  // Only a speed-up: a folder that cannot hold it loads the files the next time too.
  if (stamps && stamps->settled && files.state && files.lexicon) {
    text::WriteFileAtomically(image, ComposeImage(stamps->bytes, files), text::Durability::Unsynced);
  }
  return files;
}

}  // namespace orlimond::play
