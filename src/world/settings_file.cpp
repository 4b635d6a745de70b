/*
 * Reads the settings file under a game folder as a list of values, and from it the one setting the
 * loader uses: whether tips open at the start.
 */
#include "world/settings_file.h"

#include "text/delimited_values.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::world {

std::vector<std::string> ReadSettingsValues(const std::filesystem::path& root) {
  auto content = text::ReadFileBytes(text::ResolvePath(root, kSettingsFile));
  if (!content) return {};
  // Empty lines are kept as values so that the positions of the later values do not shift.
  return text::ReadAllValues(std::move(*content), text::DelimitedValues::EmptyLines::AreValues);
}

bool ReadSettings(const std::filesystem::path& root) {
  const auto values = ReadSettingsValues(root);
  return values.size() >= kSettingsValues && text::EqualsIgnoringCase(values[1], "Yes");
}

}  // namespace orlimond::world
