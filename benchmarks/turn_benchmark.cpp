// One complete turn, and the load, on a synthetic world at the game's full capacity:
// 400 items, 99 rooms, 4001 command rules, 801 automatic rules, 4001 lexicon lines and
// 2001 verb lines; and the same on a copy of the shipped story, whose start (the load alone)
// is measured too.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "play/game.h"

namespace {

using namespace orlimond;

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  for (const auto& line : lines) out << line << "\r\n";
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Rooms in a ring: north leads on, south leads back.
std::vector<std::string> Rooms() {
  std::vector<std::string> lines{"plain"};
  for (int room = 1; room <= 99; ++room) {
    const int next = room == 99 ? 1 : room + 1;
    const int before = room == 1 ? 99 : room - 1;
    lines.push_back("rm:" + TwoDigits(room) + "-----Room number " + std::to_string(room) +
                    ", a plain square room with bare walls./nme:Room " + std::to_string(room) + "/exs:" + TwoDigits(next) +
                    TwoDigits(before) + std::string(20, '0') + "/shw:1/rgr:" + std::to_string(room % 5) + "/");
  }
  lines.push_back("rm:00");
  return lines;
}

// Items 10 … 400 are things; four of them lie in every room.
std::vector<std::string> Items() {
  std::vector<std::string> lines{"plain"};
  for (int item = 1; item <= 400; ++item) {
    const int room = item < 10 ? -1 : 1 + (item % 99);
    lines.push_back("nm1:a thing" + std::to_string(item) + "/nm3:the../loc:" + std::to_string(room) +
                    "/get:1/nou=thing" + std::to_string(item) + "/adj=grey/exm:Just a thing./");
  }
  lines.push_back("itm:00");
  return lines;
}

// 4000 rules that never fire, and a last one that does.
std::vector<std::string> CommandRules() {
  std::vector<std::string> lines{"plain"};
  for (int rule = 0; rule < 4000; ++rule) {
    lines.push_back("4" + TwoDigits(rule % 90 + 10) + std::to_string(100 + rule % 300) + "/con:" +
                    std::to_string(10 + rule % 390) + "=in/txt:Never./sco:1/");
  }
  lines.push_back("401000/txt:The button clicks./");
  lines.push_back("!end");
  return lines;
}

std::vector<std::string> AutomaticRules() {
  std::vector<std::string> lines{"plain"};
  for (int rule = 0; rule < 801; ++rule) {
    lines.push_back("con:0=" + std::to_string(1 + rule % 99) + ":" + std::to_string(10 + rule % 390) +
                    "=rm/ext:Something moves./");
  }
  lines.push_back("!end");
  return lines;
}

std::vector<std::string> WordList() {
  std::vector<std::string> lines{"*det", "the", "a", "*vb", "take", "drop", "push", "north", "+n", "south", "+s"};
  for (int i = 0; lines.size() < 1500; ++i) lines.push_back("verb" + std::to_string(i));
  lines.push_back("*n");
  lines.push_back("button");
  for (int item = 1; item <= 400; ++item) lines.push_back("thing" + std::to_string(item));
  for (int i = 0; lines.size() < 3990; ++i) lines.push_back("noun" + std::to_string(i));
  for (const char* line : {"*adj", "grey", "*prep", "with", "to", "*conj", "and"}) lines.emplace_back(line);
  lines.push_back("*end");
  return lines;
}

std::vector<std::string> VerbList() {
  std::vector<std::string> lines{"*verb1", "take", "pick up", "", "*verb2", "drop", "*verb4", "push"};
  for (int group = 6; group <= 9; ++group) {
    lines.push_back("*verb" + std::to_string(group));
    for (int i = 0; i < 400; ++i) lines.push_back("verb" + std::to_string(group * 1000 + i));
  }
  lines.push_back("*verb5");
  for (const char* line : {"go to", "gap", "in", "out", "north", "+n", "south", "+s"}) lines.emplace_back(line);
  while (lines.size() < 2000) lines.push_back("+filler" + std::to_string(lines.size()));
  lines.push_back("*end");
  return lines;
}

class FullWorld {
 public:
  FullWorld() : root_(std::filesystem::temp_directory_path() / "orlimond-turn-benchmark") {
    std::filesystem::remove_all(root_);
    const auto data = root_ / "Orlimond" / "data";
    WriteLines(data / "rooms.dat", Rooms());
    WriteLines(data / "items.dat", Items());
    WriteLines(data / "commands.dat", CommandRules());
    WriteLines(data / "beforecom.dat", AutomaticRules());
    WriteLines(data / "WordID.dat", WordList());
    WriteLines(data / "verbs.dat", VerbList());
    WriteLines(data / "ini.dat", {"0", "No", " 1 ", "0", "0"});
    WriteLines(data / "otherword.dat", {"wall", "floor", "ceiling"});
  }
  ~FullWorld() { std::filesystem::remove_all(root_); }

  std::unique_ptr<play::Game> Load() {
    auto loaded = play::Game::Load(root_, host_);
    if (!loaded.game) throw std::runtime_error(loaded.error.Message());
    return std::move(loaded.game);
  }

