// A game session on the small playable world of the terminal game's tests: the automatic save,
// continuing, and the slots worked on in memory.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "play/game_session.h"
#include "saves/save_file.h"
#include "support/game_folder.h"

namespace orlimond::play {
namespace {

using orlimond::testing::GameFolder;

// Each test gets its own GameFolder holding a fresh copy of the fixture world, and one NullHost
// that every session opened by the test shares.
class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copy is recursive, so the whole fixture game folder is in place before any session is
    // opened; overwrite_existing lets it replace files of the same name already in the folder.
    std::filesystem::copy(ORLIMOND_FIXTURE "/Orlimond", folder_.Path("Orlimond"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  // Opens a session on the test's folder and reports, without stopping the test, when Open fails.
  // keep goes to the constructor; the tests below show that false leaves neither the automatic
  // save nor the words file on disk.
  GameSession Opened(GameSession::Begin begin, bool keep = true) {
    GameSession session(folder_.root(), host_, keep);
    const auto opened = session.Open(begin);
    EXPECT_TRUE(opened.ok) << opened.error.Message();
    return session;
  }

  // Games are compared by the lines a save file of their state would hold, so two sessions count
  // as equal exactly when they would save the same.
  static std::vector<std::string> SaveLines(const GameSession& session) {
    return saves::ComposeSaveFile(saves::CaptureSaveData(session.game().state()));
  }

  GameFolder folder_;
  world::NullHost host_;
};

TEST_F(GameSessionTest, EveryTurnKeepsTheGameAndTheNextStartContinuesIt) {
  // The freshly copied fixture holds no automatic save, so there is nothing to continue before the
  // first session.
  EXPECT_FALSE(GameSession::CanContinue(folder_.root()));
  auto played = Opened(GameSession::Begin::New);
  EXPECT_TRUE(GameSession::CanContinue(folder_.root())) << "a new game is the one to continue at once";
  // Each line is one turn kept at once, so the automatic save already holds it when RunTurn
  // returns, as the Continue below shows.
  for (const char* line : {"take lamp", "n", "x statue"}) played.RunTurn(line);
  ASSERT_TRUE(GameSession::CanContinue(folder_.root()));

  auto continued = Opened(GameSession::Begin::Continue);
  EXPECT_EQ(SaveLines(continued), SaveLines(played));

  // An undone turn is undone in the kept game too.
  played.UndoTurn();
  // Continue reads the automatic save, so a match after UndoTurn shows that the undo was written
  // too.
  EXPECT_EQ(SaveLines(Opened(GameSession::Begin::Continue)), SaveLines(played));
}

// Lines typed ahead are played before the kept game is written.
TEST_F(GameSessionTest, TurnsKeptLaterAreWrittenTogether) {
  auto played = Opened(GameSession::Begin::New);
  // The bytes Open wrote for the new game, before any turn kept later.
  const auto atStart = folder_.ReadBytes(saves::kAutoSaveFile);
  played.RunTurn("take lamp", GameSession::Keep::Later);
  played.RunTurn("n", GameSession::Keep::Later);
  // Turns kept later leave the file unchanged, byte for byte, until KeepPending writes them
  // together.
  EXPECT_EQ(folder_.ReadBytes(saves::kAutoSaveFile), atStart);
  played.KeepPending();
  EXPECT_EQ(SaveLines(Opened(GameSession::Begin::Continue)), SaveLines(played));
}

TEST_F(GameSessionTest, ToolsThatReplayLinesLeaveTheKeptGameAlone) {
  // With keep false, a played turn writes neither the automatic save nor the words file.
  auto replayed = Opened(GameSession::Begin::New, false);
  replayed.RunTurn("take lamp");
  EXPECT_FALSE(std::filesystem::exists(folder_.Path(saves::kAutoSaveFile)));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path(std::string(review::kWordsMetFile))));
}

// The rooms and replies shown add their words; the next game goes on from them.
TEST_F(GameSessionTest, TheWordsOfTheStoryShownAreKeptForTheNextGame) {
  auto played = Opened(GameSession::Begin::New);
  // Opening shows the first room, so its words count before any turn is played.
  EXPECT_TRUE(played.wordsMet().contains("bright") && played.wordsMet().contains("statue"));
  EXPECT_FALSE(played.wordsMet().contains("garden"));
  played.RunTurn("n");
  EXPECT_TRUE(played.wordsMet().contains("garden") && played.wordsMet().contains("green"));
  const size_t shown = played.wordsMet().size();
  // A turn kept at once also writes the words file: loading it from disk gives the same count as
  // memory.
  EXPECT_EQ(review::WordsMet::Load(folder_.root()).size(), shown);

  auto next = Opened(GameSession::Begin::New);
  // A new game, not a continued one, still starts with the words kept, so they outlive the game
  // that met them.
  EXPECT_EQ(next.wordsMet().size(), shown);
}

TEST_F(GameSessionTest, TurnsTypedAheadWriteTheirWordsWithTheAutomaticSave) {
  auto played = Opened(GameSession::Begin::New);
  played.RunTurn("n", GameSession::Keep::Later);
  EXPECT_TRUE(played.wordsMet().contains("garden"));
  // A turn kept later adds its words in memory only, until KeepPending writes them.
  EXPECT_FALSE(review::WordsMet::Load(folder_.root()).contains("garden"));
  played.KeepPending();
  EXPECT_TRUE(review::WordsMet::Load(folder_.root()).contains("garden"));
}

TEST_F(GameSessionTest, ADamagedKeptGameGivesANewGameAndSaysWhy) {
  // The lines of a new game, opened with keep false so that this reference writes no automatic
  // save.
  const auto fresh = SaveLines(Opened(GameSession::Begin::New, false));
  // Three damaged automatic saves: empty, one unreadable line, and two bare numbers. Each makes
  // CanContinue false, and makes Continue open a new game with ok true and saveError set.
  for (const std::string bytes : {"", "garbage\r\n", "1\r\n2\r\n"}) {
    folder_.WriteBytes(saves::kAutoSaveFile, bytes);
    EXPECT_FALSE(GameSession::CanContinue(folder_.root()));
    GameSession session(folder_.root(), host_, true);
    const auto opened = session.Open(GameSession::Begin::Continue);
    ASSERT_TRUE(opened.ok);
    EXPECT_TRUE(opened.saveError);
    EXPECT_EQ(SaveLines(session), fresh);
  }
}

TEST_F(GameSessionTest, SlotsAreSavedAndLoadedFromMemoryAndCountTheTurnsBetween) {
  auto session = Opened(GameSession::Begin::New);
  session.RunTurn("take lamp");
  session.RunTurn("n");
  // turnsSinceSave counts the turns run since the last slot save or load: two here.
  EXPECT_EQ(session.turnsSinceSave(), 2);
  ASSERT_TRUE(session.SaveToSlot(2).done);
  EXPECT_EQ(session.turnsSinceSave(), 0);
  const auto saved = SaveLines(session);

  session.RunTurn("s");
  EXPECT_EQ(session.turnsSinceSave(), 1);
  ASSERT_TRUE(session.LoadSlot(2).done);
  // The loaded room must be the one held by the lines taken when slot 2 was saved, parsed back
  // with ParseSaveFile.
  EXPECT_EQ(session.game().state().currentRoom, saves::ParseSaveFile(saved, "slot").data->currentRoom);
  EXPECT_EQ(session.turnsSinceSave(), 0);

  // A slot that cannot be loaded leaves the game as it was, and says why.
  const auto before = SaveLines(session);
  // Slot 3 is given a file that holds no save.
  folder_.WriteBytes(saves::SlotFileName(3), "not a save\r\n");
  // Slots 0 and 5 are refused as well, each with a problem to show, and saving to slot 5 is
  // refused below.
  for (int slot : {0, 3, 5}) {
    const auto refused = session.LoadSlot(slot);
    EXPECT_FALSE(refused.done) << slot;
    EXPECT_FALSE(refused.problem.empty()) << slot;
    EXPECT_EQ(SaveLines(session), before) << slot;
  }
  EXPECT_FALSE(session.SaveToSlot(5).done);
}

}  // namespace
}  // namespace orlimond::play
