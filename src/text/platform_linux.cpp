#include "text/platform.h"

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace orlimond::text {

bool SyncFile(int fd) { return ::fsync(fd) == 0; }

bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

long ThisProcessId() { return static_cast<long>(::getpid()); }

bool ProcessRuns(long processId) {
  if (processId == ThisProcessId()) return false;  // an earlier process of the same number
  if (processId <= 0 || processId > INT_MAX) return false;
  return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

void NoteFileChanged(const std::filesystem::path&) {}

std::vector<std::string> TakeChangedFiles() { return {}; }

}  // namespace orlimond::text
