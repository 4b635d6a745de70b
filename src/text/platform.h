#pragma once
// What the core needs of the system beneath its files: making a write durable and telling
// whether another process still runs. On Linux a write is synced to the disk; the web build
// keeps its files in memory and notes every change, which the page writes through to the
// browser's store before it reports the action done.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::text {

// Puts the data of the open file on the disk; false on failure (errno says why).
bool SyncFile(int fd);

// Puts the names in the folder (a rename, a new file) on the disk.
bool SyncFolder(const std::filesystem::path& folder);

// This process's number, which names its temporary files.
long ThisProcessId();

// Whether another process of that number runs now.
bool ProcessRuns(long processId);

// A file's bytes, read only: mapped into memory on Linux (no copy, and the pages the file's
// own cache already holds, all mapped at once), read whole in the web build. Only for files
// that are replaced by a rename, never rewritten in place: a mapped file cut short under the
// program ends it, as it would end any program that maps its files.
class MappedFile {
 public:
  static std::optional<MappedFile> Open(const std::filesystem::path& path);
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&&) = delete;
  ~MappedFile();

  std::string_view bytes() const { return {data_, size_}; }

 private:
  MappedFile(const char* data, size_t size, std::unique_ptr<char[]> copy)
      : data_(data), size_(size), copy_(std::move(copy)) {}
  const char* data_;
  size_t size_;
  std::unique_ptr<char[]> copy_;  // the bytes when read, not mapped
};

// A 64-bit checksum of the bytes, for telling a damaged file from a whole one (not for
// security): XXH3 on Linux; the web build, which keeps no such files, the standard hash.
uint64_t ContentHash(std::string_view bytes);

// Whether files that only speed a start up are worth keeping (not in the web build's memory).
bool KeepsCaches();

// A file was written whole, appended to or removed.
void NoteFileChanged(const std::filesystem::path& path);

// The files changed since the last call, oldest change first, each once (web build; the Linux
// build keeps no list and returns none).
std::vector<std::string> TakeChangedFiles();

}  // namespace orlimond::text
