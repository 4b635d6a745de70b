#include "world/transcript.h"

#include "text/letter_case.h"
#include "world/markup.h"

namespace orlimond::world {
namespace {

// Marks are found whatever the letter case: "!P" breaks a paragraph like "!p".
size_t FindMark(std::string_view text, std::string_view mark) { return text::FindIgnoringCase(text, mark); }

bool IsMarkAt(std::string_view text, size_t at) {
  return at + 1 < text.size() && ((text[at] == '!' && (text[at + 1] == 'i' || text[at + 1] == 'I')) ||
                                  ((text[at] == 'i' || text[at] == 'I') && text[at + 1] == '!'));
}

// What a line shows: a command as typed, a reply line without its marks.
bool Fits(std::string_view line, TextStyle style, const LineFits& fits) {
  return style == TextStyle::Echo ? fits(line, style) : fits(PlainText(line, false), style);
}

// Where a line too wide is cut: after the longest run of words that fits, or, when not even
// the first word fits, after the most characters that fit (at least one, and never inside a
// mark). Widths grow with length, so both are found by halving.
size_t CutPosition(std::string_view piece, TextStyle style, const LineFits& fits) {
  std::vector<size_t> spaces;
  for (size_t at = 1; at < piece.size(); ++at) {
    if (piece[at] == ' ' && piece[at - 1] != ' ') spaces.push_back(at);
  }
  size_t low = 0;
  size_t high = spaces.size();
  while (low < high) {
    const size_t middle = (low + high + 1) / 2;
    if (Fits(piece.substr(0, spaces[middle - 1]), style, fits)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  if (low > 0) return spaces[low - 1];
  size_t shortest = 1;
  size_t longest = spaces.empty() ? piece.size() - 1 : spaces[0];
  while (shortest < longest) {
    const size_t middle = (shortest + longest + 1) / 2;
    if (Fits(piece.substr(0, middle), style, fits)) {
      shortest = middle;
    } else {
      longest = middle - 1;
    }
  }
  if (style != TextStyle::Echo && shortest > 1 && IsMarkAt(piece, shortest - 1)) --shortest;
  return shortest;
}

std::string_view WithoutLeadingSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Adds the piece as lines that fit, each after the prefix.
void AddFittingLines(std::string_view piece, TextStyle style, const LineFits& fits, std::string_view prefix,
                     std::vector<std::string>& lines) {
  piece = WithoutLeadingSpaces(piece);
  while (!piece.empty() && !Fits(piece, style, fits)) {
    const size_t cut = CutPosition(piece, style, fits);
    lines.push_back(std::string(prefix) + std::string(piece.substr(0, cut)));
    piece = WithoutLeadingSpaces(piece.substr(cut));
  }
  lines.push_back(std::string(prefix) + std::string(piece));
}

// Splits one reply into its lines: at every "!p", and where a paragraph is too wide.
void AddReplyLines(std::string_view reply, const LineFits& fits, std::vector<std::string>& lines) {
  while (true) {
    const size_t mark = FindMark(reply, "!p");
    AddFittingLines(reply.substr(0, mark), TextStyle::Normal, fits, "", lines);
    if (mark == std::string_view::npos) return;
    reply = reply.substr(mark + 2);
    if (reply.empty()) return;
  }
}

}  // namespace

std::vector<std::string> BuildTranscriptLines(const std::array<HistoryEntry, kHistorySize>& history, const LineFits& fits) {
  std::vector<std::string> lines;
  for (const HistoryEntry& entry : history) {
    if (entry.command.empty()) continue;
    AddFittingLines(entry.command, TextStyle::Echo, fits, ">", lines);
    AddReplyLines(entry.reply, fits, lines);
    lines.push_back(">  ");
  }
  if (lines.size() > kMaxTranscriptLines) lines.resize(kMaxTranscriptLines);
  return lines;
}

std::vector<std::string> BuildTranscriptLines(const std::array<HistoryEntry, kHistorySize>& history) {
  return BuildTranscriptLines(history, [](std::string_view shownText, TextStyle) { return shownText.size() <= kReplyLineWidth; });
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
