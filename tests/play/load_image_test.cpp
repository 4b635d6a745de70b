// The load image of the small playable world: the game it gives is the game the files give, and
// it is used only while it is whole and the files are as they were when it was made.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "play/load_image.h"
#include "support/game_folder.h"
#include "text/byte_image.h"

namespace orlimond::play {
namespace {

namespace fs = std::filesystem;
using orlimond::testing::GameFolder;

constexpr const char* kSourceFiles[] = {"Orlimond/data/items.dat", "Orlimond/data/rooms.dat",
                                        "Orlimond/data/commands.dat", "Orlimond/data/beforecom.dat",
                                        "Orlimond/data/WordID.dat", "Orlimond/data/verbs.dat"};

// The whole of what a load gives, as one record to compare.
std::string Record(const LoadedFiles& files) {
  text::ByteImageWriter out;
  const world::World& world = *files.state->world;
  for (const text::LineList* lines : {&world.itemLines, &world.roomLines, &world.commandRules, &world.automaticRules}) {
    out.Lines(*lines);
  }
  out.Lines(files.lexicon->words());
  out.Lines(files.lexicon->verbs());
  files.lexicon->WriteTables(out);
  for (const world::ItemState& item : files.state->items) {
    for (int value : {item.location, item.seen, static_cast<int>(item.hidden)}) out.Number(static_cast<uint64_t>(value));
  }
  out.Number(files.showTipsAtStart);
  files.ruleIndex->WriteImage(out);
  return out.bytes();
}

class LoadImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(ORLIMOND_FIXTURE "/Orlimond", folder_.Path("Orlimond"), fs::copy_options::recursive);
    AgeSources();
  }

  // Files are imaged only once they are a few seconds old.
  void AgeSources() const {
    for (const char* file : kSourceFiles) fs::last_write_time(folder_.Path(file), fs::file_time_type::clock::now() - std::chrono::hours(1));
  }

  LoadedFiles Load() const {
    LoadedFiles files = LoadGameFiles(folder_.root());
    EXPECT_TRUE(files.state && files.lexicon && files.ruleIndex) << files.error.Message();
    return files;
  }

  GameFolder folder_;
};

TEST_F(LoadImageTest, TheImageGivesTheGameTheFilesGive) {
  const LoadedFiles fromFiles = Load();
  EXPECT_FALSE(fromFiles.fromImage);
  ASSERT_TRUE(fs::exists(folder_.Path(kLoadImageFile)));
  const LoadedFiles fromImage = Load();
  EXPECT_TRUE(fromImage.fromImage);
  EXPECT_EQ(Record(fromImage), Record(fromFiles));
}

TEST_F(LoadImageTest, FreshFilesAreNotImaged) {
  fs::last_write_time(folder_.Path("Orlimond/data/verbs.dat"), fs::file_time_type::clock::now());
  Load();
  EXPECT_FALSE(fs::exists(folder_.Path(kLoadImageFile)));
}

// A changed file is loaded again, even at the same size, and the image made anew.
TEST_F(LoadImageTest, AChangedFileIsLoadedAgain) {
  Load();
  std::string rooms = folder_.ReadBytes("Orlimond/data/rooms.dat");
  const size_t at = rooms.find("hall");
  ASSERT_NE(at, std::string::npos);
  rooms.replace(at, 4, "HALL");
  folder_.WriteBytes("Orlimond/data/rooms.dat", rooms);
  const LoadedFiles changed = Load();
  EXPECT_FALSE(changed.fromImage);
  EXPECT_NE(changed.state->world->RoomLine(1).find("HALL"), std::string::npos);
  AgeSources();
  Load();
  EXPECT_TRUE(Load().fromImage);
}

TEST_F(LoadImageTest, ABrokenFileIsNamedThoughAnImageWasMade) {
  Load();
  folder_.WriteBytes("Orlimond/data/items.dat", "plain\r\n1/lamp/\r\n");
  const LoadedFiles files = LoadGameFiles(folder_.root());
  EXPECT_FALSE(files.state);
  EXPECT_EQ(files.error.file, "Orlimond/data/items.dat");
}

// Whatever is wrong with the image, the files are loaded and a whole image written again.
TEST_F(LoadImageTest, ADamagedImageGivesWayToTheFiles) {
  const std::string expected = Record(Load());
  const std::string image = folder_.ReadBytes(kLoadImageFile);
  const struct {
    const char* damage;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut in its header", image.substr(0, 12)},
      {"cut in its lines", image.substr(0, image.size() / 2)},
      {"cut at its end", image.substr(0, image.size() - 1)},
      {"longer", image + "x"},
      {"a letter of a line changed", [&] {
         std::string b = image;
         b[b.find("statue")] = 'S';
         return b;
       }()},
      {"another format", [&] { std::string b = image; b[8 + 19] ^= 1; return b; }()},
      {"a line longer than the image", [&] {
         // The top byte of the first item line's length: after the name (8 + 19 bytes), the
         // format (8), the six files' stamps (8 + 96) and the count of item lines (8).
         std::string b = image;
         b[8 + 19 + 8 + 8 + 96 + 8 + 7 + 0] = '\x7f';
         return b;
       }()},
  };
  for (const auto& c : cases) {
    folder_.WriteBytes(kLoadImageFile, c.bytes);
    const LoadedFiles files = Load();
    EXPECT_EQ(Record(files), expected) << c.damage;
    EXPECT_EQ(folder_.ReadBytes(kLoadImageFile), image) << c.damage;
  }
}

}  // namespace
}  // namespace orlimond::play
