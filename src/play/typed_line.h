#pragma once
// What the core takes of a typed line, whichever front end it came from.

#include <cstddef>
#include <string>
#include <string_view>

namespace orlimond::play {

// The longest line a player can type; the desktop's command box holds no more, and the
// terminal game drops the rest of a longer line.
inline constexpr size_t kMaxTypedLength = 500;

// The line cut to kMaxTypedLength bytes, every control character (CR, LF, NUL, Esc …) made a
// space: a typed line is written whole into the log and the saved history, where a line
// break would cut the record in two.
std::string CleanTypedLine(std::string_view typed);

}  // namespace orlimond::play
