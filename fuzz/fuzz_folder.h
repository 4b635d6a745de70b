#pragma once
// A working folder for the fuzz targets: a copy of a small game folder in memory-backed
// storage (/dev/shm when there is one), whose files the targets overwrite run by run.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::fuzz {

class FuzzFolder {
 public:
  // Copies the folder `source` (which holds "Orlimond") into a new folder of this process.
  explicit FuzzFolder(const std::filesystem::path& source);
  ~FuzzFolder();
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

  void Write(std::string_view relative, std::string_view bytes) const;
  void Remove(std::string_view relative) const;
  std::string Read(std::string_view relative) const;
  // Puts back the file as the source folder had it (or removes it when the source had none).
  void Restore(std::string_view relative) const;

 private:
  std::filesystem::path source_;
  std::filesystem::path root_;
};

// Ends the run with a message when a property does not hold, so that libFuzzer keeps the input.
void Require(bool holds, const char* what);

// The input without its first byte, which the targets use to choose among their files.
std::string_view Rest(const uint8_t* data, size_t size);

}  // namespace orlimond::fuzz
