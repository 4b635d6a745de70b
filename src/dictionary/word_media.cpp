/*
 * Turns an entry's sound and picture fields into file paths under the data root, looked up through
 * FindDataFile, and fits a picture into a fixed square box. ResolveWordSound first strips known
 * endings from a name, then probes the variants in a fixed order and returns the first one that
 * exists.
 */
#include "dictionary/word_media.h"

#include <algorithm>
#include <cstdint>

#include "dictionary/data_files.h"
#include "text/letter_case.h"

namespace orlimond::dictionary {
namespace {

// The comparison ignores case and removes at most one occurrence; the result tells whether
// anything was removed.
bool DropSuffix(std::string& s, std::string_view suffix) {
  if (s.size() < suffix.size() || !text::EqualsIgnoringCase(std::string_view(s).substr(s.size() - suffix.size()), suffix)) {
    return false;
  }
  s.resize(s.size() - suffix.size());
  return true;
}

// The product is taken in 64 bits so side * to cannot overflow int. The floor of 1 keeps a very
// thin picture visible: Scaled(1, 137, 500) would be 0 and becomes 1.
int Scaled(int side, int to, int from) {
  return std::max(1, static_cast<int>(static_cast<std::int64_t>(side) * to / from));
}

}  // namespace

SoundField SplitSoundField(std::string_view field) {
  SoundField parts;
  // The ".wav" match ignores case, and + 4 keeps the extension in the name. The name and the
  // transcription are found independently of each other.
  const size_t wav = text::FindIgnoringCase(field, ".wav");
  if (wav != std::string_view::npos) parts.recordedName = std::string(field.substr(0, wav + 4));
  const size_t bar = field.find('|');
  if (bar != std::string_view::npos) parts.transcription = std::string(field.substr(bar + 1));
  return parts;
}

std::string ResolveWordSound(const std::filesystem::path& root, std::string_view name) {
  std::string base(name);
  // Order matters: "dog.am.wav" loses ".wav" and then ".am", giving "dog"; "dog.br.wav" loses
  // ".wav", skips ".am" and then loses ".br".
  DropSuffix(base, ".wav");
  DropSuffix(base, ".am");
  DropSuffix(base, ".br");
  if (base.empty()) return {};
  for (std::string_view suffix : {".am.wav", ".wav", ".br.wav"}) {
    std::string file = base + std::string(suffix);
    if (FindDataFile(root, kSoundFolder, file)) return file;
  }
  return {};
}

std::optional<std::filesystem::path> WordSoundPath(const std::filesystem::path& root, std::string_view file) {
  return FindDataFile(root, kSoundFolder, file);
}

std::optional<std::filesystem::path> WordPicturePath(const std::filesystem::path& root, std::string_view pictureFile) {
  if (pictureFile.empty() || pictureFile == "-" || text::EqualsIgnoringCase(pictureFile, "<none>")) return std::nullopt;
  return FindDataFile(root, kPictureFolder, pictureFile);
}

// Example: 274×548 is too tall, so the width becomes 274*137/548 = 68 and the height 137; it is
// drawn at left (137-68)/2 = 34, top 8.
std::optional<PictureFit> FitWordPicture(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  if (height > kPictureSide) {
    width = Scaled(width, kPictureSide, height);
    height = kPictureSide;
  }
  if (width > kPictureSide) {
    height = Scaled(height, kPictureSide, width);
    width = kPictureSide;
  }
  return PictureFit{(kPictureSide - width) / 2, kPictureTop + (kPictureSide - height) / 2, width, height};
}

}  // namespace orlimond::dictionary
