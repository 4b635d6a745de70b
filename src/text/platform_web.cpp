#include "text/platform.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "text/text_file.h"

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

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
  const auto content = ReadFileBytes(path);
  if (!content) return std::nullopt;
  auto copy = std::make_unique<char[]>(content->size());
  std::copy(content->begin(), content->end(), copy.get());
  const char* data = copy.get();
  return MappedFile(data, content->size(), std::move(copy));
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)), copy_(std::move(other.copy_)) {}

MappedFile::~MappedFile() = default;

uint64_t ContentHash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

bool KeepsCaches() { return false; }

void NoteFileChanged(const std::filesystem::path& path) {
  auto& changed = ChangedFiles();
  const std::string name = path.lexically_normal().string();
  if (std::find(changed.begin(), changed.end(), name) == changed.end()) changed.push_back(name);
}

std::vector<std::string> TakeChangedFiles() { return std::exchange(ChangedFiles(), {}); }

}  // namespace orlimond::text
