#pragma once
// The words a player has looked up, kept for review in the player's folder beside the lesson
// file: each word with the sentence it was met in, its translation, transcription, picture and
// recording, and two cards (English to Czech, Czech to English) with their schedules; and the
// number of reviews made on each day. Text is in the code page.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/lookup.h"
#include "review/fsrs.h"

namespace orlimond::review {

inline constexpr std::string_view kReviewFile = "Lexora/Lessons/Orlimond review.txt";

// Days since 1970-01-01.
using Day = int;
Day Today();
std::string DayText(Day day);
std::optional<Day> ParseDay(std::string_view text);

enum class Direction { EnglishToCzech = 0, CzechToEnglish = 1 };

struct Card {
  int reviews = 0;  // 0: new, due the day its word was added
  int lapses = 0;
  Memory memory;
  Day lastReview = 0;
  Day due = 0;

  bool operator==(const Card&) const = default;
};

struct ReviewWord {
  std::string english;
  std::string czech;
  std::string transcription;
  std::string picture;    // the dictionary's picture name, or empty
  std::string recording;  // the dictionary's recording name, or empty
  std::string sentence;   // where it was met in the story, or empty
  Day added = 0;
  std::array<Card, 2> cards;

  Card& card(Direction d) { return cards[static_cast<size_t>(d)]; }
  const Card& card(Direction d) const { return cards[static_cast<size_t>(d)]; }
  bool operator==(const ReviewWord&) const = default;
};

struct ReviewList {
  std::vector<ReviewWord> words;
  std::map<Day, int> reviewsPerDay;
};

struct LoadedReviewList {
  ReviewList list;
  // Set when the file was damaged: what was wrong and where the file was put aside.
  std::string problem;
  // False when a damaged file could not be put aside: it must not be written over.
  bool writable = true;
};

// Reads the list; no file is an empty list. A damaged file is renamed aside and an empty list
// begins, with the problem told.
LoadedReviewList LoadReviewList(const std::filesystem::path& root);

std::string ReviewFileContent(const ReviewList& list);
// Replaces the file once its new content is complete; false when it cannot be written.
bool WriteReviewList(const std::filesystem::path& root, const ReviewList& list);

// The word as a dictionary entry gives it, added on `today` with new cards.
ReviewWord MakeReviewWord(const dictionary::DictionaryEntry& entry, bool czechHeadword, std::string sentence, Day today);

// Adds the word unless the list holds it (its English and Czech, letter case ignored); true when added.
bool AddWord(ReviewList& list, ReviewWord word);

// Adds a looked-up word to the file; the problem to tell, or empty.
std::string RecordLookup(const std::filesystem::path& root, const ReviewWord& word);

}  // namespace orlimond::review
