// Scripted sessions through the terminal game's JSON mode on a small test world.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "support/game_folder.h"
#include "text/code_page.h"
#include "text/text_file.h"

namespace orlimond {
namespace {

using nlohmann::json;

// One run of the game program: the JSON states it printed, what it wrote to stderr, and the value
// std::system returned, which the tests expect to be 0 for a normal end and non-zero when the
// world fails to load.
struct Session {
  std::vector<json> states;  // after the load, then one per processed line
  // Empty when the stderr file cannot be read, because Run falls back to an empty string.
  std::string errors;
  int status = 0;
};

// A new fixture object, and so its own folder_, is made for each test; SetUp fills the folder with
// the test world, a test may then overwrite single files, and Run or Play starts the program on
// it.
class TextGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The whole fixture tree is copied recursively into the folder root; overwrite_existing lets
    // the copy replace files already there instead of failing on the first one.
    std::filesystem::copy(ORLIMOND_TEXT_FIXTURE, folder_.root(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  // std::system blocks until the program ends, so the output and error files are complete by the
  // time they are read back.
  Session Run(const std::vector<std::string>& lines) const {
    const auto input = folder_.Path("input.txt");
    const auto output = folder_.Path("output.txt");
    const auto errors = folder_.Path("errors.txt");
    // The lambda is called at once to join the lines; every line, the last included, ends in a
    // newline, and an empty list writes an empty file, so the program meets end of input right
    // after loading.
    std::ofstream(input) << [&lines] {
      std::string text;
      for (const auto& line : lines) text += line + "\n";
      return text;
    }();
    // Here --json is passed and each stdout line is parsed as one JSON state below; the two
    // question-mark tests build their own command without it and read plain text instead.
    const std::string command = std::string(ORLIMOND_TEXT_PROGRAM) + " --root '" + folder_.root().string() + "' --json < '" +
                                input.string() + "' > '" + output.string() + "' 2> '" + errors.string() + "'";
    Session session;
    session.status = std::system(command.c_str());
    std::ifstream out(output);
    // One state per printed line; json::parse throws on a line that is not JSON, which ends the
    // test with an exception rather than a failed expectation.
    for (std::string line; std::getline(out, line);) session.states.push_back(json::parse(line));
    session.errors = text::ReadFileBytes(errors).value_or("");
    return session;
  }

  // One typed line, the reply it must get, and what else it must leave.
  struct Step {
    // The tests fill this from brace lists: two values check only the reply, a third checks the
    // room and a fourth checks the counter change; room 0 and nullopt mean no check.
    Step(const char* typed, const char* expected, int roomAfter = 0, std::optional<int> counter = std::nullopt)
        : line(typed), reply(expected), room(roomAfter), counterChange(counter) {}
    const char* line;
    const char* reply;
    int room;                          // 0: not checked
    std::optional<int> counterChange;  // change of the command counter, item 8
  };

  // Runs the lines of the steps and checks every step; returns the session for further checks.
  Session Play(const std::vector<Step>& steps) const {
    // All lines go into a single run, so each step sees the game as the steps before it left it.
    std::vector<std::string> lines;
    for (const auto& step : steps) lines.push_back(step.line);
    Session session = Run(lines);
    // A size mismatch does not stop the checks: the loop walks only the states that exist, pairing
    // states[i] and states[i + 1] as the state before and after steps[i].
    EXPECT_EQ(session.states.size(), lines.size() + 1) << session.errors;
    for (size_t i = 0; i + 1 < session.states.size(); ++i) {
      const json& before = session.states[i];
      const json& after = session.states[i + 1];
      // The newest history entry comes first, as [command, reply], so after["history"][0][1] is
      // the reply to this step's line.
      EXPECT_EQ(after["history"][0][1], steps[i].reply) << steps[i].line;
      if (steps[i].room != 0) {
        EXPECT_EQ(after["room"], steps[i].room) << steps[i].line;
      }
      if (steps[i].counterChange) {
        // The counter is kept as the location of item 8, read as items[7][0] with 0-based
        // indexing; for example a before value of 4 and an after value of 5 give a change of 1, as
        // a successful "n" must.
        EXPECT_EQ(after["items"][7][0].get<int>() - before["items"][7][0].get<int>(), *steps[i].counterChange)
            << steps[i].line;
      }
    }
    return session;
  }

  // The state after the last line.
  json Last(const std::vector<std::string>& lines) const {
    // Only the state count and the last state matter here; the tests use it where one line leaves
    // several history entries.
    Session session = Run(lines);
    EXPECT_EQ(session.states.size(), lines.size() + 1) << session.errors;
    return session.states.back();
  }

  testing::GameFolder folder_;
};

// Entry 0 is the newest command and reply; entry 2 is two commands older.
std::string Reply(const json& state, size_t entry = 0) { return state["history"][entry][1]; }
std::string Command(const json& state, size_t entry = 0) { return state["history"][entry][0]; }
// Items are numbered from 1, so item 8 reads items[7]; ObjectCommands expects location 0 for items
// 10 and 11 after "get all".
int Location(const json& state, size_t item) { return state["items"][item - 1][0]; }

TEST_F(TextGameTest, TheLoadSequenceDescribesTheStartingRoom) {
  // No input lines: the program loads, prints the starting state and reaches end of input, so
  // exactly one state is expected.
  const Session session = Run({});
  ASSERT_EQ(session.states.size(), 1u) << session.errors;
  const json& start = session.states[0];
  EXPECT_EQ(start["room"], 1);
  EXPECT_EQ(start["turns"], 0);
  EXPECT_EQ(start["returnCode"], "1");
  // The description keeps the game's markup codes such as !p and !i in the JSON text as they are.
  EXPECT_EQ(start["description"],
            "A bright hall. A statue stands in the corner.!pI notice !ia lampi!, !ia coati! and !ia statuei!.!pI can go "
            "!inorthi!.");
  // The history already holds 20 entries before any turn, so its size does not count commands.
  EXPECT_EQ(start["history"].size(), 20u);
  // One visit counter per index 0 to 3; only the starting room 1 has been visited, once.
  EXPECT_EQ(start["visits"], json::array({0, 1, 0, 0}));
  EXPECT_EQ(start["picture"], json({{"bank", "room"}, {"index", 1}}));
  EXPECT_EQ(session.status, 0);
}

TEST_F(TextGameTest, Movement) {
  // The first "back" and "s" fail in room 1; the later "back" from room 3 returns to room 2, the
  // room the player came from.
  const Session session = Play({
      {"take lamp", "Okay, I take the lamp. ", 1},
      {"back", "I can't go back. ", 1},
      {"s", "I can't go to the south. ", 1},
      {"go north", "Okay, I go to the north. ", 2},
      {"down", "Okay, I go down. ", 3},
      {"back", "Okay, I go back. ", 2},
      {"s", "Okay, I go to the south. ", 1},
      {"go to the garden", "Okay, I go to the garden. ", 2},
  });
  EXPECT_EQ(session.states.back()["visits"], json::array({0, 2, 2, 2}));
  EXPECT_EQ(session.states.back()["picture"]["index"], 2);
}

TEST_F(TextGameTest, ObjectCommands) {
  // No rooms are given, so only the replies are checked; "drop everything" names only the coat
  // because the lamp was dropped one line earlier, and "get all" then takes both.
  const Session session = Play({
      {"take the lamp", "Okay, I take the lamp. "},
      {"take lamp", "I can't. I already have the lamp. "},
      {"x lamp", "A small brass lamp. "},
      {"examine statue", "I can't see anything special. "},
      {"take statue", "I can't take the statue. "},
      {"wear coat", "Okay, I put the coat on. "},
      {"inventory", "I am carrying !ia lampi!. !p I am wearing !ia coati!. "},
      {"take the coat off", "Okay, I take the coat off. "},
      {"drop lamp", "Okay, I drop the lamp. "},
      {"remove coat", "I can't. I'm not wearing the coat. "},
      {"drop everything", "Okay, I drop !ithe coati!. "},
      {"get all", "Okay, I take !ithe lampi! and !ithe coati!. "},
      {"score", "Your score is!i 0i! out of 100, in 12 turns. "},
  });
  EXPECT_EQ(Location(session.states.back(), 10), 0);
  EXPECT_EQ(Location(session.states.back(), 11), 0);
}

TEST_F(TextGameTest, FailureRepliesAndTheCommandCounter) {
  // Every step checks the counter: lines the game cannot act on leave it unchanged, while the
  // moves and the successful take raise it by 1; "take the key" gets two replies, an unknown word
  // before room 2 is visited and an absent one after.
  Play({
      {"xyzzy", "Sorry, I don't understand that. Maybe if you try different words... ", 0, 0},
      {"take it", "I'm not sure what you mean by IT. Please use the name, for example EXAMINE THE LAMP. ", 0, 0},
      {"take the key", "I don't know what you're talking about. ", 0, 0},  // never seen
      {"n", "Okay, I go to the north. ", 0, 1},
      {"s", "Okay, I go back south. ", 0, 1},
      {"take the key", "I can't, because the red key isn't here. ", 0, 0},
      {"examine the wall", "I look at the wall. I can't see anything special. ", 0, 0},
      {"take the wall", "I don't understand. ", 0, 0},
      {"take the unicorn", "I don't know what you're talking about. ", 0, 0},
      {"take lamp", "Okay, I take the lamp. ", 0, 1},
  });
}

TEST_F(TextGameTest, ALineOfSeveralSentences) {
  // One typed line holds three sentences split at "and" and at the comma; "coat" takes the verb of
  // the sentence before, so the history records "take coat", and the turn count rises by 3.
  const json state = Last({"take lamp and coat, go north"});
  EXPECT_EQ(state["turns"], 3);
  EXPECT_EQ(Command(state, 2), "take lamp");
  EXPECT_EQ(Command(state, 1), "take coat");
  EXPECT_EQ(Reply(state, 1), "Okay, I take the coat. ");
  EXPECT_EQ(Command(state, 0), "go north");
  EXPECT_EQ(state["room"], 2);
  // The log holds the typed line once, then one reply per sentence, each prefixed with eleven
  // dashes.
  const auto log = text::ReadLines(folder_.Path("Orlimond/data/log.txt")).value();
  EXPECT_EQ(log, (std::vector<std::string>{"take lamp and coat, go north", "-----------Okay, I take the lamp. ",
                                           "-----------Okay, I take the coat. ", "-----------Okay, I go to the north. "}));
}

TEST_F(TextGameTest, AnalysisModeShowsTheParseBeforeTheReply) {
  // A trailing '*' asks for the parse analysis; the stored command has the '*' removed.
  const json state = Last({"take lamp", "drop lamp*"});
  EXPECT_EQ(Command(state), "drop lamp");
  const std::string reply = Reply(state);
  // rfind from position 0 can only match at the very start, so this checks that the reply begins
  // with the parse text.
  EXPECT_EQ(reply.rfind(" 0-drop *vb / ", 0), 0u) << reply;
  EXPECT_NE(reply.find("!p201010  >201 10(inv)<!p"), std::string::npos) << reply;
  EXPECT_EQ(reply.substr(reply.size() - 25), "!pOkay, I drop the lamp. ");
}

TEST_F(TextGameTest, SilentRefreshAndEmptyLines) {
  // "refresh" and the empty line still print a state each, giving four states for three lines.
  const Session session = Run({"take lamp", "refresh", ""});
  ASSERT_EQ(session.states.size(), 4u) << session.errors;
  // States 2 and 3 match state 1 in history, turn count and the command counter of item 8, so
  // neither line counts as a turn.
  for (size_t i = 2; i < 4; ++i) {
    EXPECT_EQ(session.states[i]["history"], session.states[1]["history"]);
    EXPECT_EQ(session.states[i]["turns"], 1);
    EXPECT_EQ(Location(session.states[i], 8), Location(session.states[1], 8));
  }
  const auto log = text::ReadLines(folder_.Path("Orlimond/data/log.txt")).value();
  // Both lines are logged as typed, with no reply lines after them.
  EXPECT_EQ(log, (std::vector<std::string>{"take lamp", "-----------Okay, I take the lamp. ", "refresh", ""}));
}

TEST_F(TextGameTest, DarknessStopsEverythingUntilThereIsLight) {
  // State 1 follows "n", 2 follows "d" into the dark cellar, 3 and 4 follow the refused "take
  // lamp" and "u", and 5 follows "inventory".
  const Session dark = Run({"n", "d", "take lamp", "u", "inventory"});
  ASSERT_EQ(dark.states.size(), 6u) << dark.errors;
  EXPECT_TRUE(dark.states[2]["dark"]);
  EXPECT_EQ(dark.states[2]["description"], "A cold cellar.!pEverything is dark.");
  EXPECT_EQ(dark.states[2]["picture"]["bank"], "dark");
  for (size_t i = 3; i < 5; ++i) {
    EXPECT_EQ(Reply(dark.states[i]), "Everything is dark... I'd rather not do anything right now. ");
    EXPECT_EQ(dark.states[i]["room"], 3);
  }
  // Inventory still answers in the dark, and its reply shows that the lamp was never taken.
  EXPECT_EQ(Reply(dark.states[5]), "I am not carrying anything. ");
  // A second run carries the lamp down, so the cellar is lit and its exit is listed.
  const json lit = Last({"take lamp", "n", "d"});
  EXPECT_FALSE(lit["dark"]);
  EXPECT_EQ(lit["description"], "A cold cellar.!p!pI can go !iback upi!.");
  EXPECT_EQ(lit["picture"], json({{"bank", "room"}, {"index", 3}}));
}

TEST_F(TextGameTest, RulesCodesAndVictory) {
  // Five lines give only five states, the load, three replies and the victory: the program ends
  // after "type 1234", so the last "n" is never read.
  const Session session = Run({"n", "open the door", "type 99", "type 1234", "n"});
  ASSERT_EQ(session.states.size(), 5u) << "the program ends after the victory line: " << session.errors;
  // states[2] answers "open the door", states[3] the wrong code 99 and states[4] the right code.
  EXPECT_EQ(Reply(session.states[2]), "The door is locked. There is a keypad beside it. ");
  EXPECT_EQ(Reply(session.states[3]), "Nothing happens. ");
  const json& won = session.states[4];
  EXPECT_EQ(Reply(won), "The door opens. I am free! ");
  EXPECT_EQ(won["score"], 50);
  EXPECT_EQ(won["windows"], json::array({"victory"}));
  EXPECT_EQ(won["returnCode"], "1");  // the automatic pass after the rule
  EXPECT_EQ(session.status, 0);
}

TEST_F(TextGameTest, WindowsAreListedAndTheQuickSaveWritten) {
  // Six states for five lines; after each line the state lists exactly the window that command
  // names, and the reply is two spaces.
  const Session session = Run({"map", "quit", "save", "dictionary", "load"});
  ASSERT_EQ(session.states.size(), 6u) << session.errors;
  const char* expected[] = {"map", "quit", "save", "dictionary", "load"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(session.states[i + 1]["windows"], json::array({expected[i]}));
    EXPECT_EQ(Reply(session.states[i + 1]), "  ");
  }
  // The run leaves the quick save file in the data folder.
  EXPECT_TRUE(std::filesystem::exists(folder_.Path("Orlimond/data/quicksave.dat")));
}

// The windows work on the game in memory: a quick save that cannot be written keeps none shut
// and changes no slot.
TEST_F(TextGameTest, AQuickSaveThatCannotBeWrittenKeepsNoWindowShut) {
  // A directory under the quick save's name makes writing that file fail.
  std::filesystem::create_directories(folder_.Path("Orlimond/data/quicksave.dat"));
  // The bytes of save slot 1 before the run, compared after it.
  const std::string slot = folder_.ReadBytes("Orlimond/saved/saved1.sav");
  const Session session = Run({"save", "map", "load"});
  ASSERT_EQ(session.states.size(), 4u) << session.errors;
  const char* expected[] = {"save", "map", "load"};
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(session.states[i]["windows"], json::array({expected[i - 1]}));
    EXPECT_EQ(Reply(session.states[i]), "  ");
  }
  EXPECT_EQ(folder_.ReadBytes("Orlimond/saved/saved1.sav"), slot);
}

TEST_F(TextGameTest, UndoTakesTurnsBackToTheStartAndNoFurther) {
  // State 1 follows "take lamp", 2 "n", 3 the empty line, 4 "refresh", 5 "down", 6 to 9 the four
  // undos (the second in capitals) and 10 the second "take lamp".
  const Session session = Run({"take lamp", "n", "", "refresh", "down", "/undo", "/UNDO", "/undo", "/undo", "take lamp"});
  ASSERT_EQ(session.states.size(), 11u) << session.errors;
  const auto& s = session.states;
  EXPECT_EQ(s[6], s[4]);  // "down" taken back; the silent lines before it were no turns of their own
  EXPECT_EQ(s[7], s[1]);  // "n" taken back
  EXPECT_EQ(s[8], s[0]);  // "take lamp" taken back: the start
  EXPECT_EQ(s[9], s[0]);  // nothing more to take back
  EXPECT_EQ(Reply(s[10]), "Okay, I take the lamp. ");
  // The undos took the turn count back to 0, so taking the lamp again makes it 1.
  EXPECT_EQ(s[10]["turns"], 1);
}

TEST_F(TextGameTest, UndoReachesTenTurnsBack) {
  // Six north-south pairs make twelve moves, followed by twelve /undo lines; 24 lines give 25
  // states, and the last must equal the load state.
  std::vector<std::string> lines;
  for (int i = 0; i < 6; ++i) {
    lines.push_back("n");
    lines.push_back("s");
  }
  for (int i = 0; i < 12; ++i) lines.push_back("/undo");
  const Session session = Run(lines);
  ASSERT_EQ(session.states.size(), 25u) << session.errors;
  EXPECT_EQ(session.states.back(), session.states[0]);
}

TEST_F(TextGameTest, ABrokenWorldStopsWithFileAndLine) {
  // Two lines of rooms.dat with no "rm:00" line to end the rooms.
  folder_.Write("Orlimond/data/rooms.dat", {"plain", "rm:01-----Hall./nme:Hall/exs:000000000000000000000000/shw:1/"});
  const Session session = Run({"n"});
  EXPECT_NE(session.status, 0);
  // The load fails before any state is printed and before the log is created.
  EXPECT_TRUE(session.states.empty());
  EXPECT_EQ(session.errors,
            "orlimond-text: Orlimond/data/rooms.dat, line 2: the file ends without its terminator line \"rm:00\"\n");
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("Orlimond/data/log.txt")));
}

