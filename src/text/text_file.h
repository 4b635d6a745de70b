#pragma once
// Reading and writing the game's line-oriented text files.
// A line ends at CR LF or at a lone CR; a lone LF is part of the line.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::text {

// Walks the lines of text in place. Text after the last line end is a final line when not empty.
class LineCursor {
 public:
  explicit LineCursor(std::string_view content) : content_(content) {}

  // The next line; false after the last.
  bool Next(std::string_view& line) {
    if (at_ >= content_.size()) return false;
    const size_t end = std::min(content_.find('\r', at_), content_.size());
    line = content_.substr(at_, end - at_);
    at_ = end + 1;
    if (at_ < content_.size() && content_[at_] == '\n') ++at_;
    return true;
  }

 private:
  std::string_view content_;
  size_t at_ = 0;
};

// Splits text into lines, as LineCursor walks them.
std::vector<std::string> SplitLines(std::string_view content);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// A regular file's size and the time it was last changed, in nanoseconds since 1970.
struct FileStamp {
  uint64_t size = 0;
  int64_t changed = 0;
};

// The stamp of a regular file, with one look at it; nothing for anything else.
std::optional<FileStamp> StampOfFile(const std::filesystem::path& path);

// The file's lines, or nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Whether a write waits until its data is on the disk. Unsynced suits bulk data that a tool
// can make again; a power loss may then leave the old file or none, never a partial one.
enum class Durability { Synced, Unsynced };

// Replaces the file only once the new content is complete: writes the temporary file of this
// process in the same folder (never through a link there), syncs it to the disk, renames it
// over the old one and syncs the folder. Returns false, leaving the old file and errno set to
// the cause, on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         Durability durability = Durability::Synced);

// Removes the file when it exists; true when it was removed.
bool RemoveFile(const std::filesystem::path& path);

// The temporary file that WriteFileAtomically writes for `path` in process `processId`:
// the file's name followed by ".tmp" and the process number.
std::filesystem::path TemporaryFileOf(const std::filesystem::path& path, long processId);

// Removes the temporary files of `path` left behind by processes that ended during a write
// (those of a process still running are kept). Returns how many were removed.
int RemoveLeftoverTemporaries(const std::filesystem::path& path);

// The same for several files of one folder, reading the folder once. Each file is named as
// ResolvePath names it there: the exact name, else the first that differs only in letter
// case, else the name as given.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace orlimond::text
