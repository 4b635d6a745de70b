// The shipped story: it loads, the world tool finds nothing wrong, every room can be
// reached, every item a rule names exists, every noun and adjective of an item is in the
// lexicon, and the walkthrough wins with the full score.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <queue>
#include <set>

#include "play/game.h"
#include "saves/save_file.h"
#include "world/room_description.h"
#include "world/tagged_line.h"
#include "world/world_check.h"
#include "world/world_loader.h"
#include "language/lexicon.h"
#include "language/rule_check.h"
#include "support/game_folder.h"
#include "support/rule_index_check.h"
#include "text/code_page.h"
#include "text/delimited_values.h"
#include "text/text_file.h"

namespace orlimond {
namespace {

using nlohmann::json;

class ShippedWorld : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto loaded = world::LoadWorld(ORLIMOND_GAME_FOLDER);
    ASSERT_TRUE(loaded.state) << loaded.error.Message();
    state_ = new world::GameState(std::move(*loaded.state));
    auto lexicon = language::LoadLexicon(ORLIMOND_GAME_FOLDER);
    ASSERT_TRUE(lexicon.lexicon) << lexicon.error.Message();
    lexicon_ = new language::Lexicon(std::move(*lexicon.lexicon));
  }
  static void TearDownTestSuite() {
    delete state_;
    delete lexicon_;
  }
  static const world::GameState& state() { return *state_; }

  static inline world::GameState* state_ = nullptr;
  static inline language::Lexicon* lexicon_ = nullptr;
};

TEST_F(ShippedWorld, TheWorldToolFindsNoProblem) {
  for (const auto& error : world::CheckWorldFiles(ORLIMOND_GAME_FOLDER)) ADD_FAILURE() << error.Message();
  for (const auto& error : language::RuleFileProblems(ORLIMOND_GAME_FOLDER)) ADD_FAILURE() << error.Message();
  EXPECT_GE(state().RoomCount(), 30);
  EXPECT_LE(state().RoomCount(), 60);
  EXPECT_GE(state().ItemCount(), 89);
}

// The command rule index picks the rule the walk over every rule in file order picks.
TEST_F(ShippedWorld, TheRuleIndexAgreesWithTheWalkOverEveryRule) {
  testing::RuleIndexCheck check(state(), *lexicon_, 18);
  check.Run(4, 3000);
  EXPECT_GT(check.rulesFired(), 1000);
}

