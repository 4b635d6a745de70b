#include "play/leftover_files.h"

#include <map>
#include <string>
#include <vector>

#include "dictionary/lesson.h"
#include "review/review_list.h"
#include "world/settings_file.h"
#include "saves/save_file.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::play {

int RemoveLeftoverTemporaries(const std::filesystem::path& root) {
  std::vector<std::string> written{saves::kQuickSaveFile, saves::kAutoSaveFile, saves::kNotesFile, world::kSettingsFile, std::string(dictionary::kLessonWritePath),
                                    std::string(review::kReviewFile)};
  for (int slot = 1; slot <= saves::kSlotCount; ++slot) written.push_back(saves::SlotFileName(slot));
  // Grouped by folder, so that each folder is read once.
  std::map<std::string, std::vector<std::string>> folders;
  for (const std::string& file : written) {
    const size_t slash = file.rfind('/');
    folders[file.substr(0, slash)].push_back(file.substr(slash + 1));
  }
  int removed = 0;
  for (const auto& [folder, names] : folders) removed += text::RemoveLeftoverTemporaries(text::ResolvePath(root, folder), names);
  return removed;
}

}  // namespace orlimond::play
