#pragma once
// The command log "Orlimond/data/log.txt": every typed line and every reply, appended. The
// path is resolved once; each line opens the file for appending, writes and closes it again,
// so the log on disk is whole after every line whatever becomes of the program.

#include <filesystem>
#include <string_view>

namespace orlimond::engine {

class CommandLog {
 public:
  explicit CommandLog(const std::filesystem::path& root);

  // Appends the line and CR LF in one write. The log is only ever written: a log that
  // cannot be opened or written is left alone.
  void Append(std::string_view line) const;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace orlimond::engine
