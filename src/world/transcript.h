#pragma once
// The transcript: the twenty latest turns, newest first, laid out as one-line boxes.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "world/game_state.h"
#include "world/markup.h"

namespace orlimond::world {

inline constexpr int kTranscriptBoxes = 13;
inline constexpr int kMaxTranscriptLines = 401;
inline constexpr size_t kReplyLineWidth = 85;

// Whether a line fits the width it is shown in: given the text the line shows (without the
// marks of a reply) and its style, Echo for a command line, Normal for a reply line.
using LineFits = std::function<bool(std::string_view shownText, TextStyle style)>;

// Command lines (">" and the command), reply lines and separator lines (">" and two spaces),
// newest turn first. Lines past the 401st are left out, so the oldest turns are lost first.
// A reply is cut into lines at its paragraph breaks, and a paragraph or a command that does
// not fit is cut at the last space that leaves a line that fits (the space itself is dropped);
// a word too wide on its own is cut between letters. No line begins with a space but the
// separator.
std::vector<std::string> BuildTranscriptLines(const std::array<HistoryEntry, kHistorySize>& history, const LineFits& fits);
// The same for lines of at most 85 characters.
std::vector<std::string> BuildTranscriptLines(const std::array<HistoryEntry, kHistorySize>& history);

// The runs of transcript line n: command and separator lines in the echo style, reply lines
// as markup with a highlight that a cut split carried over. Beyond the end: no runs.
std::vector<StyledRun> TranscriptLineRuns(const std::vector<std::string>& lines, int n);

// The highest first shown line: L - 13, or 0 when every line fits (the scroll bar is hidden).
int LastScrollPosition(const std::vector<std::string>& lines);

// Adds "!p " and the text to the newest reply.
void AppendToLatestReply(GameState& state, std::string_view text);

}  // namespace orlimond::world
