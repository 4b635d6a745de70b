// The command log is appended to in the player's folder, never through a link planted there.

#include "play/command_log.h"

#include <gtest/gtest.h>

#include "support/game_folder.h"

namespace orlimond::play {
namespace {

namespace fs = std::filesystem;

TEST(CommandLog, NeverWritesThroughALinkAtTheLog) {
  testing::GameFolder folder;
  folder.WriteBytes("outside.txt", "precious");
  const fs::path log = folder.Path("Orlimond/data/log.txt");
  fs::create_symlink(folder.Path("outside.txt"), log);
  {
    CommandLog linked(folder.root());
    linked.Append("look");
  }
  EXPECT_EQ(folder.ReadBytes("outside.txt"), "precious");

  fs::remove(log);
  CommandLog plain(folder.root());
  plain.Append("look");
  EXPECT_EQ(folder.ReadBytes("Orlimond/data/log.txt"), "look\r\n");
}

}  // namespace
}  // namespace orlimond::play
