#pragma once
// A small writer of one-line JSON for the terminal game's machine-readable output.
// Strings given to it are in the game's code page and leave it as UTF-8.

#include <string>
#include <string_view>

namespace orlimond::text {

// A JSON string literal (quotes included) of code-page text.
std::string JsonString(std::string_view codePageText);
void AppendJsonString(std::string& out, std::string_view codePageText);

// A JSON string literal of text that is already UTF-8.
std::string JsonUtf8String(std::string_view utf8Text);

}  // namespace orlimond::text
