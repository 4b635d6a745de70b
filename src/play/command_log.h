#pragma once
// The command log "Orlimond/data/log.txt": every typed line and every reply, appended. The
// path is resolved once. The file is opened for appending (created when missing) at the
// first line and kept open: each line goes to the kernel in one write, so readers and a
// crash see the same file as when it was closed after every line, at a third of the cost.

#include <filesystem>
#include <string_view>

namespace orlimond::play {

class CommandLog {
 public:
  explicit CommandLog(const std::filesystem::path& root);
  ~CommandLog();
  CommandLog(const CommandLog&) = delete;
  CommandLog& operator=(const CommandLog&) = delete;

  // Appends the line and CR LF. The log is only ever written: a log that cannot be opened
  // or written is left alone, and opened again for the next line. A link at the log's name
  // is never followed.
  void Append(std::string_view line);

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace orlimond::play
