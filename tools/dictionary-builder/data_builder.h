#pragma once
// Chooses the headwords and writes the Dictionary and Lexora folders.

#include <filesystem>

namespace orlimond::builder {

struct BuildOptions {
  std::filesystem::path target;       // the folder beside the game's folder "Orlimond"
  int headwordCount = 1000000;        // the commonest words, all by default; the game's words come on top
  std::filesystem::path gameData;     // the game's UTF-8 source texts (.dat), read for their words
  std::filesystem::path listsFolder;  // the hand-checked irregular forms and translation overrides
  std::filesystem::path pictures;     // the game's SVG pictures of the story's things, one per headword
  bool sounds = true;
};

void BuildDictionary(const BuildOptions& options);

}  // namespace orlimond::builder
