// The terminal game as a player meets it: through a pipe (as scripts and benchmarks drive it)
// and in a pseudo-terminal (for the window's width, line editing and Ctrl-D).

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "review/review_list.h"
#include "review/words_met.h"
#include "saves/save_file.h"
#include "support/game_folder.h"
#include "text/text_file.h"

namespace orlimond {
namespace {

// A hall long enough to wrap; the rest of the small test world as it is.
const std::vector<std::string> kRooms{
    "plain",
    "rm:01-----A bright hall with tall windows on three sides. A statue of an old sailor stands in the corner, "
    "looking out to sea as if he were still waiting for his ship./nme:Hall/exs:020000000000000000000000/shw:1/",
    "rm:02-----A small garden with a green door./nme:Garden/exs:000100000003000000000000/shw:1/rbt:The garden again./",
    "rm:03-----A cold cellar./nme:Cellar/exs:000000000200000000000000/shw:1/",
    "rm:00"};

std::string WithoutStyles(const std::string& text) {
  static const std::regex kEscape("\x1b\\[[0-9;]*[A-Za-z]");
  return std::regex_replace(text, kEscape, "");
}

// The widest line of wrapped text; prompts (lines that end in a space) are left to the terminal.
size_t LongestLine(const std::string& text) {
  size_t longest = 0;
  std::istringstream in(WithoutStyles(text));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.back() == ' ') continue;
    size_t columns = 0;
    for (char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    longest = std::max(longest, columns);
  }
  return longest;
}

class TerminalSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(ORLIMOND_TEXT_FIXTURE, folder_.root(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    folder_.Write("Orlimond/data/rooms.dat", kRooms);
  }

  // The output of the game when the lines come through a pipe; `environment` is put before the command.
  std::string Piped(const std::vector<std::string>& lines, const std::string& environment = "COLUMNS=60") {
    std::string input;
    for (const auto& line : lines) input += line + "\n";
    std::ofstream(folder_.Path("input.txt")) << input;
    const std::string command = "env -u COLUMNS -u NO_COLOR " + environment + " " + ORLIMOND_TEXT_PROGRAM + " --root '" +
                                folder_.root().string() + "' < '" + folder_.Path("input.txt").string() + "' > '" +
                                folder_.Path("output.txt").string() + "' 2>&1";
    status_ = std::system(command.c_str());
    return text::ReadFileBytes(folder_.Path("output.txt")).value_or("");
  }

  // The piped output split at the game's prompts: the start, then what each line brought.
  std::vector<std::string> Turns(const std::vector<std::string>& lines, const std::string& environment = "COLUMNS=60") {
    const std::string output = Piped(lines, environment);
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = output.find("> "); at != std::string::npos; at = output.find("> ", start)) {
      parts.push_back(output.substr(start, at - start));
      start = at + 2;
    }
    parts.push_back(output.substr(start));
    return parts;
  }

  std::string Log() const { return text::ReadFileBytes(folder_.Path("Orlimond/data/log.txt")).value_or(""); }

  testing::GameFolder folder_;
  int status_ = 0;
};

// Through a pipe the typed line is not echoed, so a reply goes on after its prompt: the two
// together fit the width too.
TEST_F(TerminalSessionTest, LinesFitTheWidthThatColumnsGivesOrSeventyEight) {
  folder_.Write("Dictionary/Eng/s.dat", {"statue", "", "socha", "a figure of a person or an animal carved in stone, "
                                         "metal or wood, often standing in a public place", "-", "", ""});
  const std::vector<std::string> lines{"take lamp", "n", "s", "map", "how to play", "jak hrát", "/", "?statue",
                                       "?extraordinarily", "x statue and x lamp and x coat", std::string(600, 'y'), "about",
                                       "9"};
  for (const auto& [environment, width] : std::vector<std::pair<std::string, size_t>>{
           {"COLUMNS=30", 30}, {"COLUMNS=60", 60}, {"COLUMNS=120", 120}, {"", 78}, {"COLUMNS=wide", 78}}) {
    const std::string output = Piped(lines, environment);
    EXPECT_LE(LongestLine(output), width) << environment << "\n" << output;
    EXPECT_GT(LongestLine(output), width - 12) << environment << ": the lines use the width";
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << environment << ": no escape codes into a pipe";
    // Only a question wider than the line is left as it is, the answer going on below it.
    EXPECT_FALSE(std::regex_search(output, std::regex("[^)] \n"))) << environment << ": no line ends in a space";
  }
  // The lines of a look-up after its first are indented under it.
  const std::string output = Piped({"?statue"}, "COLUMNS=40");
  EXPECT_NE(output.find(">   statue = socha - a figure of a\n    person or an animal carved in stone,\n    metal or wood,"),
            std::string::npos)
      << output;
}

