#pragma once
// The vocabulary lesson that the dictionary window collects entries into: read when the window
// opens, written back when it closes after an addition.

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/lookup.h"

namespace orlimond::dictionary {

inline constexpr std::string_view kLessonReadPath = "Lexora/lessons/My Quarrow Vcb.txt";
inline constexpr std::string_view kLessonWritePath = "Lexora/Lessons/My Quarrow Vcb.txt";

struct LessonEntry {
  std::string english;
  std::string grammarNote;
  std::string definition;
  std::string czech;
  std::string pictureFile;
  std::string soundField;

  bool operator==(const LessonEntry&) const = default;
};

// Which display shows an entry, and so which column of the lesson layout it is stored by.
enum class EntryLayout { English, CzechEnglish };

struct LessonList {
  static constexpr size_t kReadLimit = 998;
  static constexpr size_t kCapacity = 999;

  std::vector<LessonEntry> entries;
  size_t openingCount = 0;
  // Lines after the entries read, when the file holds more than the read limit: written back
  // after the list so that nothing of the file is lost.
  std::vector<std::string> unreadLines;

  bool Full() const { return entries.size() >= kCapacity; }
  bool Changed() const { return entries.size() > openingCount; }
};

LessonList LoadLessonList(const std::filesystem::path& root);

// Whether the list holds the entry on display (letter case ignored).
bool IsInLesson(const LessonList& list, const DictionaryEntry& entry, EntryLayout layout);

// The lesson entry made from a dictionary entry by the layout's column.
LessonEntry MakeLessonEntry(const DictionaryEntry& entry, EntryLayout layout);

// Adds the entry; false, adding nothing, when the list is full.
bool AddToLesson(LessonList& list, const DictionaryEntry& entry, EntryLayout layout);

// The whole lesson file's content for the list (code page, CR LF).
std::string LessonFileContent(const LessonList& list);

// Replaces the lesson file once its new content is complete. False when it cannot be written
// (for example, when Lexora's lesson folder does not exist).
bool WriteLessonFile(const std::filesystem::path& root, const LessonList& list);

}  // namespace orlimond::dictionary
