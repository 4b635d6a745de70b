#pragma once
// The files a game loads (the world's and the lexicon's) as one compiled record with the rule
// index, kept in the game folder: a start reads it in place of reading, unscrambling, checking
// and indexing six files. It names the size and time of each file it was made from and is used
// only while they match; else, or when it is damaged, the files are loaded as ever and the
// image made again, once the files are a few seconds old (a file changed twice within one tick
// of the file system's clock would keep its time). A folder that cannot be written keeps none
// and loads the files each time.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "language/lexicon.h"
#include "language/rule_index.h"
#include "world/game_state.h"
#include "world/load_error.h"

namespace orlimond::play {

inline constexpr const char* kLoadImageFile = "Orlimond/data/.load-image";

struct LoadedFiles {
  std::optional<world::GameState> state;  // the world with every starting value set
  bool showTipsAtStart = false;
  std::optional<language::Lexicon> lexicon;
  std::optional<language::CommandRuleIndex> ruleIndex;  // of state's world
  bool fromImage = false;
  world::LoadError error;  // when state or lexicon is missing
};

// Loads the game folder's world and lexicon, from its image when that is whole and made from
// the files as they are, else from the files, then writing the image.
LoadedFiles LoadGameFiles(const std::filesystem::path& root);

// An image's content, its lines read in place from `bytes`, which `owner` keeps; none unless it is
// whole and made from files of these stamps.
std::optional<LoadedFiles> ReadLoadImage(std::string_view bytes, std::shared_ptr<const void> owner,
                                         std::string_view stamps);

}  // namespace orlimond::play
