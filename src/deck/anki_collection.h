#pragma once
// The deck's SQLite collection: tables col, notes, cards, revlog and graves with one note type
// (two cards, English to Czech and Czech to English typed) and one deck. Cards reviewed in the
// game arrive as review cards with their schedule; the others are new.

#include <cstdint>
#include <filesystem>
#include <string>

#include "deck/anki_deck.h"

namespace orlimond::deck {

inline constexpr int64_t kDeckId = 1700000000001;
inline constexpr int64_t kNoteTypeId = 1700000000002;

// A card's schedule as the cards table keeps it.
struct AnkiSchedule {
  int type = 0;  // 0 new, 2 review
  int queue = 0;
  int64_t due = 0;  // a new card's position, or a review card's day counted from the collection's creation day
  int interval = 0;
  int factor = 0;  // the ease in permille
  int reps = 0;
  int lapses = 0;
  std::string data;  // the memory, {"s": stability, "d": difficulty}, of a reviewed card
};

AnkiSchedule ScheduleOf(const review::Card& card, int64_t newPosition, review::Day creationDay);

// Writes a new collection file (replacing any); the problem, or empty.
std::string WriteCollection(const std::filesystem::path& file, const DeckContent& deck, int64_t nowMs);

// The note's checksum: the first 8 hex digits of the SHA-1 of its first field without HTML.
int64_t FieldChecksum(const std::string& sortField);

}  // namespace orlimond::deck