TEST_F(TerminalSessionTest, TheRoomIsShownOnArrivalOnRequestAndWhenItChanges) {
  const std::vector<std::string> lines{"take lamp", "drop lamp", "x statue", "inventory", "n", "look", "", "s", "l",
                                       "take lamp and look", "LOOK!", "look at the statue"};
  const std::vector<std::string> turns = Turns(lines);
  ASSERT_EQ(turns.size(), lines.size() + 2);  // and the quit question at the end of the input
  const bool shown[] = {false, false, false, false, true, true, true, true, true, true, true, false};
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool hasRoom = turns[i + 1].find("\nHall\n") != std::string::npos || turns[i + 1].find("\nGarden\n") != std::string::npos;
    EXPECT_EQ(hasRoom, shown[i]) << "\"" << lines[i] << "\": " << turns[i + 1];
  }
}

// Two words due today: a review turns the English card, grades it, types the Czech one wrong
// (it comes back) and then right, and the file keeps every grade.
TEST_F(TerminalSessionTest, ReviewGoesThroughTheDueCardsAndKeepsTheGrades) {
  const std::string today = review::DayText(review::Today());
  const std::string newCards = today + "\t0 0 0 0 " + today + " " + today + "\t0 0 0 0 " + today + " " + today;
  const std::string later = "2099-01-01";
  folder_.Write("Lexora/Lessons/Orlimond review.txt",
                {"Orlimond review list 1",
                 "word\tlamp\tlampa\t\t\t\tAn old lamp.\t" + newCards,
                 "word\tdoor\tdveře\t\t\t\t\t" + today + "\t1 0 3.173 5.28 " + today + " " + later +
                     "\t1 0 3.173 5.28 " + today + " " + later});
  const std::string output =
      Piped({"/review", "", "3", "lampe", "the Lamp", "4", "/progress", "quit", "yes"}, "COLUMNS=200");
  EXPECT_NE(output.find("Words to review today: 1 (type /review)."), std::string::npos) << output;
  EXPECT_NE(output.find("Review: 2 cards."), std::string::npos) << output;
  EXPECT_NE(output.find("  lamp\n  \"An old lamp.\"\n"), std::string::npos) << output;
  EXPECT_NE(output.find("  = lampa\n"), std::string::npos) << output;
  EXPECT_NE(output.find("Not quite: lamp (it comes back later)."), std::string::npos) << output;
  EXPECT_NE(output.find("Right: lamp"), std::string::npos) << output;
  EXPECT_NE(output.find("Reviewed 3 cards. Words to review today: 0."), std::string::npos) << output;
  EXPECT_NE(output.find("Words looked up                   2"), std::string::npos) << output;
  // The words of the hall, shown at the start, are counted as met.
  const auto met = review::WordsMet::Load(folder_.root());
  EXPECT_TRUE(met.contains("hall")) << output;
  char metRow[64];
  std::snprintf(metRow, sizeof metRow, "  %-28s %6zu\n", "Words met in the story", met.size());
  EXPECT_NE(output.find(metRow), std::string::npos) << output;
  EXPECT_NE(output.find(review::DayText(review::Today()) + "    3 ###\n"), std::string::npos) << output;
  EXPECT_EQ(output.find(" \n"), std::string::npos) << "no line ends in a space";

  const auto list = review::LoadReviewList(folder_.root()).list;
  ASSERT_EQ(list.words.size(), 2u);
  const auto& lamp = list.words[0];
  EXPECT_EQ(lamp.card(review::Direction::EnglishToCzech).reviews, 1);
  EXPECT_EQ(lamp.card(review::Direction::EnglishToCzech).due, review::Today() + 3);
  EXPECT_EQ(lamp.card(review::Direction::CzechToEnglish).reviews, 2);
  EXPECT_GT(lamp.card(review::Direction::CzechToEnglish).due, review::Today());
  EXPECT_EQ(list.words[1].card(review::Direction::EnglishToCzech).due, *review::ParseDay(later));
  EXPECT_EQ(list.reviewsPerDay.at(review::Today()), 3);
}

