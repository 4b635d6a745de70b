#include "text/json.h"

#include <cstdio>

#include "text/code_page.h"

namespace orlimond::text {

std::string JsonUtf8String(std::string_view utf8Text) {
  std::string out = "\"";
  for (char c : utf8Text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string JsonString(std::string_view codePageText) { return JsonUtf8String(ToUtf8(codePageText)); }

}  // namespace orlimond::text
