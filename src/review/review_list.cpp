/*
 * Keeps the review list as a tab-separated text file. A fixed header line comes first, then one
 * "word" line per word with ten fields, its last two being the cards. Each card is six
 * space-separated numbers and days. After the words comes one "reviews" line per day with its
 * count. Loading takes the whole file or none of it: a file that fails is renamed aside, so the
 * next write starts a new list. A file that cannot be renamed marks the list as unwritable.
 * RecordLookup reads, adds and writes on every call.
 */
#include "review/review_list.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <type_traits>

#include "dictionary/word_media.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::review {
namespace {

namespace fs = std::filesystem;
namespace chrono = std::chrono;

constexpr std::string_view kHeader = "Orlimond review list 1";
constexpr size_t kWordFields = 10;

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    // For the last field tab is npos, and substr clamps the length to the end; any line gives at
    // least one field, and an empty line gives one empty field.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// Tabs and line breaks inside a field would split it.
std::string Field(std::string_view value) {
  std::string field(value);
  // These characters become spaces, so such a value reads back with spaces in their place.
  std::replace_if(field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return field;
}

template <typename Integer>
  requires std::is_integral_v<Integer>
bool ParseNumber(std::string_view text, Integer& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number, so "12x", " 12" and "+12" all fail.
  return error == std::errc() && end == text.data() + text.size();
}

// strtod, as not every standard library reads floating point with from_chars.
bool ParseNumber(const std::string& text, double& value) {
  // The character filter rejects spaces, "inf" and "nan" before strtod runs; isfinite then rejects
  // an overflowing value such as "1e999".
  if (text.empty() || text.find_first_not_of("0123456789.-e+") != std::string::npos) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

std::string CardText(const Card& card) {
  char stability[32], difficulty[32];
  // Six decimals are written: stability 3.173 becomes "3.173000", so a value read back can differ
  // past that point.
  std::snprintf(stability, sizeof stability, "%.6f", card.memory.stability);
  std::snprintf(difficulty, sizeof difficulty, "%.6f", card.memory.difficulty);
  return std::to_string(card.reviews) + " " + std::to_string(card.lapses) + " " + stability + " " + difficulty + " " +
         DayText(card.lastReview) + " " + DayText(card.due);
}

std::optional<Card> ParseCard(const std::string& text) {
  std::vector<std::string> parts;
  // Splits on single spaces, and "<=" keeps a trailing empty part; two spaces in a row or a
  // trailing space give a part that fails to parse or a count other than six.
  for (size_t start = 0; start <= text.size();) {
    const size_t space = std::min(text.find(' ', start), text.size());
    parts.push_back(text.substr(start, space - start));
    start = space + 1;
  }
  Card card;
  if (parts.size() != 6 || !ParseNumber(parts[0], card.reviews) || !ParseNumber(parts[1], card.lapses) ||
      !ParseNumber(parts[2], card.memory.stability) || !ParseNumber(parts[3], card.memory.difficulty)) {
    return std::nullopt;
  }
  const auto last = ParseDay(parts[4]);
  const auto due = ParseDay(parts[5]);
  // Negative counts are rejected, while stability and difficulty are taken as written.
  if (!last || !due || card.reviews < 0 || card.lapses < 0) return std::nullopt;
  card.lastReview = *last;
  card.due = *due;
  return card;
}

std::optional<ReviewWord> ParseWord(const std::vector<std::string>& f) {
  // f[0] is the "word" tag; the English field must not be empty, but the other texts may be.
  if (f.size() != kWordFields || f[1].empty()) return std::nullopt;
  ReviewWord word{f[1], f[2], f[3], f[4], f[5], f[6], 0, {}};
  const auto added = ParseDay(f[7]);
  const auto there = ParseCard(f[8]);
  const auto back = ParseCard(f[9]);
  if (!added || !there || !back) return std::nullopt;
  word.added = *added;
  // The first card is English to Czech, matching the value of each Direction.
  word.cards = {*there, *back};
  return word;
}

// Parses the lines; the number of the first bad line on failure (1 for a wrong header).
std::optional<ReviewList> ParseList(const std::vector<std::string>& lines, size_t& badLine) {
  ReviewList list;
  if (lines.empty() || lines[0] != kHeader) {
    badLine = 1;
    return std::nullopt;
  }
  for (size_t i = 1; i < lines.size(); ++i) {
    // Blank lines are skipped anywhere after the header.
    if (lines[i].empty()) continue;
    // Set before the line is parsed, so on failure it names that line, counting from 1.
    badLine = i + 1;
    const auto fields = SplitTabs(lines[i]);
    if (fields[0] == "word") {
      auto word = ParseWord(fields);
      if (!word) return std::nullopt;
      list.words.push_back(std::move(*word));
    } else if (fields[0] == "reviews" && fields.size() == 3) {
      const auto day = ParseDay(fields[1]);
      int count = 0;
      if (!day || !ParseNumber(fields[2], count) || count < 0) return std::nullopt;
      // A day listed twice keeps its last count.
      list.reviewsPerDay[*day] = count;
    } else {
      return std::nullopt;
    }
  }
  return list;
}

// A free name beside the file for keeping a damaged one.
fs::path AsidePath(const fs::path& file) {
  // The stem gets "(damaged <day>)" added; when that name is taken, " 2", " 3" and so on follow
  // until a free name turns up.
  const std::string stem = file.stem().string() + " (damaged " + DayText(Today()) + ")";
  fs::path aside = file.parent_path() / (stem + file.extension().string());
  std::error_code error;
  // On an error exists reports false, which ends the search.
  for (int n = 2; fs::exists(aside, error); ++n) {
    aside = file.parent_path() / (stem + " " + std::to_string(n) + file.extension().string());
  }
  return aside;
}

bool SameWord(const ReviewWord& a, const ReviewWord& b) {
  return text::EqualsIgnoringCase(a.english, b.english) && text::EqualsIgnoringCase(a.czech, b.czech);
}

}  // namespace

Day Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r is POSIX; the day is the local calendar date, not the UTC one.
  localtime_r(&now, &local);
  const chrono::year_month_day date{chrono::year(local.tm_year + 1900), chrono::month(unsigned(local.tm_mon + 1)),
                                    chrono::day(unsigned(local.tm_mday))};
  return static_cast<Day>(chrono::sys_days(date).time_since_epoch().count());
}

std::string DayText(Day day) {
  const chrono::year_month_day date{chrono::sys_days(chrono::days(day))};
  char buffer[16];
  // The year, month and day are zero-padded, the form ParseDay reads back.
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
  return buffer;
}

std::optional<Day> ParseDay(std::string_view text) {
  int year = 0;
  unsigned month = 0, day = 0;
  // The text must be exactly ten characters with dashes at positions 4 and 7, and each part must
  // be digits that fill it.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ParseNumber(text.substr(0, 4), year) ||
      !ParseNumber(text.substr(5, 2), month) || !ParseNumber(text.substr(8, 2), day)) {
    return std::nullopt;
  }
  const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
  // Rejects a month 13, or a day past the end of its month.
  if (!date.ok()) return std::nullopt;
  return static_cast<Day>(chrono::sys_days(date).time_since_epoch().count());
}

