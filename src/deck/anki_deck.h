#pragma once
// The review list as a flash-card deck for Anki: an .apkg package (an SQLite collection, the
// recordings and pictures, and the map of their names, in a zip archive) and a plain text
// export with Anki's file headers. Everything written is UTF-8.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "review/review_list.h"

namespace orlimond::deck {

// A word's fields in UTF-8; media by their names inside the deck; the schedules of its cards
// (English to Czech, Czech to English).
struct DeckNote {
  std::string english;
  std::string czech;
  std::string transcription;
  std::string sentence;
  std::string picture;
  std::string sound;
  std::array<review::Card, 2> cards{};
};

struct DeckMedia {
  std::string name;
  std::filesystem::path file;
};

struct DeckContent {
  std::vector<DeckNote> notes;
  std::vector<DeckMedia> media;
};

inline constexpr const char* kFieldNames[] = {"English", "Czech", "Transcription", "Sentence", "Picture", "Sound"};

// The words of the list, with the recordings and pictures the dictionary holds for them.
DeckContent CollectDeck(const std::filesystem::path& root, const review::ReviewList& list);

// The notes' fields as Anki stores them (HTML, media as <img> and [sound:]).
std::vector<std::string> NoteFields(const DeckNote& note);

// A tab-separated text file with Anki's headers.
std::string TextExport(const DeckContent& deck);

// Writes the package; the problem, or empty. `nowMs` names the notes and cards.
std::string WriteApkg(const std::filesystem::path& file, const DeckContent& deck, int64_t nowMs);

// FILE with ".txt" in place of its extension (added when that is its extension).
std::filesystem::path TextExportPath(const std::filesystem::path& file);

// The review list of the player's folder as FILE (the package) and the text export beside it;
// the problem, or empty.
std::string ExportAnki(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace orlimond::deck