TEST_F(TextGameTest, HostileLinesNeverCrashTheGame) {
  // A 10000-character word, quotes, bare punctuation, control bytes with a terminal escape
  // sequence, non-ASCII bytes, a long run of one verb, separators with nothing between them, a
  // lone '*' and a bare "it".
  std::vector<std::string> lines{std::string(10000, 'a'), "\"\"\"'''", ".,;:!?", "\x01\x02\x1b[31m", "\xC3\xA9\xC5\xBE\xFF",
                                 "take take take take take take take take take take take take take take take take take "
                                 "take take take take take take take take take take take take take take take take take "
                                 "take take take take take take",
                                 "and and and", ", , , ,", "*", "it"};
  const Session session = Run(lines);
  // Only a normal exit and one state per line are required; the replies are not checked.
  EXPECT_EQ(session.status, 0) << session.errors;
  EXPECT_EQ(session.states.size(), lines.size() + 1);
}

TEST_F(TextGameTest, CzechTypedInGetsTheEnglishWordsAfterTheGamesOwnReply) {
  const struct {
    const char* typed;
    const char* hint;  // empty: the reply stays as it was without the Czech-English data
  } cases[] = {
      {"jdi na sever", "(In English: jdi = go, sever = north)"},
      {"vezmi klíč", "(In English: vezmi = take, klíč = key)"},
      {"otevři dveře", "(In English: otevři = open, dveře = door)"},
      {"jdi na sever", "(In English: jdi = go, sever = north)"},
      {"vezmi klic", "(In English: vezmi = take, klic = key)"},
      {"otevri dvere", "(In English: otevri = open, dvere = door)"},
      {"vezmi klíčem", "(In English: vezmi = take, klíčem = key)"},
      {"xyzzy plugh", ""},
      {"take the unicorn", ""},
      {"take the most", ""},
      {"take lamp", ""},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.typed);
  // The first run has no Czech-English data, so its replies are the game's own; the same lines run
  // again once the files are written.
  const Session before = Run(lines);
  // Each Cze record is four lines: the Czech word, its English word and two empty lines.
  folder_.Write("Dictionary/Cze/j.dat", {"jdi", "go", "", ""});
  folder_.Write("Dictionary/Cze/s.dat", {"sever", "north", "", ""});
  folder_.Write("Dictionary/Cze/v.dat", {"vezmi", "take", "", ""});
  folder_.Write("Dictionary/Cze/k.dat", {"klíč", "key", "", ""});
  // Tab-separated lines tie the forms "klic" and "klicem" and their accented spellings to the
  // headword "klíč"; the hints keep the word as typed, for example "klíčem = key".
  folder_.Write("Dictionary/CzeForms/k.dat", {"klic\tklíč\tklíč", "klicem\tklíčem\tklíč"});
  folder_.Write("Dictionary/Cze/o.dat", {"otevři", "open", "", ""});
  folder_.Write("Dictionary/Cze/d.dat", {"dveře", "door", "", ""});
  // "most" is Czech for a bridge, but an English word first.
  folder_.Write("Dictionary/Cze/m.dat", {"most", "bridge", "", ""});
  // Eng records are seven lines; this entry makes "most" an English word, so "take the most" gets
  // no hint although "most" is in the Czech data.
  folder_.Write("Dictionary/Eng/m.dat", {"most", "", "nejvíce", "the greatest amount", "-", "", ""});
  const Session after = Run(lines);
  ASSERT_EQ(before.states.size(), lines.size() + 1) << before.errors;
  ASSERT_EQ(after.states.size(), lines.size() + 1) << after.errors;
  for (size_t i = 0; i < lines.size(); ++i) {
    // When a hint is expected, the reply's trailing space is replaced by " hint ", so "...words...
    // " becomes "...words... (In English: ...) ".
    std::string expected = Reply(before.states[i + 1]);
    if (*cases[i].hint) {
      expected.pop_back();
      expected += std::string(" ") + cases[i].hint + " ";
    }
    EXPECT_EQ(Reply(after.states[i + 1]), expected) << lines[i];
  }
}

