/*
 * Tests LoadLearnerCore, which reads pipe-separated tables into one list of entries plus an index
 * by lowercased headword. Each line holds a headword, a part of speech, comma-separated
 * translations and an optional fourth field, either a sense number or "=" followed by a
 * definition. Blank and "#" lines are skipped and CR LF endings are accepted. A malformed line or
 * an unreadable file throws runtime_error naming the table and the line.
 */
#include "learner_core.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data_folder.h"

namespace orlimond::builder {
namespace {

TEST(LearnerCore, ReadsWordsAndPhrasesOfSeveralTablesIntoOneCore) {
  dictionary::DataFolder data;
  data.WriteBytes("core.txt",
                  "# comment\n"
                  "give | v | dát, darovat\n"
                  "Agnes | n | Agnes | =a woman's name\r\n");
  data.WriteBytes("phrases.txt",
                  "\n"
                  "give up | v | vzdát se, vzdát | 3\n"
                  "give up | v | přestat | 4\n"
                  "in front of | prep | před | =at the front of\n");
  // Tables are read in the order given, so core.txt's two entries come first and "give up" is
  // entry 2.
  const LearnerCore core = LoadLearnerCore({data.root() / "core.txt", data.root() / "phrases.txt"});
  ASSERT_EQ(core.entries.size(), 5u);
  const CoreEntry& giveUp = core.entries[2];
  EXPECT_EQ(giveUp.headword, "give up");
  EXPECT_TRUE(giveUp.IsPhrase());
  EXPECT_FALSE(core.entries[0].IsPhrase());
  EXPECT_EQ(giveUp.translations, (std::vector<std::string>{"vzdát se", "vzdát"}));
  EXPECT_EQ(giveUp.sense, 3);
  EXPECT_EQ(giveUp.file, "phrases.txt");
  EXPECT_EQ(giveUp.line, 2);
  // The index lists every entry of a headword, and its keys are lowercased: "Agnes" is found under
  // "agnes".
  EXPECT_EQ(core.byHeadword.at("give up"), (std::vector<size_t>{2, 3}));
  EXPECT_EQ(core.byHeadword.at("agnes"), (std::vector<size_t>{1}));
  EXPECT_EQ(core.entries[4].definition, "at the front of");
  // A definition in the fourth field leaves the sense at 0.
  EXPECT_EQ(core.entries[4].sense, 0);
}

TEST(LearnerCore, AMalformedLineStopsWithItsTableAndNumber) {
  const struct {
    const char* line;
    const char* why;
  } cases[] = {
      {"give  up | v | vzdát se", "single blanks"},
      {"give up | phr | vzdát se", "unknown part of speech"},
      {"give up | v | vzdát se, | 3", "empty translation"},
      {"give up | v | vzdát se | three", "sense is not a number"},
      {"give up | v | vzdát se | 0", "senses count from 1"},
      {"give up | v | vzdát se | =", "empty definition"},
      {"give up | v", "expected 3 or 4 fields"},
  };
  for (const auto& c : cases) {
    dictionary::DataFolder data;
    data.WriteBytes("phrases.txt", std::string("get up | v | vstát\n") + c.line + "\n");
    try {
      LoadLearnerCore({data.root() / "phrases.txt"});
      ADD_FAILURE() << c.line << " was read";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("phrases.txt, line 2: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
  }
  // A table that cannot be opened throws as well.
  EXPECT_THROW(LoadLearnerCore({"/nonexistent/phrases.txt"}), std::runtime_error);
}

}  // namespace
}  // namespace orlimond::builder