 private:
  std::filesystem::path root_;
  world::NullHost host_;
};

// A copy of the shipped story's game folder, so the log and the quick save land in the copy.
// Its files are new, so a load reads them all, unless `imaged`: then they are made older, as
// an installed game's are, and the first load writes the load image that the next ones read.
class ShippedStory {
 public:
  explicit ShippedStory(bool imaged = false) : root_(std::filesystem::temp_directory_path() / "orlimond-turn-benchmark-story") {
    std::filesystem::remove_all(root_);
    std::error_code missing;
    std::filesystem::copy(ORLIMOND_GAME_FOLDER, root_, std::filesystem::copy_options::recursive, missing);
    if (!imaged) return;
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& file : std::filesystem::directory_iterator(root_ / "Orlimond" / "data", missing)) {
      std::filesystem::last_write_time(file.path(), hourAgo, missing);
    }
  }
  ~ShippedStory() { std::filesystem::remove_all(root_); }

  // Loaded as a new game starts; none when there is no story.
  std::unique_ptr<play::Game> Start() {
    if (!std::filesystem::exists(root_)) return nullptr;
    auto loaded = play::Game::Load(root_, host_);
    if (!loaded.game) throw std::runtime_error(loaded.error.Message());
    return std::move(loaded.game);
  }

  // Loaded and brought from the boat to the village square; none when there is no story.
  std::unique_ptr<play::Game> Load() {
    auto game = Start();
    if (!game) return nullptr;
    for (const char* line : {"read letter", "n", "n", "n"}) game->RunTurn(line);
    return game;
  }

 private:
  std::filesystem::path root_;
  world::NullHost host_;
};

void BM_LoadFullWorld(benchmark::State& state) {
  FullWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(world.Load());
}
BENCHMARK(BM_LoadFullWorld)->Unit(benchmark::kMillisecond);

// Runs the lines in turn, one per iteration.
void RunTurns(benchmark::State& state, std::vector<std::string> lines) {
  FullWorld world;
  auto game = world.Load();
  size_t next = 0;
  for (auto _ : state) {
    game->RunTurn(lines[next]);
    next = (next + 1) % lines.size();
  }
}

BENCHMARK_CAPTURE(RunTurns, move, std::vector<std::string>{"north", "south"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunTurns, take_and_drop, std::vector<std::string>{"take the grey thing10", "drop thing10"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunTurns, late_rule, std::vector<std::string>{"push the button"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunTurns, not_understood, std::vector<std::string>{"blorf the wibble"})->Unit(benchmark::kMicrosecond);
// Every word of the lexicon measured against two mistyped words, and the offer made.
BENCHMARK_CAPTURE(RunTurns, mistyped, std::vector<std::string>{"tkae the gery buton"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunTurns, three_sentences,
                  std::vector<std::string>{"take thing10 and thing109 and drop thing10", "drop thing109"})
    ->Unit(benchmark::kMicrosecond);

// The start of a game: the shipped story's files read, the rules compiled and the room described.
void BM_StartShippedStory(benchmark::State& state) {
  ShippedStory story;
  if (!story.Start()) state.SkipWithError("the game folder has not been assembled");
  for (auto _ : state) benchmark::DoNotOptimize(story.Start());
}
BENCHMARK(BM_StartShippedStory)->Unit(benchmark::kMillisecond);

void BM_StartShippedStoryFromImage(benchmark::State& state) {
  ShippedStory story(true);
  if (!story.Start()) state.SkipWithError("the game folder has not been assembled");
  for (auto _ : state) benchmark::DoNotOptimize(story.Start());
}
BENCHMARK(BM_StartShippedStoryFromImage)->Unit(benchmark::kMillisecond);

void BM_LoadShippedStory(benchmark::State& state) {
  ShippedStory story;
  if (!story.Load()) state.SkipWithError("the game folder has not been assembled");
  for (auto _ : state) benchmark::DoNotOptimize(story.Load());
}
BENCHMARK(BM_LoadShippedStory)->Unit(benchmark::kMillisecond);

void RunStoryTurns(benchmark::State& state, std::vector<std::string> lines) {
  ShippedStory story;
  auto game = story.Load();
  if (!game) state.SkipWithError("the game folder has not been assembled");
  size_t next = 0;
  for (auto _ : state) {
    game->RunTurn(lines[next]);
    next = (next + 1) % lines.size();
  }
}

BENCHMARK_CAPTURE(RunStoryTurns, story_move, std::vector<std::string>{"s", "n"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunStoryTurns, story_look, std::vector<std::string>{"look"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunStoryTurns, story_take_and_drop, std::vector<std::string>{"drop letter", "take letter"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunStoryTurns, story_take_all_and_drop_all, std::vector<std::string>{"drop all", "take all"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunStoryTurns, story_three_sentences,
                  std::vector<std::string>{"drop letter and take letter and look", "inventory"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunStoryTurns, story_not_understood, std::vector<std::string>{"blorf the wibble"})
    ->Unit(benchmark::kMicrosecond);
// "Did you mean DROP THE LETTER?", then Enter runs it; the letter is taken back.
BENCHMARK_CAPTURE(RunStoryTurns, story_mistyped_and_enter, std::vector<std::string>{"dorp teh lettr", "", "take letter"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
