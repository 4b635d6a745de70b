/*
 * Gives each fuzz process its own copy of the source folder, named by its process id, and lets the
 * targets write, remove, read and restore files relative to that copy. Restore reads the untouched
 * source, so a target can put back any file it replaced before the next run. Require and Rest
 * serve the targets' checks and their split of the input, and the destructor removes the whole
 * copy.
 */
#include "fuzz_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "text/text_file.h"

namespace orlimond::fuzz {

FuzzFolder::FuzzFolder(const std::filesystem::path& source) : source_(source) {
  std::error_code error;
  // ORLIMOND_FUZZ_TMP chooses where; memory-backed /dev/shm otherwise, when there is one.
  const char* chosen = std::getenv("ORLIMOND_FUZZ_TMP");
  const std::filesystem::path shm = "/dev/shm";
  const auto base = chosen && *chosen ? std::filesystem::path(chosen)
                    : std::filesystem::is_directory(shm, error) ? shm
                                                                : std::filesystem::temp_directory_path();
  root_ = base / ("orlimond-fuzz-" + std::to_string(::getpid()));
  // Clears any folder already under this name, so the copy starts with only the source's files.
  std::filesystem::remove_all(root_, error);
  std::filesystem::create_directories(root_);
  std::filesystem::copy(source_, root_, std::filesystem::copy_options::recursive, error);
  // A failed copy aborts, because every target would otherwise run against an incomplete world.
  if (error) {
    std::fprintf(stderr, "cannot copy %s to %s: %s\n", source_.c_str(), root_.c_str(), error.message().c_str());
    std::abort();
  }
}

FuzzFolder::~FuzzFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void FuzzFolder::Write(std::string_view relative, std::string_view bytes) const {
  const auto path = root_ / relative;
  std::error_code ignored;
  // Parents are made first, so a path into a folder the source lacks still gets written; trunc
  // replaces any earlier bytes entirely.
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream's state after the write covers both a failed open and a short write.
  Require(static_cast<bool>(out), "the fuzz folder cannot be written");
}

void FuzzFolder::Remove(std::string_view relative) const {
  std::error_code ignored;
  std::filesystem::remove(root_ / relative, ignored);
}

std::string FuzzFolder::Read(std::string_view relative) const {
  return text::ReadFileBytes(root_ / relative).value_or(std::string());
}

void FuzzFolder::Restore(std::string_view relative) const {
  // A file the source never had is removed, for example a notes file a run created.
  if (auto original = text::ReadFileBytes(source_ / relative)) {
    Write(relative, *original);
  } else {
    Remove(relative);
  }
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

std::string_view Rest(const uint8_t* data, size_t size) {
  // Both an empty input and a one-byte input give an empty view.
  if (size == 0) return {};
  return {reinterpret_cast<const char*>(data) + 1, size - 1};
}

}  // namespace orlimond::fuzz
