#pragma once
// A temporary working folder with a game folder in it, for tests that read and write the
// game's files. Lines are given in UTF-8 and written as Windows-1250 with CR LF.

#include <filesystem>
#include <string>
#include <vector>

namespace orlimond::testing {

class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }

  // Writes the lines, each followed by CR LF, converted to the code page.
  void Write(const std::string& relative, const std::vector<std::string>& utf8Lines) const;
  // Writes the bytes as they are.
  void WriteBytes(const std::string& relative, const std::string& bytes) const;
  std::string ReadBytes(const std::string& relative) const;

  // A small world: items.dat, rooms.dat, commands.dat, beforecom.dat and ini.dat, plain.
  void WriteWorld(const std::vector<std::string>& items, const std::vector<std::string>& rooms,
                  const std::vector<std::string>& commands = {}, const std::vector<std::string>& automatic = {}) const;

 private:
  std::filesystem::path root_;
};

}  // namespace orlimond::testing