LoadedReviewList LoadReviewList(const fs::path& root) {
  LoadedReviewList loaded;
  const fs::path file = text::ResolvePath(root, kReviewFile);
  std::error_code error;
  // A missing file, or one whose existence cannot be checked, gives an empty, writable list with
  // no problem.
  if (!fs::exists(file, error)) return loaded;
  const auto lines = text::ReadLines(file);
  size_t badLine = 0;
  std::optional<ReviewList> list;
  if (lines) list = ParseList(*lines, badLine);
  if (list) {
    loaded.list = std::move(*list);
    return loaded;
  }
  // A file that cannot be read and one that fails to parse are both put aside.
  const std::string what = lines ? "is damaged at line " + std::to_string(badLine) : "cannot be read";
  const fs::path aside = AsidePath(file);
  fs::rename(file, aside, error);
  if (error) {
    // The damaged file is still in place, so RecordLookup must not write an empty list over it.
    loaded.writable = false;
    loaded.problem = "The review list " + file.string() + " " + what + " and cannot be put aside (" +
                     error.message() + "); words looked up now are not kept for review.";
  } else {
    loaded.problem = "The review list " + file.string() + " " + what + "; it is kept as " + aside.filename().string() +
                     " and a new list begins.";
  }
  return loaded;
}

std::string ReviewFileContent(const ReviewList& list) {
  std::vector<std::string> lines{std::string(kHeader)};
  for (const ReviewWord& w : list.words) {
    lines.push_back("word\t" + Field(w.english) + "\t" + Field(w.czech) + "\t" + Field(w.transcription) + "\t" +
                    Field(w.picture) + "\t" + Field(w.recording) + "\t" + Field(w.sentence) + "\t" + DayText(w.added) +
                    "\t" + CardText(w.cards[0]) + "\t" + CardText(w.cards[1]));
  }
  // std::map gives the days in ascending order.
  for (const auto& [day, count] : list.reviewsPerDay) {
    lines.push_back("reviews\t" + DayText(day) + "\t" + std::to_string(count));
  }
  return text::JoinLines(lines);
}

