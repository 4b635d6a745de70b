#include "text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/letter_case.h"
#include "text/platform.h"

namespace orlimond::text {

std::vector<std::string> SplitLines(std::string_view content) {
  std::vector<std::string> lines;
  LineCursor cursor(content);
  for (std::string_view line; cursor.Next(line);) lines.emplace_back(line);
  return lines;
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
  return FileStamp{static_cast<uint64_t>(info.st_size),
                   static_cast<int64_t>(info.st_mtim.tv_sec) * kNanosecondsPerSecond + info.st_mtim.tv_nsec};
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  const bool sized = ::fstat(fd, &info) == 0 && info.st_size > 0;
  // One byte more than the size, so that the end of the file is read at once.
  std::string content(sized ? static_cast<size_t>(info.st_size) + 1 : 16384, '\0');
  size_t used = 0;
  for (;;) {
    if (used == content.size()) content.resize(2 * content.size());
    const ssize_t got = ::read(fd, content.data() + used, content.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      if (got < 0) return std::nullopt;
      break;
    }
    used += static_cast<size_t>(got);
  }
  content.resize(used);
  return content;
}

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Read a block at a time into one buffer, so that no copy of the whole file is made.
  constexpr size_t kBlockSize = 65536;
  const std::unique_ptr<char[]> block(new char[kBlockSize]);
  std::vector<std::string> lines;
  std::string partial;   // the start of a line that runs on into the next block
  bool afterCr = false;  // the last block ended with CR, so an LF that begins this one ends the same line
  for (;;) {
    const ssize_t got = ::read(fd, block.get(), kBlockSize);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      if (got < 0) return std::nullopt;
      break;
    }
    const std::string_view text(block.get(), static_cast<size_t>(got));
    // Room for lines of 24 bytes on average, more than world and word files hold.
    if (lines.empty()) lines.reserve(text.size() / 24 + 1);
    size_t start = afterCr && text[0] == '\n' ? 1 : 0;
    afterCr = false;
    for (size_t end = text.find('\r', start); end != std::string_view::npos; end = text.find('\r', start)) {
      if (partial.empty()) {
        lines.emplace_back(text.substr(start, end - start));
      } else {
        lines.push_back(std::move(partial.append(text.substr(start, end - start))));
        partial.clear();
      }
      start = end + 1;
      if (start == text.size()) afterCr = true;
      if (start < text.size() && text[start] == '\n') ++start;
    }
    partial.append(text.substr(start));
  }
  if (!partial.empty()) lines.push_back(std::move(partial));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

namespace {

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes the whole file as a new one, synced when asked; false on any failure. A stale file
// or link of that name is removed first, and a link that appears there is never followed.
bool WriteWhole(const std::filesystem::path& path, std::string_view content, Durability durability) {
  ::unlink(path.c_str());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, content) && (durability == Durability::Unsynced || SyncFile(fd));
  const int cause = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) errno = cause;
  return closed && written;
}

// Removes this process's temporary after a failure, keeping the failure's errno.
void RemoveTemporary(const std::filesystem::path& temporary) {
  const int cause = errno;
  ::unlink(temporary.c_str());
  errno = cause;
}

}  // namespace

std::filesystem::path TemporaryFileOf(const std::filesystem::path& path, long processId) {
  std::filesystem::path temporary = path;
  temporary += ".tmp" + std::to_string(processId);
  return temporary;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, Durability durability) {
  const std::filesystem::path temporary = TemporaryFileOf(path, ThisProcessId());
  if (!WriteWhole(temporary, content, durability) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    RemoveTemporary(temporary);
    return false;
  }
  NoteFileChanged(path);
  return durability == Durability::Unsynced || SyncFolder(path.parent_path());
}

bool RemoveFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::remove(path, error)) return false;
  NoteFileChanged(path);
  return true;
}

namespace {

// Whether `name` is a temporary of `file` ("<file>.tmp<process>") whose process has ended.
bool IsLeftoverOf(std::string_view name, std::string_view file) {
  const size_t prefix = file.size() + 4;
  if (name.size() <= prefix || name.size() > prefix + 10 || !name.starts_with(file) || name.substr(file.size(), 4) != ".tmp") {
    return false;
  }
  const std::string digits(name.substr(prefix));
  if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const long long number = std::stoll(digits);  // long may be 32 bits wide
  return number > LONG_MAX || !ProcessRuns(static_cast<long>(number));
}

bool RemoveQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::remove(path, ignored);
}

}  // namespace

int RemoveLeftoverTemporaries(const std::filesystem::path& path) {
  const std::string file = path.filename().string();
  const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  int removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (IsLeftoverOf(it->path().filename().string(), file) && RemoveQuietly(it->path())) ++removed;
  }
  return removed;
}

int RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  // Read at every start: the folder's names straight from the system, and nothing more unless
  // one is a temporary file.
  std::vector<std::string> entries;
  bool anyTemporary = false;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      entries.emplace_back(entry->d_name);
      anyTemporary = anyTemporary || entries.back().find(".tmp") != std::string::npos;
    }
    ::closedir(dir);
  }
  if (!anyTemporary) return 0;
  int removed = 0;
  for (const std::string& given : names) {
    std::string_view file = given;
    if (std::find(entries.begin(), entries.end(), given) == entries.end()) {
      const auto other = std::find_if(entries.begin(), entries.end(),
                                      [&given](const std::string& entry) { return EqualsIgnoringCase(entry, given); });
      if (other != entries.end()) file = *other;
    }
    for (const std::string& entry : entries) {
      if (IsLeftoverOf(entry, file) && RemoveQuietly(folder / entry)) ++removed;
    }
  }
  return removed;
}

}  // namespace orlimond::text
