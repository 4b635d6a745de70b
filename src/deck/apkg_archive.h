#pragma once
// The .apkg zip archive: the collection, the media files numbered 0, 1, … and the "media" map
// from those numbers to the files' names.

#include <filesystem>
#include <string>
#include <vector>

#include "deck/anki_deck.h"

namespace orlimond::deck {

// The "media" map as JSON.
std::string MediaMap(const std::vector<DeckMedia>& media);

// Writes the archive (complete or not at all); the problem, or empty.
std::string WriteArchive(const std::filesystem::path& file, const std::filesystem::path& collection,
                         const std::vector<DeckMedia>& media);

}  // namespace orlimond::deck
