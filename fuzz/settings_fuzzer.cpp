// ini.dat or tips.dat (the first byte chooses) under the tips window: opening, browsing and
// the check box. The rewritten settings file always reads back as five values: value 1, 4 and
// 5 as they were, the show flag and the number of the tip shown at opening.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/tips.h"
#include "world/settings_file.h"
#include "fuzz_folder.h"

namespace {

using namespace orlimond;

const fuzz::FuzzFolder& Folder() {
  static const fuzz::FuzzFolder folder(ORLIMOND_FUZZ_WORLD);
  return folder;
}

void RequireStored(const std::filesystem::path& root, const std::vector<std::string>& before, const std::string& flag,
                   int number) {
  const std::vector<std::string> after = world::ReadSettingsValues(root);
  fuzz::Require(after.size() == world::kSettingsValues, "the settings file does not read back as five values");
  fuzz::Require(after[1] == flag, "value 2 is not the show flag");
  fuzz::Require(after[2] == std::to_string(number), "value 3 is not the tip number");
  for (size_t i : {0u, 3u, 4u}) {
    if (i < before.size()) fuzz::Require(after[i] == before[i], "a value the tips window keeps changed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fuzz::FuzzFolder& folder = Folder();
  const bool tipsFile = data[0] % 2 == 1;
  const char* file = tipsFile ? dictionary::kTipsFile : world::kSettingsFile;
  folder.Write(file, fuzz::Rest(data, size));

  world::ReadSettings(folder.root());
  const std::vector<std::string> before = world::ReadSettingsValues(folder.root());
  dictionary::TipsOfTheDay tips = dictionary::TipsOfTheDay::Open(folder.root());
  fuzz::Require(tips.saved(), "the settings file was not written");
  const int shown = tips.number();
  fuzz::Require(shown >= 1 && shown <= std::max(tips.count(), 1), "the tip number is out of range");
  RequireStored(folder.root(), before, tips.showFlag(), shown);
  tips.CounterText();
  for (int i = 0; i < 3; ++i) {
    tips.Next();
    tips.english();
    tips.czech();
  }
  tips.Previous();
  fuzz::Require(tips.SetShowOnStart(!tips.showTicked()), "the check box was not stored");
  RequireStored(folder.root(), before, tips.showFlag(), shown);

  folder.Restore(world::kSettingsFile);
  folder.Restore(dictionary::kTipsFile);
  return 0;
}