TEST_F(TextGameTest, LinesBeginningWithAQuestionMarkOrASlashNeverReachTheStory) {
  folder_.Write("Dictionary/Eng/s.dat", {"statue", "", "socha", "a figure carved in stone", "-", "", ""});
  folder_.Write("Dictionary/Cze/s.dat", {"socha", "statue", "", ""});
  // Typed straight to the program without --json, so the output is plain text.
  std::ofstream(folder_.Path("typed.txt")) << "/hear\n?statues\n?socha\n?xqzt\n?stone statue\n/\ntake lamp\n";
  const std::string command = std::string(ORLIMOND_TEXT_PROGRAM) + " --root '" + folder_.root().string() + "' < '" +
                              folder_.Path("typed.txt").string() + "' > '" + folder_.Path("shown.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string shown = text::ReadFileBytes(folder_.Path("shown.txt")).value_or("");
  // "?statues" is answered with the entry for "statue".
  EXPECT_NE(shown.find("  statue = socha - a figure carved in stone\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("  socha = statue\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("  xqzt: no match found\n"), std::string::npos) << shown;
  // A phrase without an entry of its own: its words one by one.
  EXPECT_NE(shown.find("  stone statue: no entry for the whole phrase; its words:\n  stone: no match found\n  statue = socha"),
            std::string::npos) << shown;
  // "/" alone lists the slash commands, and "/hear" without a word shows how to use it.
  EXPECT_NE(shown.find("/say reads aloud"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Type the word after /hear: /hear lamp"), std::string::npos) << shown;
  // Only "take lamp" was a turn of the game.
  const std::string log = text::ToUtf8(folder_.ReadBytes("Orlimond/data/log.txt"));
  EXPECT_EQ(log.find('?'), std::string::npos) << log;
  EXPECT_NE(log.find("take lamp"), std::string::npos) << log;
}

TEST_F(TextGameTest, AQuestionMarkLooksTheWordUpInTheSenseOfTheStory) {
  // Two senses of "stand" in one Eng file, the noun first, the verb second.
  folder_.Write("Dictionary/Eng/s.dat", {"stand", "n.", "stojan", "a support", "-", "", "",
                                         "stand", "v.", "stát", "be upright", "-", "", ""});
  // The story's glossary picks the verb sense with its Czech word.
  folder_.Write("Orlimond/data/glossary.txt", {"stand | v. | stát"});
  std::ofstream(folder_.Path("typed.txt")) << "?stands\n";
  const std::string command = std::string(ORLIMOND_TEXT_PROGRAM) + " --root '" + folder_.root().string() + "' < '" +
                              folder_.Path("typed.txt").string() + "' > '" + folder_.Path("shown.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string shown = text::ReadFileBytes(folder_.Path("shown.txt")).value_or("");
  const size_t story = shown.find("  stand (in the story) = stát - be upright\n");
  EXPECT_NE(story, std::string::npos) << shown;
  // The story's sense is printed before the general entry although the file lists the noun first.
  EXPECT_GT(shown.find("  stand = stojan - a support\n"), story) << shown;
}

}  // namespace
}  // namespace orlimond
