/*
 * Finds dictionary data files by a code-page name inside one data folder and reads a file's bytes.
 * FindDataFile tries two direct spellings before it lists the folder. FindLetterFile builds the
 * per-letter name from a text's first byte and passes it to FindDataFile.
 */
#include "dictionary/data_files.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/paths.h"

namespace orlimond::dictionary {
namespace {

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::filesystem::path> FindDataFile(const std::filesystem::path& root, std::string_view folder,
                                                  std::string_view codePageName) {
  // An empty name, or one holding a slash, a backslash or a NUL byte, is refused before the disk
  // is touched.
  if (codePageName.empty() || codePageName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    return std::nullopt;
  }
  const std::filesystem::path directory = text::ResolvePath(root, folder);
  // The data is written with folded names, so the exact and the lower-case spellings find
  // nearly every file without listing a folder that may hold tens of thousands.
  for (const std::string& spelling : {text::ToUtf8(codePageName), text::ToUtf8(text::ToLower(codePageName))}) {
    const std::filesystem::path candidate = directory / spelling;
    if (IsRegularFile(candidate)) return candidate;
  }
  std::error_code error;
  // An error opening or stepping through the folder ends the listing and gives nothing. Names are
  // compared in the code page, with letter case ignored.
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = text::FromUtf8(it->path().filename().string());
    if (text::EqualsIgnoringCase(name, codePageName) && IsRegularFile(it->path())) return it->path();
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> FindLetterFile(const std::filesystem::path& root, std::string_view folder,
                                                    std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Only the first byte is used: "kavu" asks for "k.dat".
  return FindDataFile(root, folder, std::string(1, text.front()) + ".dat");
}

std::optional<std::string> ReadReadableBytes(const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::string content;
  std::error_code unknownSize;
  const auto size = std::filesystem::file_size(path, unknownSize);
  // The size only sets the reservation; reading goes on to the end whatever the size says. An
  // empty file gives an empty string, not nothing.
  if (!unknownSize) content.reserve(static_cast<size_t>(size));
  char buffer[1 << 16];
  for (;;) {
    const size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    content.append(buffer, got);
    if (got < sizeof buffer) break;  // the end, or a read error: what was read counts
  }
  return content;
}

}  // namespace orlimond::dictionary
