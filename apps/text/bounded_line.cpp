/*
 * Reads one line byte by byte straight from the stream's buffer and keeps at most limit bytes.
 * Bytes past the limit are counted in dropped instead of stored. A CR before the LF is removed. A
 * cut line is trimmed back so it does not end inside a UTF-8 character.
 */
#include "bounded_line.h"

namespace orlimond::apps {

bool ReadBoundedLine(std::istream& in, std::string& line, size_t limit, size_t& dropped) {
  line.clear();
  dropped = 0;
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (int c = buffer->sbumpc();; c = buffer->sbumpc()) {
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      break;
    }
    // Any byte, even a lone '\n', means a line was read, so an empty line returns true and only
    // the end of input returns false.
    any = true;
    if (c == '\n') break;
    if (line.size() < limit) {
      line.push_back(static_cast<char>(c));
    } else {
      ++dropped;
    }
  }
  // The CR is stripped only when nothing was dropped; in a cut line the line-end CR falls among
  // the dropped bytes.
  if (!line.empty() && line.back() == '\r' && dropped == 0) line.pop_back();
  // A cut never leaves half a UTF-8 character.
  if (dropped > 0) {
    size_t end = line.size();
    while (end > 0 && (static_cast<unsigned char>(line[end - 1]) & 0xC0) == 0x80) --end;
    if (end > 0 && static_cast<unsigned char>(line[end - 1]) >= 0xC0) line.resize(end - 1);
  }
  return any;
}

std::string CutLineNotice(size_t kept) {
  return "(That line was too long: only its first " + std::to_string(kept) + " characters were read.)";
}

}  // namespace orlimond::apps
