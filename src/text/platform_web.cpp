#include "text/platform.h"

#include <algorithm>
#include <utility>

namespace orlimond::text {
namespace {

std::vector<std::string>& ChangedFiles() {
  static std::vector<std::string> changed;
  return changed;
}

}  // namespace

// The files live in memory; the page makes them durable from the list of changes.
bool SyncFile(int) { return true; }

bool SyncFolder(const std::filesystem::path&) { return true; }

// A page runs one game at a time: its temporaries are never another's.
long ThisProcessId() { return 1; }

bool ProcessRuns(long) { return false; }

void NoteFileChanged(const std::filesystem::path& path) {
  auto& changed = ChangedFiles();
  const std::string name = path.lexically_normal().string();
  if (std::find(changed.begin(), changed.end(), name) == changed.end()) changed.push_back(name);
}

std::vector<std::string> TakeChangedFiles() { return std::exchange(ChangedFiles(), {}); }

}  // namespace orlimond::text
