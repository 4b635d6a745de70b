#include "world/transcript.h"

#include "text/letter_case.h"

namespace orlimond::world {
namespace {

// Marks are found whatever the letter case: "!P" breaks a paragraph like "!p".
size_t FindMark(std::string_view text, std::string_view mark) { return text::FindIgnoringCase(text, mark); }

// Splits one reply into its lines: at every "!p", and at the last space at or before
// position 85 of a longer piece (the space ends the line and begins the next). A piece with
// no space after its first character within that width is cut after 85 characters, which
// also keeps a line that begins with a space from being cut at that same space forever.
void AddReplyLines(std::string_view reply, std::vector<std::string>& lines) {
  std::string piece(reply);
  while (true) {
    std::string rest;
    bool paragraphFollows = false;
    if (const size_t mark = FindMark(piece, "!p"); mark != std::string::npos) {
      rest = piece.substr(mark + 2);
      piece.erase(mark);
      paragraphFollows = true;
    }
    if (piece.size() > kReplyLineWidth) {
      size_t space = piece.rfind(' ', kReplyLineWidth - 1);
      if (space == 0) space = std::string::npos;
      const size_t keep = space == std::string::npos ? kReplyLineWidth : space + 1;
      const size_t carried = space == std::string::npos ? kReplyLineWidth : space;
      // The paragraph break stays between the carried text and what followed it.
      rest = piece.substr(carried) + (paragraphFollows ? "!p" : "") + rest;
      piece.erase(keep);
    }
    lines.push_back(piece);
    if (rest.empty()) return;
    piece = std::move(rest);
  }
}

}  // namespace

std::vector<std::string> BuildTranscriptLines(const std::array<HistoryEntry, kHistorySize>& history) {
  std::vector<std::string> lines;
  for (const HistoryEntry& entry : history) {
    if (entry.command.empty()) continue;
    lines.push_back(">" + entry.command);
    AddReplyLines(entry.reply, lines);
    lines.push_back(">  ");
  }
  if (lines.size() > kMaxTranscriptLines) lines.resize(kMaxTranscriptLines);
  return lines;
}

std::vector<StyledRun> TranscriptLineRuns(const std::vector<std::string>& lines, int n) {
  if (n < 0 || n >= static_cast<int>(lines.size())) return {};
  std::string line = lines[static_cast<size_t>(n)];
  if (!line.empty() && line[0] == '>') return {{TextStyle::Echo, line.substr(1)}};
  const size_t close = FindMark(line, "i!");
  const size_t open = FindMark(line, "!i");
  if (close != std::string::npos && (open == std::string::npos || close < open)) line.insert(0, "!i");
  return RenderMarkup(line, false);
}

int LastScrollPosition(const std::vector<std::string>& lines) {
  const int count = static_cast<int>(lines.size());
  return count < kTranscriptBoxes ? 0 : count - kTranscriptBoxes;
}

void AppendToLatestReply(GameState& state, std::string_view text) {
  state.history[0].reply += "!p ";
  state.history[0].reply += text;
}

}  // namespace orlimond::world