// The deck is written by a program of its own, which the game starts.
TEST_F(TerminalSessionTest, ExportAnkiWritesTheDeckAndItsTextFile) {
  const std::string today = review::DayText(review::Today());
  const std::string newCard = "\t0 0 0 0 " + today + " " + today;
  folder_.Write("Lexora/Lessons/Orlimond review.txt",
                {"Orlimond review list 1", "word\tlamp\tlampa\t\t\t\tAn old lamp.\t" + today + newCard + newCard});
  const std::string deck = folder_.Path("words.apkg").string();
  const std::string command = std::string(ORLIMOND_TEXT_PROGRAM) + " --root '" + folder_.root().string() +
                              "' --export-anki '" + deck + "' > '" + folder_.Path("output.txt").string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << text::ReadFileBytes(folder_.Path("output.txt")).value_or("");
  EXPECT_GT(std::filesystem::file_size(deck), 0u);
  EXPECT_NE(text::ReadFileBytes(folder_.Path("words.txt")).value_or("").find("lampa"), std::string::npos);
}

TEST_F(TerminalSessionTest, ADamagedReviewListIsToldAtTheStartAndPutAside) {
  folder_.Write("Lexora/Lessons/Orlimond review.txt", {"Orlimond review list 1", "word\tbroken"});
  const std::string output = Piped({"/review", "quit", "yes"}, "COLUMNS=300");
  EXPECT_NE(output.find("Orlimond review.txt is damaged at line 2; it is kept as Orlimond review (damaged "),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("No words to review yet"), std::string::npos) << output;
  EXPECT_TRUE(std::filesystem::exists(
      folder_.Path("Lexora/Lessons/Orlimond review (damaged " + review::DayText(review::Today()) + ").txt")));
}

TEST_F(TerminalSessionTest, SlotsOutsideOneToFourGetAMessageAndAnotherTry) {
  const std::string output =
      Piped({"save", "7", "x", "0", "", "save", " 2 ", "load", "five", "3", "load", "2", "quit", "yes"}, "COLUMNS=200");
  EXPECT_NE(output.find("There is no slot \"7\". Type a number from 1 to 4, or press Enter to go back to the game."),
            std::string::npos);
  EXPECT_NE(output.find("There is no slot \"x\"."), std::string::npos);
  EXPECT_NE(output.find("There is no slot \"0\"."), std::string::npos);
  EXPECT_NE(output.find("There is no slot \"five\"."), std::string::npos);
  EXPECT_NE(output.find("The game is saved."), std::string::npos);
  EXPECT_NE(output.find("That slot is empty."), std::string::npos);
  EXPECT_NE(output.find("The game is loaded."), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder_.Path("Orlimond/saved/slot2.sav")) ||
              !std::filesystem::is_empty(folder_.Path("Orlimond/saved")));
  EXPECT_EQ(status_, 0);
}

