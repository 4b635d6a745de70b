/*
 * Linux side of the platform layer: fsync makes files and folders durable, signal 0 tells whether
 * a process runs, mmap gives read-only file images, and XXH3 hashes bytes; no change list is kept.
 */
#include "text/platform.h"

#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace orlimond::text {

bool SyncFile(int fd) { return ::fsync(fd) == 0; }

bool SyncFolder(const std::filesystem::path& folder) {
  // An empty folder means the current directory, as parent_path of a bare file name is empty.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  // The descriptor is closed even when fsync failed; either failure gives false.
  return ::close(fd) == 0 && synced;
}

long ThisProcessId() { return static_cast<long>(::getpid()); }

bool ProcessRuns(long processId) {
  if (processId == ThisProcessId()) return false;  // an earlier process of the same number
  // kill with 0 or a negative number signals process groups, and larger numbers do not fit pid_t.
  if (processId <= 0 || processId > INT_MAX) return false;
  // Signal 0 only checks that the process exists; EPERM means it exists but belongs to another
  // user.
  return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  void* data = MAP_FAILED;
  // An empty file is not mapped, since mmap rejects length zero, so Open gives nothing for it.
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    data = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  }
  ::close(fd);
  // The mapping stays valid after the descriptor is closed.
  if (data == MAP_FAILED) return std::nullopt;
  return MappedFile(static_cast<const char*>(data), static_cast<size_t>(info.st_size), nullptr);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)), copy_(std::move(other.copy_)) {}

MappedFile::~MappedFile() {
  // A moved-from object has null data and unmaps nothing.
  if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
}

uint64_t ContentHash(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

bool KeepsCaches() { return true; }

void NoteFileChanged(const std::filesystem::path&) {}

std::vector<std::string> TakeChangedFiles() { return {}; }

}  // namespace orlimond::text
