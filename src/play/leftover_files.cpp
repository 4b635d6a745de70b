#include "play/leftover_files.h"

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
  int removed = 0;
  for (const std::string& file : written) removed += text::RemoveLeftoverTemporaries(text::ResolvePath(root, file));
  return removed;
}

}  // namespace orlimond::play