// A slot is read into memory and checked against the world first: one the world refuses is
// listed as damaged, and loading it leaves the game in progress and the quick save as they were.
TEST_F(TerminalSessionTest, ASlotTheWorldRefusesLeavesTheGameInProgress) {
  Piped({"save", "3", "quit", "yes"});
  auto slot = text::ReadLines(folder_.Path("Orlimond/saved/saved3.sav"));
  ASSERT_TRUE(slot && slot->size() > 3);
  (*slot)[2] = " 9 ";  // a current room the world does not have
  folder_.WriteBytes("Orlimond/saved/saved3.sav", text::JoinLines(*slot));
  const std::string output = Piped({"n", "load", "3", "look", "quit", "yes"}, "COLUMNS=200");
  EXPECT_NE(output.find("  3: <damaged>"), std::string::npos) << output;
  EXPECT_NE(output.find("could not be loaded: Orlimond/saved/saved3.sav"), std::string::npos) << output;
  EXPECT_EQ(output.find("The game is loaded."), std::string::npos);
  const size_t look = output.rfind("Garden");
  EXPECT_NE(look, std::string::npos) << "the game goes on in the garden: " << output;
  EXPECT_GT(look, output.find("could not be loaded"));
  // The quick save holds the game in progress (written as the load window opened), not the refused one.
  const auto quickSave = text::ReadLines(folder_.Path("Orlimond/data/quicksave.dat"));
  ASSERT_TRUE(quickSave && quickSave->size() > 3);
  EXPECT_EQ((*quickSave)[2], " 2 ");
}

// Text from a file or from the player is shown, never obeyed by the terminal.
TEST_F(TerminalSessionTest, ControlCharactersFromFilesAndPlayersReachNoTerminal) {
  Piped({"save", "2", "quit", "yes"});
  auto slot = text::ReadLines(folder_.Path("Orlimond/saved/saved2.sav"));
  ASSERT_TRUE(slot && !slot->empty());
  (*slot)[0] = std::string("\x1b]0;owned\x07\x1b[2J\x9b" "31m") + std::string(1, '\0') + "Hall";
  folder_.WriteBytes("Orlimond/saved/saved2.sav", text::JoinLines(*slot));

  const std::string output = Piped({"load", "", "?\x1b[2Jlamp", "x \x1b]0;t\x07 lamp", "quit", "yes"}, "COLUMNS=200");
  for (const char control : {'\x1b', '\x07', '\0'}) {
    EXPECT_EQ(output.find(control), std::string::npos) << static_cast<int>(control) << ": " << output;
  }
  EXPECT_EQ(output.find("\xC2\x9B"), std::string::npos);
  EXPECT_NE(output.find("Hall ( 0%)"), std::string::npos) << output;
}

// Input without line ends (a file of zeros, say) is read in bounded pieces.
TEST_F(TerminalSessionTest, AnOverlongLineIsCutWithAWord) {
  const std::string output = Piped({std::string(200000, 'x'), "take lamp", "quit", "yes"}, "COLUMNS=200");
  EXPECT_NE(output.find("(That line was too long: only its first 500 characters were read.)"), std::string::npos);
  EXPECT_NE(output.find("Okay, I take the lamp."), std::string::npos) << output.substr(0, 2000);
  const std::string log = Log();
  EXPECT_EQ(log.find(std::string(501, 'x')), std::string::npos);
}

TEST_F(TerminalSessionTest, VictoryShowsTheScoreAndTurnsBeforeTheCode) {
  const std::string output = Piped({"take lamp", "n", "open the door", "type 1234", "n"});
  const size_t score = output.find("Your final score is 50 out of 100, in 4 turns.");
  const size_t code = output.find("VICTORY CODE:\nORL-417");
  ASSERT_NE(score, std::string::npos) << output;
  ASSERT_NE(code, std::string::npos) << output;
  EXPECT_LT(score, code);
  EXPECT_EQ(status_, 0);
}

TEST_F(TerminalSessionTest, TheEndOfTheInputAsksAsQuitDoesAndSavesNothing) {
  const std::string output = Piped({"take lamp", "quit", "no", "drop lamp"});
  EXPECT_NE(output.find("Okay, I drop the lamp."), std::string::npos) << "\"no\" goes on with the game";
  const std::string question = "Do you really want to quit the game? (yes/no) ";
  ASSERT_GE(output.size(), question.size());
  EXPECT_EQ(output.substr(output.size() - question.size()), question) << "the end of the input asks, then leaves";
  EXPECT_EQ(status_, 0);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("Orlimond/data/quicksave.dat")));
  EXPECT_EQ(Log().find("quit", Log().find("drop lamp")), std::string::npos);
}

