#pragma once
// Reading and writing the game's line-oriented text files.
// A line ends at CR LF or at a lone CR; a lone LF is part of the line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::text {

// Splits text into lines. Text after the last line end is a final line when not empty.
std::vector<std::string> SplitLines(std::string_view content);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// The file's lines, or nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path);

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Replaces the file only once the new content is complete: writes a temporary file in the
// same folder, then renames it over the old one. Returns false, leaving the old file, on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace orlimond::text