bool WriteReviewList(const fs::path& root, const ReviewList& list) {
  const fs::path file = text::ResolvePath(root, kReviewFile);
  std::error_code error;
  // A failure here is not reported on its own; the write that follows then fails.
  fs::create_directories(file.parent_path(), error);
  return text::WriteFileAtomically(file, ReviewFileContent(list));
}

ReviewWord MakeReviewWord(const dictionary::DictionaryEntry& entry, bool czechHeadword, std::string sentence, Day today) {
  const dictionary::SoundField sound = dictionary::SplitSoundField(entry.soundField);
  ReviewWord word;
  word.english = czechHeadword ? entry.translation : entry.headword;
  word.czech = czechHeadword ? entry.headword : entry.translation;
  // A transcription and a picture are kept only for an English headword.
  word.transcription = czechHeadword ? "" : sound.transcription;
  const bool noPicture = entry.pictureFile.empty() || entry.pictureFile == "-" || entry.pictureFile == "<none>";
  word.picture = czechHeadword || noPicture ? "" : entry.pictureFile;
  word.recording = sound.recordedName;
  word.sentence = std::move(sentence);
  word.added = today;
  // New cards are due the day they are made, so the word comes up for review the same day.
  for (Card& card : word.cards) card.lastReview = card.due = today;
  return word;
}

bool AddWord(ReviewList& list, ReviewWord word) {
  if (word.english.empty() || word.czech.empty()) return false;
  // Both sides compare case-insensitively, so "Key" with the same Czech matches an existing "key".
  const bool held = std::any_of(list.words.begin(), list.words.end(), [&](const ReviewWord& w) { return SameWord(w, word); });
  if (held) return false;
  list.words.push_back(std::move(word));
  return true;
}

std::string RecordLookup(const fs::path& root, const ReviewWord& word) {
  LoadedReviewList loaded = LoadReviewList(root);
  // When a damaged file could not be moved it is never written over, and the word is not kept.
  if (!loaded.writable) return loaded.problem;
  const bool added = AddWord(loaded.list, word);
  // A duplicate word writes nothing and returns only the problem from the load.
  if (added && !WriteReviewList(root, loaded.list)) {
    const std::string failed = "The review list " + text::ResolvePath(root, kReviewFile).string() + " cannot be written.";
    // The write failure follows the problem the load reported, if there was one.
    return loaded.problem.empty() ? failed : loaded.problem + " " + failed;
  }
  return loaded.problem;
}

}  // namespace orlimond::review