// The parts of a list such as "12=rm:0=5" or "402012:402013", split at ":".
std::vector<std::string> Parts(std::string_view list) {
  std::vector<std::string> parts;
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    parts.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The rooms that a "chg:" list sends the player to ("0=R").
std::vector<int> RuleMoves(std::string_view rule) {
  std::vector<int> rooms;
  for (const auto& change : Parts(world::TagValue(rule, "chg:"))) {
    const size_t op = change.find_first_of("=x");
    if (op != std::string::npos && text::LeadingNumber(change.substr(0, op)) == 0) {
      rooms.push_back(static_cast<int>(text::LeadingNumber(change.substr(op + 1))));
    }
  }
  return rooms;
}

TEST_F(ShippedWorld, EveryRoomCanBeReached) {
  std::vector<std::vector<int>> ways(static_cast<size_t>(state().RoomCount()) + 1);
  for (int room = 1; room <= state().RoomCount(); ++room) {
    for (const char* tag : {"exs:", "ae1:", "ae2:", "ae3:"}) {
      const std::string exits = world::TagValue(state().RoomLine(room), tag);
      for (size_t k = 0; k + 1 < exits.size(); k += 2) {
        ways[static_cast<size_t>(room)].push_back(static_cast<int>(text::LeadingNumber(exits.substr(k, 2))));
      }
    }
  }
  // A rule may move the player from wherever its conditions hold; count it from every room.
  std::vector<int> moves;
  for (const auto* rules : {&state().world->commandRules, &state().world->automaticRules}) {
    for (const auto& rule : *rules) {
      for (int room : RuleMoves(rule)) moves.push_back(room);
    }
  }
  std::set<int> reached{1};
  std::queue<int> next;
  next.push(1);
  for (int room : moves) {
    if (reached.insert(room).second) next.push(room);
  }
  while (!next.empty()) {
    const int room = next.front();
    next.pop();
    if (!state().IsRoom(room)) continue;
    for (int to : ways[static_cast<size_t>(room)]) {
      if (to >= 1 && reached.insert(to).second) next.push(to);
    }
  }
  for (int room = 1; room <= state().RoomCount(); ++room) {
    EXPECT_TRUE(reached.count(room)) << "room " << room << " ("
                                     << text::ToUtf8(world::TagValue(state().RoomLine(room), "nme:")) << ")";
  }
}

// Every item number a rule names: in its keys, its conditions, its changes and "prn:".
std::vector<int> ItemsNamed(std::string_view rule, bool commandRule) {
  std::vector<int> items;
  auto add = [&items](const std::string& digits) {
    if (digits.size() == 3 && std::isdigit(static_cast<unsigned char>(digits[0]))) {
      items.push_back(static_cast<int>(text::LeadingNumber(digits)));
    }
  };
  if (commandRule) {
    for (const auto& key : Parts(rule.substr(0, rule.find('/')))) {
      if (key.size() >= 6) add(key.substr(3, 3));
      if (key.size() >= 9) add(key.substr(key.size() - 3));
    }
  }
  for (const char* tag : {"con:", "chg:"}) {
    for (const auto& part : Parts(world::TagValue(rule, tag))) {
      const size_t op = part.find_first_of("=x");
      const long n = text::LeadingNumber(part.substr(0, op));
      if (op != std::string::npos && n > 0) items.push_back(static_cast<int>(n));
    }
  }
  if (world::HasTagText(rule, "prn:")) items.push_back(world::TagNumber(rule, "prn:"));
  return items;
}

TEST_F(ShippedWorld, EveryItemARuleNamesExists) {
  for (bool commandRules : {true, false}) {
    const auto& rules = commandRules ? state().world->commandRules : state().world->automaticRules;
    for (const auto& rule : rules) {
      for (int item : ItemsNamed(rule, commandRules)) {
        EXPECT_TRUE(item == 0 || state().IsItem(item)) << "item " << item << " in " << text::ToUtf8(rule.substr(0, 80));
      }
    }
  }
}

// The texts after "nou=" or "adj=" in a line, each up to the next "/".
std::vector<std::string> TagTexts(std::string_view line, const std::string& tag) {
  std::vector<std::string> words;
  for (size_t at = line.find(tag); at != std::string::npos; at = line.find(tag, at + 1)) {
    const size_t start = at + tag.size();
    words.emplace_back(line.substr(start, line.find('/', start) - start));
  }
  return words;
}

TEST_F(ShippedWorld, EveryNounAndAdjectiveOfAnItemIsInTheLexicon) {
  for (int item = 1; item <= state().ItemCount(); ++item) {
    std::string_view line = state().ItemLine(item);
    for (const auto& noun : TagTexts(line, "nou=")) {
      EXPECT_TRUE(language::CanonicalForm(*lexicon_, noun, "*n")) << "noun " << noun << " of item " << item;
    }
    for (const auto& adjective : TagTexts(line, "adj=")) {
      EXPECT_TRUE(language::CanonicalForm(*lexicon_, adjective, "*adj")) << "adjective " << adjective << " of item " << item;
    }
  }
}

// The states the terminal game prints (one after the start, one per line) for these typed lines.
std::vector<json> Play(const std::vector<std::string>& lines) {
  testing::GameFolder folder;
  std::filesystem::copy(ORLIMOND_GAME_FOLDER, folder.root(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  const auto input = folder.Path("input.txt");
  const auto output = folder.Path("output.txt");
  {
    std::ofstream out(input);
    for (const auto& line : lines) out << line << "\n";
  }
  const std::string command = std::string(ORLIMOND_TEXT_PROGRAM) + " --root '" + folder.root().string() + "' --json < '" +
                              input.string() + "' > '" + output.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<json> states;
  std::ifstream in(output);
  for (std::string line; std::getline(in, line);) states.push_back(json::parse(line));
  return states;
}

std::vector<std::string> WalkthroughLines() {
  std::vector<std::string> lines;
  std::ifstream walkthrough(ORLIMOND_WALKTHROUGH);
  for (std::string line; std::getline(walkthrough, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

void ExpectVictoryWithTheFullScore(const std::vector<json>& states, size_t lines) {
  ASSERT_FALSE(states.empty());
  const json& last = states.back();
  ASSERT_FALSE(last["windows"].empty());
  EXPECT_EQ(last["windows"].back(), "victory");
  EXPECT_EQ(last["score"], 100);
  EXPECT_EQ(states.size(), lines + 1) << "the victory comes with the last command";
  int best = 0;
  for (const auto& state : states) best = std::max(best, state["score"].get<int>());
  EXPECT_EQ(best, 100);
}

TEST(Walkthrough, WinsWithTheFullScore) {
  const auto lines = WalkthroughLines();
  ExpectVictoryWithTheFullScore(Play(lines), lines.size());
}

// Rooms that nothing leads back to: no exit of another room, no rule that moves the player.
std::set<int> RoomsNeverReturnedTo(const world::GameState& state) {
  std::set<int> entered;
  for (int room = 1; room <= state.RoomCount(); ++room) {
    for (const char* tag : {"exs:", "ae1:", "ae2:", "ae3:"}) {
      const std::string exits = world::TagValue(state.RoomLine(room), tag);
      for (size_t k = 0; k + 1 < exits.size(); k += 2) {
        const int to = static_cast<int>(text::LeadingNumber(exits.substr(k, 2)));
        if (to != room) entered.insert(to);
      }
    }
  }
  for (const auto* rules : {&state.world->commandRules, &state.world->automaticRules}) {
    for (const auto& rule : *rules) {
      for (int room : RuleMoves(rule)) entered.insert(room);
    }
  }
  std::set<int> never;
  for (int room = 1; room <= state.RoomCount(); ++room) {
    if (!entered.count(room)) never.insert(room);
  }
  return never;
}

// Everything Ed has with him is dropped (and taken off) where he can never come back, and the
// walkthrough still wins: nothing the story needs can be left behind for good.
TEST_F(ShippedWorld, DroppingEverythingWhereThereIsNoWayBackLosesNothing) {
  const std::set<int> never = RoomsNeverReturnedTo(state());
  ASSERT_EQ(never, std::set<int>{1}) << "only the boat at the start is left for good";
  std::vector<std::string> drops{"drop all", "drop everything"};
  for (int item = 10; item <= state().ItemCount(); ++item) {
    const auto& record = state().items[static_cast<size_t>(item)];
    if (record.hidden || (record.location != world::kCarried && record.location != world::kWorn)) continue;
    for (const auto& noun : TagTexts(state().ItemLine(item), "nou=")) {
      const std::string name = text::ToUtf8(noun);
      for (const char* verb : {"take off ", "drop ", "put down ", "throw away ", "put "}) {
        drops.push_back(verb + name);
      }
      drops.push_back("put " + name + " in the boat");
    }
  }
  drops.push_back("drop all");
  auto lines = drops;
  for (const auto& line : WalkthroughLines()) lines.push_back(line);
  const auto states = Play(lines);
  ASSERT_GT(states.size(), drops.size());
  const json& items = states[drops.size()]["items"];
  for (size_t i = 0; i < items.size(); ++i) {
    if (state().items[i + 1].location == 1) continue;  // the boat's own things
    EXPECT_NE(items[i][0], 1) << "item " << i + 1 << " was left in the boat";
  }
  ExpectVictoryWithTheFullScore(states, lines.size());
}

// The ways out of a room the player is not in are the ones open now: the barrier and the
// lighthouse door, once opened, lead on for every room, and not before; a way a rule refuses
// (the laser beams) is no way until the rule lets the player pass; the lift's button leads to the
// floor the lift is not at.
TEST(ShippedStory, TheWaysOfEveryRoomAreTheOnesOpenNow) {
  testing::GameFolder folder;
  std::filesystem::copy(ORLIMOND_GAME_FOLDER "/Orlimond", folder.Path("Orlimond"),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  world::NullHost host;
  auto loaded = play::Game::Load(folder.root(), host);
  ASSERT_TRUE(loaded.game) << loaded.error.Message();
  play::Game& game = *loaded.game;
  constexpr int kGate = 25, kCourtyard = 26, kOutside = 11, kInside = 12, kNorth = 1, kEast = 3, kIn = 11;
  constexpr int kCorridor = 35, kSteelDoor = 36;

  auto exits = game.ExitsOfRooms();
  ASSERT_GT(exits.size(), static_cast<size_t>(kCourtyard));
  EXPECT_EQ(exits[kGate].rooms[kNorth], 0);
  EXPECT_EQ(exits[kOutside].rooms[kEast], 0);
  EXPECT_EQ(exits[kOutside].rooms[kIn], 0) << "in is the tower's door, never the cottage";
  constexpr int kHangar = 32, kLift = 34;
  EXPECT_EQ(exits[kLift].byCommand.rooms, std::vector<int>{kCorridor}) << "the lift's button leads down";

  const auto lines = WalkthroughLines();
  for (size_t i = 0; i < 61 && i < lines.size(); ++i) game.RunTurn(lines[i]);  // up to the barrier going up
  ASSERT_EQ(game.state().currentRoom, kGate);
  game.RunTurn("south");
  exits = game.ExitsOfRooms();
  EXPECT_EQ(exits[kGate].rooms[kNorth], kCourtyard);
  EXPECT_EQ(exits[kOutside].rooms[kEast], kInside);
  EXPECT_EQ(exits[static_cast<size_t>(game.state().currentRoom)].rooms, world::CurrentExits(game.state()).rooms);

  game.RunTurn("north");
  for (size_t i = 61; i < 79 && i < lines.size(); ++i) game.RunTurn(lines[i]);  // into the corridor of the beams
  ASSERT_EQ(game.state().currentRoom, kCorridor);
  EXPECT_EQ(game.ExitsOfRooms()[kLift].byCommand.rooms, std::vector<int>{kHangar}) << "and back up";
  EXPECT_TRUE(game.ExitsOfRooms()[kCorridor].byCommand.rooms.empty());
  EXPECT_EQ(game.ExitsOfRooms()[kCorridor].rooms[kEast], 0);
  game.RunTurn("open fuse box");
  game.RunTurn("cut red wire with pliers");
  EXPECT_EQ(game.ExitsOfRooms()[kCorridor].rooms[kEast], kSteelDoor);
}

// A game saved by the previous version (before items were added at the end of the list, after
// BUY TORCH) loads, and the rest of the walkthrough wins from it.
TEST(ShippedStory, AGameSavedBeforeTheNewItemsLoadsAndWins) {
  const auto written = text::ReadFileBytes(ORLIMOND_GAME_FIXTURES "/shop-with-the-torch-before-the-new-scenery.sav");
  ASSERT_TRUE(written);
  const auto parsed = saves::ParseSaveFile(text::SplitLines(*written), "shop-with-the-torch-before-the-new-scenery.sav");
  ASSERT_TRUE(parsed.data) << parsed.error.Message();
  testing::GameFolder folder;
  std::filesystem::copy(ORLIMOND_GAME_FOLDER "/Orlimond", folder.Path("Orlimond"),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  world::NullHost host;
  auto loaded = play::Game::Load(folder.root(), host, *parsed.data);
  ASSERT_TRUE(loaded.game && !loaded.saveError) << (loaded.saveError ? loaded.saveError->Message() : loaded.error.Message());
  play::Game& game = *loaded.game;
  EXPECT_EQ(game.state().currentRoom, 7);
  EXPECT_EQ(game.state().score, 4);
  const auto lines = WalkthroughLines();
  bool won = false;
  for (size_t i = 7; i < lines.size(); ++i) won = game.RunTurn(lines[i]).victory;
  EXPECT_EQ(game.state().score, 100);
  EXPECT_TRUE(won);
}

// The playable folder holds the world lists scrambled, as shipped, and the game reads them.
TEST_F(ShippedWorld, TheAssembledWorldListsAreScrambled) {
  for (const char* name : {"items.dat", "rooms.dat", "commands.dat", "beforecom.dat"}) {
    std::ifstream in(std::filesystem::path(ORLIMOND_GAME_FOLDER) / "Orlimond" / "data" / name, std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "encrypted\r") << name;
  }
  EXPECT_GT(state().ItemCount(), 100) << "the scrambled lists load";
}

}  // namespace
}  // namespace orlimond
