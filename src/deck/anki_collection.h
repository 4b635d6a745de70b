#pragma once
// The deck's SQLite collection: tables col, notes, cards, revlog and graves with one note type
// (two cards, English to Czech and Czech to English typed) and one deck, all cards new.

#include <cstdint>
#include <filesystem>
#include <string>

#include "deck/anki_deck.h"

namespace orlimond::deck {

inline constexpr int64_t kDeckId = 1700000000001;
inline constexpr int64_t kNoteTypeId = 1700000000002;

// Writes a new collection file (replacing any); the problem, or empty.
std::string WriteCollection(const std::filesystem::path& file, const DeckContent& deck, int64_t nowMs);

// The note's checksum: the first 8 hex digits of the SHA-1 of its first field without HTML.
int64_t FieldChecksum(const std::string& sortField);

}  // namespace orlimond::deck
