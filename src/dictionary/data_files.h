#pragma once
// Finding the files of the dictionary data. Names are code-page text; on disk they are spelled in
// UTF-8 and matched without regard to letter case.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "text/text_file.h"

namespace orlimond::dictionary {

// Folders of the dictionary data under the working folder.
inline constexpr std::string_view kEnglishFolder = "Dictionary/Eng";
inline constexpr std::string_view kCzechFolder = "Dictionary/Cze";
inline constexpr std::string_view kCzechFormsFolder = "Dictionary/CzeForms";
inline constexpr std::string_view kIrregularFormsFile = "Dictionary/irreg.dat";
inline constexpr std::string_view kIrregularVerbsFile = "Dictionary/irregverbs.dat";
inline constexpr std::string_view kUnrelatedStemsFile = "Dictionary/nostems.dat";
inline constexpr std::string_view kSoundFolder = "Dictionary/SndBank";
inline constexpr std::string_view kPictureFolder = "Dictionary/PicBank";

// The regular file `codePageName` directly in `folder` (relative to `root`), or nothing. A name
// that would reach into another folder ("/", "\") names no file.
std::optional<std::filesystem::path> FindDataFile(const std::filesystem::path& root, std::string_view folder,
                                                  std::string_view codePageName);

// The per-letter file of `folder` for the first character of `text`, or nothing (also for an empty text).
std::optional<std::filesystem::path> FindLetterFile(const std::filesystem::path& root, std::string_view folder,
                                                    std::string_view text);

// A file's bytes as far as they can be read: a read error keeps what came before it.
std::optional<std::string> ReadReadableBytes(const std::filesystem::path& path);

// Calls `onRecord` with the lines of each complete record of `kLines` lines in turn, until it
// returns true. A last record with fewer lines is ignored.
template <size_t kLines, typename OnRecord>
void ForEachRecord(std::string_view content, OnRecord onRecord) {
  text::LineCursor cursor(content);
  std::array<std::string_view, kLines> lines;
  for (;;) {
    size_t read = 0;
    while (read < kLines && cursor.Next(lines[read])) ++read;
    if (read < kLines || onRecord(lines)) return;
  }
}

}  // namespace orlimond::dictionary
