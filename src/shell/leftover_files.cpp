/*
 * Gathers the path of every file the game writes (quick save, notes, settings, lesson file and
 * each slot file) and removes leftover temporaries beside each one, returning the total number
 * removed.
 */
#include "shell/leftover_files.h"

#include <string>
#include <vector>

#include "dictionary/lesson.h"
#include "engine/settings_file.h"
#include "shell/save_file.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::shell {

int RemoveLeftoverTemporaries(const std::filesystem::path& root) {
  std::vector<std::string> written{kQuickSaveFile, kNotesFile, engine::kSettingsFile, std::string(dictionary::kLessonWritePath)};
  for (int slot = 1; slot <= kSlotCount; ++slot) written.push_back(SlotFileName(slot));
  int removed = 0;
  for (const std::string& file : written) removed += text::RemoveLeftoverTemporaries(text::ResolvePath(root, file));
  return removed;
}

}  // namespace orlimond::shell
