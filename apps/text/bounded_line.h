#pragma once
// Typed lines read from a stream with a bound on their length.

#include <cstddef>
#include <istream>
#include <string>

namespace orlimond::apps {

// Reads one line of `in` without its line end (LF, or CR LF) into `line`, keeping at most
// `limit` bytes: the rest of a longer line is read and dropped, so no input grows memory
// without a bound. Returns how many bytes were dropped; false at the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line, size_t limit, size_t& dropped);

// What the player is told when a line was cut.
std::string CutLineNotice(size_t kept);

}  // namespace orlimond::apps
