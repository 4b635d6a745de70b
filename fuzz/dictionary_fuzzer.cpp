// The dictionary's data under fuzzed queries: the input's first byte chooses the file it
// replaces (the English letter file of the query, the Czech one, irreg.dat or irregverbs.dat),
// the rest up to the first line break is the query and the remainder the file. The entries
// found are turned into what the window shows: transcription, sound, picture and lesson entry.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/data_files.h"
#include "dictionary/lesson.h"
#include "dictionary/lookup.h"
#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "fuzz_folder.h"
#include "text/code_page.h"

namespace {

using namespace orlimond;

constexpr std::string_view kLetterLines = "about\r\n[@'baUt]\r\no\r\nasi\r\nnearly\r\n-\r\nabout.wav\r\n";
constexpr std::string_view kIrregular = "be,+was,+were,+been\r\ngo\r\n+went\r\n+gone\r\n";

const fuzz::FuzzFolder& Folder() {
  static const fuzz::FuzzFolder folder(ORLIMOND_FUZZ_WORLD);
  return folder;
}

// "Dictionary/Eng/a.dat" for a query starting with "a"; nothing for a character no file name holds.
std::string LetterFile(std::string_view folder, std::string_view query) {
  if (query.empty()) return {};
  const char first = query.front();
  if (first == '/' || first == '\\' || first == '.' || first == '\0') return {};
  return std::string(folder) + "/" + text::ToUtf8(std::string(1, first)) + ".dat";
}

void Show(const std::filesystem::path& root, const dictionary::DictionaryEntry& entry) {
  dictionary::ConvertTranscription(entry.grammarNote);
  dictionary::SplitSoundField(entry.soundField);
  dictionary::WordPicturePath(root, entry.pictureFile);
  dictionary::WordSoundPath(root, entry.soundField);
  dictionary::MakeLessonEntry(entry, dictionary::EntryLayout::English);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fuzz::FuzzFolder& folder = Folder();
  const int kind = data[0] % 4;
  const std::string_view rest = fuzz::Rest(data, size);
  const size_t lineEnd = rest.find('\n');
  std::string_view query = rest.substr(0, lineEnd == std::string_view::npos ? rest.size() : lineEnd);
  if (!query.empty() && query.back() == '\r') query.remove_suffix(1);
  const std::string_view file = lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);

  const bool czech = kind == 1;
  const std::string normalised = czech ? std::string(query) : dictionary::NormaliseEnglishText(query);
  const std::string letterFile = LetterFile(czech ? dictionary::kCzechFolder : dictionary::kEnglishFolder, normalised);
  if (!letterFile.empty()) folder.Write(letterFile, kind <= 1 ? file : kLetterLines);
  folder.Write(dictionary::kIrregularFormsFile, kind == 2 ? file : kIrregular);
  folder.Write(dictionary::kIrregularVerbsFile, kind == 3 ? file : kIrregular);

  dictionary::DictionaryLookup lookup(folder.root());
  if (czech) {
    lookup.LookUpCzech(normalised);
  } else {
    lookup.LookUpEnglish(normalised);
  }
  for (const auto& entry : lookup.history().entries) Show(folder.root(), entry);

  if (!letterFile.empty()) folder.Remove(letterFile);
  return 0;
}
