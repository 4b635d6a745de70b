#pragma once
// What the terminal the game writes to can show: its width and whether it takes bold and
// underline.

#include <cstddef>

namespace orlimond::apps {

inline constexpr size_t kDefaultWidth = 78;

// The width of standard output: the terminal's window size, asked afresh each time so that a
// resized window is followed; COLUMNS when standard output is no terminal; otherwise 78.
size_t OutputWidth();

// Bold and underline go out only to a terminal that is not "dumb". The game never uses colour,
// so NO_COLOR needs nothing more.
bool OutputStyled();

}  // namespace orlimond::apps