// quit tells the turns since the last save; the game in progress stays for the next start.
TEST_F(TerminalSessionTest, QuitTellsTheTurnsSinceTheLastSaveAndTheGameIsKept) {
  const std::string output = Piped({"take lamp", "n", "save", "1", "s", "quit", "yes"}, "COLUMNS=200");
  EXPECT_NE(output.find("You have played 1 turn since you last saved"), std::string::npos) << output;
  EXPECT_TRUE(std::filesystem::exists(folder_.Path("Orlimond/saved/autosave.sav")));
}

// Reading aloud without a sound device says why the first time and never goes unanswered.
TEST_F(TerminalSessionTest, SayWithoutASoundDeviceTellsWhy) {
  if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine may have a sound card";
  const std::vector<std::string> turns =
      Turns({"/say", "/say", "/say slow"}, "-u PULSE_SERVER XDG_RUNTIME_DIR=/nonexistent XDG_CONFIG_HOME=" +
                                               folder_.Path("config").string() + " COLUMNS=60");
  ASSERT_EQ(turns.size(), 5u);
  if (turns[1].find("needs espeak-ng") != std::string::npos) {
    for (size_t i = 2; i <= 3; ++i) EXPECT_NE(turns[i].find("needs espeak-ng"), std::string::npos) << turns[i];
  } else {
    EXPECT_NE(turns[1].find("needs a sound device"), std::string::npos) << turns[1];
    for (size_t i = 2; i <= 3; ++i) {
      EXPECT_NE(turns[i].find("(No sound device"), std::string::npos) << turns[i];
      EXPECT_EQ(turns[i].find("needs a sound device"), std::string::npos) << "the reason is given once";
    }
  }
  EXPECT_EQ(Log(), "") << "none of these lines reaches the game";
}

TEST_F(TerminalSessionTest, TheDictionaryPrompt) {
  folder_.Write("Dictionary/Eng/h.dat", {"house", "n.", "dům", "a building to live in", "", "house.wav|haus", ""});
  folder_.Write("Dictionary/Cze/d.dat", {"dům", "house", "house.wav|haus", ""});
  const std::string output = Piped({"dictionary", "house", "cz dům", "cz kočka", "mouse", "", "take lamp"});
  std::vector<std::string> answers;  // after each "dictionary> "
  for (size_t at = output.find("dictionary> "); at != std::string::npos; at = output.find("dictionary> ", at + 1)) {
    answers.push_back(output.substr(at + 12, output.find("dictionary> ", at + 1) - at - 12));
  }
  ASSERT_EQ(answers.size(), 5u) << output;
  EXPECT_EQ(answers[0], "house [haʊs] n. dům\na building to live in\n");
  EXPECT_EQ(answers[1], "dům house\n") << "a Czech entry has no English transcription";
  EXPECT_EQ(answers[2], "No match found (výraz nenalezen).\n") << "a Czech word without a match";
  EXPECT_EQ(answers[3], "No match found (výraz nenalezen).\n");
  EXPECT_NE(answers[4].find("Okay, I take the lamp."), std::string::npos) << "Enter alone goes back to the game";
}

TEST_F(TerminalSessionTest, HowToPlayAtTheFirstStartAndTheHelpPagesOnRequest) {
  folder_.Write("Orlimond/data/ForStudents.dat",
                {"FOR STUDENTS", "", "Read slowly.", "[window] Select a word.", "[terminal] Type ?WORD."});
  const std::string first = Piped({"about", "3", "about", "5", "about", "", "jak hrát"}, "COLUMNS=200");
  EXPECT_NE(first.find("HOW TO PLAY\nYou are secret agent Ed."), std::string::npos);
  const std::string commands = first.substr(first.find("Commands that help:"), 400);
  for (const char* command : {"HELP", "MAP", "DICTIONARY", "SAVE", "LOAD", "QUIT"}) {
    EXPECT_NE(commands.find(command), std::string::npos) << command;
  }
  EXPECT_NE(first.find("3: For Students"), std::string::npos);
  EXPECT_NE(first.find("FOR STUDENTS\n\nRead slowly.\nType ?WORD.\n"), std::string::npos) << "the terminal's lines";
  EXPECT_NE(first.find("The page could not be read."), std::string::npos);
  EXPECT_NE(first.find("JAK HRÁT\nJste tajný agent Ed."), std::string::npos);
  EXPECT_EQ(Log(), "") << "none of these lines reaches the game";
  // Once the game has been played in this folder, a line of reminders replaces the page.
  folder_.WriteBytes("Orlimond/data/log.txt", "n\r\n");
  const std::string again = Piped({});
  EXPECT_EQ(again.find("You are secret agent Ed."), std::string::npos);
  EXPECT_NE(again.find("HELP gives a hint, MAP lists the places you know"), std::string::npos);
}

