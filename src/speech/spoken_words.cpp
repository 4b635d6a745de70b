/*
 * Parses WAV bytes into samples and keeps a folder cache of synthesised words. SpokenWordFile
 * turns a code-page word into a file name and returns an existing file as it is. Otherwise it
 * synthesises the word at normal pace, writes it with WavFile, and prunes the folder to
 * kSpokenWordsKept files by last write time. ParseWav walks the RIFF chunks and accepts only mono
 * 16-bit PCM.
 */
#include "speech/spoken_words.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/text_file.h"

namespace orlimond::speech {
namespace {

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  // Reads `count` bytes from `at`, taking the last byte first so the first ends lowest; bytes 0x10
  // 0x27 give 0x2710. The caller keeps at + count within bytes.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// The file name of a word: its lower-case letters in UTF-8, blanks as "_"; empty for no word.
std::string FileNameOf(std::string_view codePageWord) {
  std::string name;
  for (char c : text::ToLower(codePageWord)) {
    // After lowering, bytes from 0xC0 up count as letters along with a to z.
    const bool letter = (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0xC0;
    if (letter || c == '\'' || c == '-') {
      name += c;
    } else if (c == ' ' && !name.empty() && name.back() != '_') {
      name += '_';
    } else {
      return {};
    }
  }
  // The 60-byte limit is checked in code-page bytes, before the UTF-8 conversion lengthens the
  // name.
  if (name.empty() || name.size() > 60 || name.front() == '-' || name.front() == '_') return {};
  return text::ToUtf8(name) + ".wav";
}

// Removes the least recently made files beyond the number kept.
void Prune(const std::filesystem::path& folder) {
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
  std::error_code error;
  // The error_code overloads make a missing or unreadable folder end the scan instead of throwing.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() != ".wav") continue;
    std::error_code timeError;
    const auto time = it->last_write_time(timeError);
    // Files whose time cannot be read are neither counted nor removed.
    if (!timeError) files.emplace_back(time, it->path());
  }
  if (files.size() <= kSpokenWordsKept) return;
  // Pairs sort by time first, so the oldest come first; with 305 files, indices 0 to 4 are
  // removed.
  std::sort(files.begin(), files.end());
  // Removal errors are ignored; `error` no longer controls any loop here.
  for (std::size_t i = 0; i + kSpokenWordsKept < files.size(); ++i) std::filesystem::remove(files[i].second, error);
}

}  // namespace

std::optional<Pcm> ParseWav(std::string_view bytes) {
  // The first 12 bytes must be "RIFF", a size that is not checked, and "WAVE".
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  Pcm pcm;
  bool format = false;
  // Each chunk has an 8-byte header: a 4-byte id and a little-endian size.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = LittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // Written as a subtraction so that body + size cannot overflow; body is at most bytes.size()
    // because at + 8 is.
    if (size > bytes.size() - body) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      // Format tag 1 (PCM), one channel, and 16 bits per sample at body offset 14; anything else
      // is refused.
      if (LittleEndian(bytes, body, 2) != 1 || LittleEndian(bytes, body + 2, 2) != 1 || LittleEndian(bytes, body + 14, 2) != 16) {
        return std::nullopt;
      }
      pcm.sampleRate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
      format = true;
    } else if (id == "data" && format) {
      // An odd trailing byte in the data is dropped.
      pcm.samples.resize(size / 2);
      for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = static_cast<std::int16_t>(LittleEndian(bytes, body + 2 * i, 2));
      }
      // A rate of 0 from the fmt chunk is refused.
      return pcm.sampleRate > 0 ? std::optional<Pcm>(std::move(pcm)) : std::nullopt;
    }
    // Chunks are padded to an even length, so an odd size skips one more byte.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> SpokenWordFile(const std::filesystem::path& folder, std::string_view codePageWord) {
  const std::string name = FileNameOf(codePageWord);
  if (name.empty()) return std::nullopt;
  const std::filesystem::path file = folder / name;
  std::error_code error;
  // An existing file is reused without reading its content.
  if (std::filesystem::is_regular_file(file, error)) return file;
  // No stop flag is passed, so the word is always synthesised to its end.
  const Pcm pcm = Synthesise(codePageWord, Pace::Normal);
  if (pcm.samples.empty()) return std::nullopt;
  std::filesystem::create_directories(folder, error);
  // If an unsynced file is lost, the word is synthesised again the next time it is asked for.
  if (error || !text::WriteFileAtomically(file, WavFile(pcm), text::Durability::Unsynced)) return std::nullopt;
  // Pruning runs only after a new file is written, once for each addition.
  Prune(folder);
  return file;
}

}  // namespace orlimond::speech
