#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orlimond::tools {

// Makes the playable game folder from its source form: text files (.dat, .sav, .txt) go
// from UTF-8 with LF to Windows-1250 with CR LF, the four world list files are scrambled,
// every other file is copied as it is. The slot files and
// ini.dat are written only when missing, so a rebuild keeps the player's saves and settings. Returns the problems found; nothing is half-written
// for a file with a problem.
std::vector<std::string> AssembleGame(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace orlimond::tools
