#include "world/list_file.h"

#include <array>
#include <cstring>

#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::world {
namespace {

// The offset cycle of scrambled lines; it starts afresh with the first character of every line.
constexpr std::array<unsigned char, 9> kOffsetCycle{4, 7, 2, 9, 5, 3, 8, 1, 6};

// Codes wrap around within the byte, so every line scrambles and unscrambles exactly. Sixteen
// bytes are shifted at once; the offsets repeat every 144 bytes, nine pieces of sixteen.
using Piece = unsigned char __attribute__((vector_size(16)));
constexpr size_t kPieceSize = sizeof(Piece);
constexpr size_t kPeriod = kPieceSize * kOffsetCycle.size();
using PeriodBytes = std::array<unsigned char, kPeriod>;
constexpr PeriodBytes PeriodOffsets(int direction) {
  PeriodBytes offsets{};
  for (size_t k = 0; k < offsets.size(); ++k) offsets[k] = static_cast<unsigned char>(kOffsetCycle[k % kOffsetCycle.size()] * direction);
  return offsets;
}
constexpr PeriodBytes kUnscrambleOffsets = PeriodOffsets(-1);
constexpr PeriodBytes kScrambleOffsets = PeriodOffsets(+1);

void ShiftInPlace(std::string& line, int direction) {
  const unsigned char* offsets = (direction < 0 ? kUnscrambleOffsets : kScrambleOffsets).data();
  char* const bytes = line.data();
  const size_t size = line.size();
  size_t i = 0;
  for (size_t k = 0; i + kPieceSize <= size; i += kPieceSize, k = k + kPieceSize == kPeriod ? 0 : k + kPieceSize) {
    Piece piece, offset;
    std::memcpy(&piece, bytes + i, kPieceSize);
    std::memcpy(&offset, offsets + k, kPieceSize);
    piece += offset;
    std::memcpy(bytes + i, &piece, kPieceSize);
  }
  for (size_t k = i % kPeriod; i < size; ++i, ++k) {
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) + offsets[k]);
  }
}

std::string Shift(std::string_view line, int direction) {
  std::string out(line);
  ShiftInPlace(out, direction);
  return out;
}

std::string Take(const std::string& line) { return line; }
std::string Take(std::string& line) { return std::move(line); }

// Lines that are not const are taken over: a record is moved out of them and unscrambled
// where it lies.
template <typename Lines>
ListFileResult ParseLines(Lines&& lines, const ListFileFormat& format) {
  const std::string name(format.name);
  if (lines.empty()) return {std::nullopt, {name, 0, "the file is empty"}};
  ListFile file;
  file.scrambled = text::EqualsIgnoringCase(lines[0], "encrypted");
  for (size_t i = 1; i < lines.size(); ++i) {
    const int lineNumber = static_cast<int>(i) + 1;
    std::string record = Take(lines[i]);
    if (file.scrambled) ShiftInPlace(record, -1);
    // A plain line cannot hold a CR; an unscrambled one that does would break every save and
    // log it reached.
    if (record.find('\r') != std::string::npos) {
      return {std::nullopt, {name, lineNumber, "the line unscrambles to a line break (CR), which no line of the world may hold"}};
    }
    if (text::EqualsIgnoringCase(record, format.terminator)) {
      file.terminatorLine = lineNumber;
      return {std::move(file), {}};
    }
    if (format.allowComments && !record.empty() && record[0] == '*') continue;
    if (static_cast<int>(file.records.size()) == format.capacity) {
      return {std::nullopt,
              {name, lineNumber, "more than " + std::to_string(format.capacity) + " records (the most the game holds)"}};
    }
    file.records.push_back(std::move(record));
    file.recordLines.push_back(lineNumber);
  }
  return {std::nullopt,
          {name, static_cast<int>(lines.size()),
           "the file ends without its terminator line \"" + std::string(format.terminator) + "\""}};
}

}  // namespace

std::string UnscrambleLine(std::string_view line) { return Shift(line, -1); }

std::string ScrambleLine(std::string_view line) { return Shift(line, +1); }

bool CanScramble(std::string_view line) {
  for (char c : ScrambleLine(line)) {
    if (c == '\r') return false;
  }
  return true;
}

ListFileResult ParseListFile(const std::vector<std::string>& lines, const ListFileFormat& format) {
  return ParseLines(lines, format);
}

ListFileResult ReadListFile(const std::filesystem::path& root, const ListFileFormat& format) {
  auto lines = text::ReadLines(text::ResolvePath(root, format.name));
  if (!lines) return {std::nullopt, {std::string(format.name), 0, "the file is missing or cannot be read"}};
  return ParseLines(std::move(*lines), format);
}

}  // namespace orlimond::world