// The game in a pseudo-terminal of a given size.
class PseudoTerminal {
 public:
  PseudoTerminal(const std::filesystem::path& root, unsigned short columns) {
    winsize size{};
    size.ws_col = columns;
    size.ws_row = 40;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      ::setenv("TERM", "xterm", 1);
      ::unsetenv("COLUMNS");
      ::execl(ORLIMOND_TEXT_PROGRAM, ORLIMOND_TEXT_PROGRAM, "--root", root.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~PseudoTerminal() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // The line editor sets the terminal's mode after it has printed its prompt, and a mode change
  // drops input typed before it; on a busy machine the keys wait for that.
  void Type(const std::string& keys) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  void Resize(unsigned short columns) {
    winsize size{};
    size.ws_col = columns;
    size.ws_row = 40;
    ::ioctl(master_, TIOCSWINSZ, &size);
  }

  // What the game writes up to the end of the first `marker` (compared without styles), or all
  // that came within five seconds. What comes after the marker is kept for the next call.
  std::string ReadUntil(const std::string& marker) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (WithoutStyles(pending_).find(marker) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{master_, POLLIN, 0};
      if (::poll(&ready, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      pending_.append(buffer, static_cast<size_t>(got));
    }
    const size_t found = WithoutStyles(pending_).find(marker);
    size_t end = pending_.size();
    if (found != std::string::npos) {
      // The raw position after `found + marker.size()` visible bytes.
      size_t visible = 0;
      end = 0;
      while (end < pending_.size() && visible < found + marker.size()) {
        const size_t escape = EscapeLength(end);
        if (escape == 0) ++visible;
        end += escape == 0 ? 1 : escape;
      }
      end += EscapeLength(end);
    }
    std::string seen = pending_.substr(0, end);
    pending_.erase(0, end);
    return seen;
  }

  // The exit status, once the game has ended by itself within five seconds; -1 otherwise.
  int WaitForExit() {
    for (int tries = 0; tries < 50; ++tries) {
      pollfd ready{master_, POLLIN, 0};
      char buffer[4096];
      if (::poll(&ready, 1, 100) > 0 && ::read(master_, buffer, sizeof buffer) <= 0) ::poll(nullptr, 0, 100);
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
    }
    return -1;
  }

 private:
  size_t EscapeLength(size_t at) const {
    if (at >= pending_.size() || pending_[at] != '\x1b' || at + 1 >= pending_.size() || pending_[at + 1] != '[') return 0;
    size_t end = at + 2;
    while (end < pending_.size() && !std::isalpha(static_cast<unsigned char>(pending_[end]))) ++end;
    return end + 1 - at;
  }

  std::string pending_;
  int master_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
};

TEST_F(TerminalSessionTest, InATerminalTheWindowSetsTheWidthAndCtrlDGoesBack) {
  PseudoTerminal terminal(folder_.root(), 50);
  ASSERT_TRUE(terminal.started());
  const std::string start = terminal.ReadUntil("I can go north.");
  EXPECT_LE(LongestLine(start), 50u);
  EXPECT_GT(LongestLine(start), 40u);
  EXPECT_NE(start.find("I notice \x1b[1ma lamp\x1b[0m,"), std::string::npos) << "highlights in bold";
  EXPECT_EQ(start.find("\x1b[9"), std::string::npos) << "no bright colours";
  terminal.ReadUntil("> ");

  // Ctrl-D at the game's prompt asks; "no" goes on.
  terminal.Type("\x04");
  EXPECT_NE(terminal.ReadUntil("(yes/no) ").find("Do you really want to quit the game?"), std::string::npos);
  terminal.Type("no\r");
  terminal.ReadUntil("> ");

  // Ctrl-D at the save, load and dictionary prompts goes back to the game.
  for (const char* window : {"save\r", "load\r", "dictionary\r"}) {
    terminal.Type(window);
    terminal.ReadUntil(std::string(window) == "dictionary\r" ? "dictionary> " : "Enter to go back) ");
    terminal.Type("\x04");
    const std::string back = terminal.ReadUntil("> ");
    EXPECT_EQ(back.find("saved"), std::string::npos) << window;
    EXPECT_EQ(back.find("loaded"), std::string::npos) << window;
  }

  // Line editing: the cursor moves left into the line, and Up brings back an earlier line.
  terminal.Type("tke lamp\x1b[D\x1b[D\x1b[D\x1b[D\x1b[D\x1b[D\x1b[Da\r");
  const std::string taken = terminal.ReadUntil("Okay, I take the lamp.");
  EXPECT_NE(WithoutStyles(taken).find("Okay, I take the lamp."), std::string::npos) << taken;
  terminal.ReadUntil("> ");
  terminal.Type("\x1b[A\r");
  const std::string again = terminal.ReadUntil("I can't. I already have the lamp.");
  EXPECT_NE(WithoutStyles(again).find("I can't. I already have the lamp."), std::string::npos) << again;
  terminal.ReadUntil("> ");

  // A wider window is followed from the next reply on.
  terminal.Resize(100);
  terminal.Type("look\r");
  const std::string wide = terminal.ReadUntil("I can go north.");
  EXPECT_GT(LongestLine(wide), 50u);
  EXPECT_LE(LongestLine(wide), 100u);
  terminal.ReadUntil("> ");

  // Ctrl-D twice leaves without saving.
  terminal.Type("\x04");
  terminal.ReadUntil("(yes/no) ");
  terminal.Type("\x04");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  EXPECT_EQ(Log().find("quit"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("Orlimond/saved/slot1.sav")));
}

// In a terminal window the victory text stays until the player presses Enter; through a pipe
// (VictoryShowsTheScoreAndTurnsBeforeTheCode) the game ends at once.
TEST_F(TerminalSessionTest, InATerminalTheVictoryWaitsForEnter) {
  PseudoTerminal terminal(folder_.root(), 80);
  ASSERT_TRUE(terminal.started());
  terminal.ReadUntil("> ");
  for (const char* line : {"take lamp\r", "n\r", "open the door\r"}) {
    terminal.Type(line);
    terminal.ReadUntil("> ");
  }
  terminal.Type("type 1234\r");
  EXPECT_NE(terminal.ReadUntil("Press Enter to leave the game. ").find("ORL-417"), std::string::npos);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  int status = 0;
  ASSERT_EQ(::waitpid(terminal.pid(), &status, WNOHANG), 0) << "the game is still there";
  terminal.Type("\r");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

// A player at a terminal finds every turn kept before the game waits for the next; lines typed
// ahead into a pipe are kept once they have all been played.
TEST_F(TerminalSessionTest, TheKeptGameHoldsEveryTurnTheGameWaitedAfter) {
  const auto keptRoom = [this] {
    const auto kept = saves::ReadSaveFile(folder_.root(), saves::kAutoSaveFile);
    return kept.data ? kept.data->roomName : "(nothing kept)";
  };
  Piped({"take lamp", "n"});
  EXPECT_EQ(keptRoom(), "Garden");

  PseudoTerminal terminal(folder_.root(), 80);
  ASSERT_TRUE(terminal.started());
  terminal.ReadUntil("(Enter: yes, n: a new game) ");
  terminal.Type("n\r");
  terminal.ReadUntil("> ");
  EXPECT_EQ(keptRoom(), "Hall") << "a new game is kept from its start";
  terminal.Type("n\r");
  terminal.ReadUntil("> ");
  EXPECT_EQ(keptRoom(), "Garden");
}

}  // namespace
}  // namespace orlimond
