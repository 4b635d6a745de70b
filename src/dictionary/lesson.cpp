/*
 * Reads the lesson file into a LessonList, tests and adds dictionary entries, and writes the list
 * back. The file is two header lines and then seven-line entries whose seventh line is a
 * separator. Loading keeps six fields per entry, and writing restores the separators and the
 * header.
 */
#include "dictionary/lesson.h"

#include <algorithm>

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::dictionary {
namespace {

constexpr size_t kHeaderLines = 2;
constexpr size_t kEntryLines = 7;
const std::string kLessonTitle = text::FromUtf8("My Quarrow Vocab/inf:Slovíčka uložená ve hře Quarrow");

}  // namespace

LessonList LoadLessonList(const std::filesystem::path& root) {
  LessonList list;
  const auto lines = text::ReadLines(text::ResolvePath(root, kLessonReadPath));
  if (!lines) return list;
  size_t next = kHeaderLines;
  // Only whole seven-line groups are read; fewer than seven trailing lines are not kept.
  while (next + kEntryLines <= lines->size()) {
    // After kReadLimit entries, the remaining lines are held verbatim in unreadLines and written
    // back after the list.
    if (list.entries.size() == LessonList::kReadLimit) {
      list.unreadLines.assign(lines->begin() + static_cast<std::ptrdiff_t>(next), lines->end());
      break;
    }
    const auto* line = &(*lines)[next];
    list.entries.push_back({line[0], line[1], line[2], line[3], line[4], line[5]});
    next += kEntryLines;
  }
  // Changed compares against this count, so only additions mark the list as changed.
  list.openingCount = list.entries.size();
  return list;
}

bool IsInLesson(const LessonList& list, const DictionaryEntry& entry, EntryLayout layout) {
  return std::any_of(list.entries.begin(), list.entries.end(), [&](const LessonEntry& held) {
    // A Czech-English entry has no definition to compare, so only its two words are matched.
    if (layout == EntryLayout::CzechEnglish) {
      return text::EqualsIgnoringCase(held.czech, entry.headword) &&
             text::EqualsIgnoringCase(held.english, entry.translation);
    }
    return text::EqualsIgnoringCase(held.english, entry.headword) &&
           text::EqualsIgnoringCase(held.czech, entry.translation) &&
           text::EqualsIgnoringCase(held.definition, entry.definition);
  });
}

LessonEntry MakeLessonEntry(const DictionaryEntry& entry, EntryLayout layout) {
  if (layout == EntryLayout::CzechEnglish) {
    return {entry.translation, "", "", entry.headword, "<none>", entry.soundField};
  }
  return {entry.headword, entry.grammarNote, entry.definition, entry.translation, entry.pictureFile, entry.soundField};
}

bool AddToLesson(LessonList& list, const DictionaryEntry& entry, EntryLayout layout) {
  if (list.Full()) return false;
  list.entries.push_back(MakeLessonEntry(entry, layout));
  return true;
}

std::string LessonFileContent(const LessonList& list) {
  // The second header line is written as "3", whatever was read.
  std::vector<std::string> lines{kLessonTitle, "3"};
  for (const LessonEntry& e : list.entries) {
    lines.insert(lines.end(), {e.english, e.grammarNote, e.definition, e.czech, e.pictureFile, e.soundField, "---"});
  }
  lines.insert(lines.end(), list.unreadLines.begin(), list.unreadLines.end());
  return text::JoinLines(lines);
}

bool WriteLessonFile(const std::filesystem::path& root, const LessonList& list) {
  return text::WriteFileAtomically(text::ResolvePath(root, kLessonWritePath), LessonFileContent(list));
}

}  // namespace orlimond::dictionary
