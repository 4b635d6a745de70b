/*
 * Writes log lines through one descriptor that stays open between calls. A failed write closes it,
 * so the next Append opens it again.
 */
#include "play/command_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "text/paths.h"
#include "text/platform.h"

namespace orlimond::play {

CommandLog::CommandLog(const std::filesystem::path& root) : path_(text::ResolvePath(root, "Orlimond/data/log.txt")) {}

CommandLog::~CommandLog() {
  if (fd_ >= 0) ::close(fd_);
}

void CommandLog::Append(std::string_view line) {
  // The 0666 mode is reduced by the process umask when the file is created.
  if (fd_ < 0) fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) return;
  std::string record;
  record.reserve(line.size() + 2);
  record.append(line).append("\r\n");
  for (std::string_view rest = record; !rest.empty();) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    // A write interrupted by a signal is retried with the same bytes, and a short write loops on
    // the bytes still unwritten.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      ::close(fd_);
      fd_ = -1;
      return;
    }
    rest.remove_prefix(static_cast<size_t>(written));
  }
  text::NoteFileChanged(path_);
}

}  // namespace orlimond::play
