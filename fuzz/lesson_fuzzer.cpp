// The lesson file that "Add to Lesson" reads and rewrites: read, one entry added, written, and
// read again, which must give the same entries and keep the lines beyond the read limit.

#include <cstddef>
#include <cstdint>

#include "dictionary/lesson.h"
#include "dictionary/lookup.h"
#include "fuzz_folder.h"

namespace {

using namespace orlimond;

const fuzz::FuzzFolder& Folder() {
  static const fuzz::FuzzFolder folder(ORLIMOND_FUZZ_WORLD);
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::FuzzFolder& folder = Folder();
  folder.Write(dictionary::kLessonWritePath, {reinterpret_cast<const char*>(data), size});

  dictionary::LessonList list = dictionary::LoadLessonList(folder.root());
  const dictionary::DictionaryEntry entry{"key", "[ki:]", "klic", "a metal tool that opens a lock", "key.png", "key.wav"};
  const bool held = dictionary::IsInLesson(list, entry, dictionary::EntryLayout::English);
  if (held || !dictionary::AddToLesson(list, entry, dictionary::EntryLayout::English)) return 0;
  fuzz::Require(dictionary::IsInLesson(list, entry, dictionary::EntryLayout::English), "the added entry is not in the lesson");
  fuzz::Require(dictionary::WriteLessonFile(folder.root(), list), "the lesson file was not written");

  const dictionary::LessonList again = dictionary::LoadLessonList(folder.root());
  if (list.entries.size() <= dictionary::LessonList::kReadLimit) {
    fuzz::Require(again.entries == list.entries, "the lesson reads back with other entries");
    fuzz::Require(again.unreadLines == list.unreadLines, "the lines beyond the read limit changed");
  }
  return 0;
}
