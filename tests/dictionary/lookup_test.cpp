/*
 * Tests the English and Czech dictionary lookup against letter files written into a temporary data
 * folder. Text normalising, ending reduction, irregular-base search and the no-stems list are
 * checked on their own. DictionaryLookup is checked through its history, where each English lookup
 * pushes a new ten-slot page and a Czech lookup overwrites page 0 in place.
 */
#include <gtest/gtest.h>

#include "data_folder.h"
#include "dictionary/lookup.h"
#include "text/code_page.h"

namespace orlimond::dictionary {
namespace {

using Lines = std::vector<std::string>;

// Seven-line English records whose translation tells them apart.
Lines English(const std::vector<std::pair<std::string, std::string>>& records) {
  Lines lines;
  for (const auto& [headword, translation] : records) {
    // Only the headword and translation vary between records. The blank seventh line closes a
    // record, and AnUnfinishedLastRecordIsIgnored removes it.
    lines.insert(lines.end(), {headword, "n.", translation, "a definition of " + headword, "-", headword + ".wav|x", ""});
  }
  return lines;
}

std::vector<std::string> PageTranslations(const LookupHistory& history, int page) {
  std::vector<std::string> shown;
  for (int position = 1; position <= 9; ++position) {
    // A page spans ten slots with positions 1 to 9 shown, so page 1 position 1 is slot 11. Empty
    // translations are skipped, which drops unused positions.
    const auto& entry = history.entries[static_cast<size_t>(page * 10 + position)];
    if (!entry.translation.empty()) shown.push_back(text::ToUtf8(entry.translation));
  }
  return shown;
}

TEST(NormaliseEnglishText, DropsTrailingNonLettersButNeverTheFirstCharacter) {
  // Only trailing non-ASCII-letters go, and the first character always stays. "?" and "1" survive,
  // "a1" gives "a", and "..x.." keeps its leading dots.
  const std::pair<std::string, std::string> cases[] = {
      {"house.", "house"}, {"house?!", "house"}, {"house", "house"}, {"don't", "don't"},
      {"?", "?"},          {"1", "1"},           {"a1", "a"},        {"..x..", "..x"},
      {"", ""},            {"caf\xE9", "caf"},  // a code-page letter is not an ASCII one
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(NormaliseEnglishText(input), expected) << input;
}

TEST(ReduceEnding, TheFirstRuleWhoseEndingAndLengthFitGivesTheStem) {
  // A doubled consonant goes with the ending, so "called" gives "cal" and "added" gives "ad".
  // -ies, -ier, -iest and -ily turn back into y, but "ties" and "pies" only lose "es". "bus",
  // "bed" and "Xx" stay whole.
  const std::pair<std::string, std::string> cases[] = {
      {"houses", "hous"},    {"happiest", "happy"}, {"happily", "happy"}, {"flies", "fly"},
      {"tidier", "tidy"},    {"stopped", "stop"},   {"running", "run"},   {"biggest", "big"},
      {"called", "cal"},     {"added", "ad"},       {"CALLED", "CAL"},    {"dog's", "dog"},
      {"cats", "cat"},       {"bus", "bus"},        {"went", "went"},     {"ties", "ti"},  // too short for "ies"
      {"pies", "pi"},        {"fiest", "fi"},       {"sled", "sl"},       {"bed", "bed"},
      {"Xx", "Xx"},          {"", ""},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(ReduceEnding(input), expected) << input;
}

class EnglishLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    // irreg.dat spreads one entry over two lines and quotes a base. "call,+cal" makes "volat"
    // reachable only through the irregular route.
    data.Write("Dictionary/irreg.dat", {"mouse", "+mice", "\"good\",+better,+best"});
    data.Write("Dictionary/irregverbs.dat", {"go,+went,+gone", "call,+cal"});
    // "House" and "hous" check that headwords match regardless of case and that a bare stem can be
    // a headword.
    data.Write("Dictionary/Eng/h.dat", English({{"house", "dům"}, {"houses", "domy"}, {"House", "sněmovna"}, {"hous", "hous"}}));
    data.Write("Dictionary/Eng/b.dat", English({{"bus", "autobus"}, {"buse", "buse"}, {"bu", "bu"}, {"best", "nejlepší"}}));
    data.Write("Dictionary/Eng/c.dat", English({{"call", "volat"}, {"cal", "cal"}, {"cale", "cale"}}));
    data.Write("Dictionary/Eng/w.dat", English({{"wente", "wente"}, {"went", "šel"}}));
    data.Write("Dictionary/Eng/g.dat", English({{"go", "jít"}, {"good", "dobrý"}}));
    data.Write("Dictionary/Eng/f.dat", English({{"fly", "moucha"}, {"fly", "letět"}}));
  }

  std::vector<std::string> Search(std::string_view text) {
    lookup.LookUpEnglish(text::FromUtf8(text));
    return PageTranslations(lookup.history(), 0);
  }

  DataFolder data;
  DictionaryLookup lookup{data.root()};
};

TEST_F(EnglishLookup, ShowsTheTextThenItsStemThenTheStemWithEThenIrregularBases) {
  using V = std::vector<std::string>;
  // houses: itself, "hous", "house" (both spellings of the headword, in file order).
  EXPECT_EQ(Search("houses"), (V{"domy", "hous", "dům", "sněmovna"}));
  // "flies" has no record of its own; its stem "fly" matches two records, kept in file order.
  EXPECT_EQ(Search("flies"), (V{"moucha", "letět"}));
  // Three letters are not reduced: only "bus" and "buse".
  EXPECT_EQ(Search("bus"), (V{"autobus", "buse"}));
  // "called" reduces to "cal"; "call" comes only from the irregular verbs.
  EXPECT_EQ(Search("called"), (V{"cal", "cale"}));
  EXPECT_EQ(Search("cal"), (V{"cal", "cale", "volat"}));
  // "went" is not reduced, so the order is the word, the word with e, and then the base "go".
  EXPECT_EQ(Search("went"), (V{"šel", "wente", "jít"}));
  // A base form of irreg.dat, written across lines and in quotes, in another letter's file.
  EXPECT_EQ(Search("better"), (V{"dobrý"}));
  // Letter case is ignored, and the record of "best" comes before its irregular base "good".
  EXPECT_EQ(Search("BEST"), (V{"nejlepší", "dobrý"}));
  EXPECT_EQ(lookup.history().currentSlot, 1);
  EXPECT_FALSE(lookup.irregularFileMissing());
}

TEST_F(EnglishLookup, CountsBeyondNineButStoresNine) {
  std::vector<std::pair<std::string, std::string>> records;
  for (int i = 1; i <= 10; ++i) records.emplace_back("tea", "čaj " + std::to_string(i));
  data.Write("Dictionary/Eng/t.dat", English(records));
  EXPECT_EQ(lookup.LookUpEnglish("tea"), 10);
  const auto& slots = lookup.history().entries;
  EXPECT_EQ(text::ToUtf8(slots[9].translation), "čaj 9");
  // The tenth match is counted but not stored, so slot 10 stays a default entry.
  EXPECT_EQ(slots[10], DictionaryEntry{});
  EXPECT_EQ(slots[9].headword, "tea");
  EXPECT_EQ(slots[9].grammarNote, "n.");
  EXPECT_EQ(slots[9].definition, "a definition of tea");
  EXPECT_EQ(slots[9].pictureFile, "-");
  EXPECT_EQ(slots[9].soundField, "tea.wav|x");
}

TEST_F(EnglishLookup, EveryLookupTakesOnePageAndNothingFoundStoresTheNoMatchEntry) {
  Search("go");
  // The failed search takes page 0 for its no-match entry and pushes "go" to page 1.
  Search("zzz");
  const LookupHistory& history = lookup.history();
  EXPECT_EQ(history.matchCount, 0);
  EXPECT_EQ(history.currentSlot, 1);
  DictionaryEntry noMatch;
  noMatch.translation = text::FromUtf8("výraz nenalezen");
  noMatch.definition = "no match found";
  EXPECT_EQ(history.entries[1], noMatch);
  EXPECT_FALSE(history.PagePresent(0));  // the no-match entry has no headword
  EXPECT_EQ(PageTranslations(history, 1), std::vector<std::string>{"jít"});
}

TEST_F(EnglishLookup, TheTenthPageFallsOffTheHistory) {
  // After ten "bus" searches, the first search would sit on page 10, beyond the kept pages.
  for (int i = 0; i < 11; ++i) Search(i == 0 ? "go" : "bus");
  const LookupHistory& history = lookup.history();
  EXPECT_EQ(history.entries[91].headword, "bus");
  EXPECT_EQ(history.entries[100], DictionaryEntry{});
  EXPECT_TRUE(history.PagePresent(9));
  EXPECT_FALSE(history.PagePresent(10));
}

TEST_F(EnglishLookup, TextsWithoutAFileFindNothing) {
  // A leading blank names a file " .dat"; an empty text and "/" name none.
  for (std::string text : {" house", "", "/", "\xE8" "aj"}) {
    EXPECT_EQ(lookup.LookUpEnglish(text), 0) << text;
    EXPECT_EQ(lookup.history().entries[1].definition, "no match found");
  }
}

TEST_F(EnglishLookup, FileNamesAndHeadwordsIgnoreLetterCase) {
  data.Write("Dictionary/Eng/H.dat", English({{"HAT", "klobouk"}}));
  // Only the upper-case file name remains, so "hat" must find H.dat and match the record "HAT".
  std::filesystem::remove(data.root() / "Dictionary/Eng/h.dat");
  EXPECT_EQ(Search("hat"), std::vector<std::string>{"klobouk"});
}

TEST_F(EnglishLookup, AnUnfinishedLastRecordIsIgnored) {
  Lines lines = English({{"key", "klíč"}, {"key", "kláves"}});
  lines.pop_back();
  data.Write("Dictionary/Eng/k.dat", lines);
  EXPECT_EQ(Search("key"), std::vector<std::string>{"klíč"});
}

TEST_F(EnglishLookup, AMissingIrregularFileIsReportedAndTheLookupGoesOn) {
  // Without irregverbs.dat the search still returns all four matches and only sets the flag.
  std::filesystem::remove(data.root() / "Dictionary/irregverbs.dat");
  EXPECT_EQ(Search("houses").size(), 4u);
  EXPECT_TRUE(lookup.irregularFileMissing());
  EXPECT_EQ(Search("better"), std::vector<std::string>{"dobrý"});
}

TEST_F(EnglishLookup, WordsListedWithUnrelatedStemsSkipTheirStems) {
  // Before nostems.dat exists, "idly" reduces to "id" and so also shows "ID".
  data.Write("Dictionary/Eng/i.dat", English({{"idly", "nečinně"}, {"ID", "průkaz"}, {"idle", "nečinný"}}));
  data.Write("Dictionary/Eng/g.dat", English({{"gently", "jemně"}, {"gent", "pán"}}));
  using V = std::vector<std::string>;
  EXPECT_EQ(Search("idly"), (V{"nečinně", "průkaz"}));
  // nostems.dat is matched regardless of letter case, as "IDLY" and "Gently" show.
  data.Write("Dictionary/nostems.dat", {"gently", "IDLY"});
  const struct {
    const char* typed;
    V shown;
  } cases[] = {
      {"idly", {"nečinně"}},
      {"Gently", {"jemně"}},
      {"houses", {"domy", "hous", "dům", "sněmovna"}},  // not listed: stems as before
  };
  for (const auto& c : cases) EXPECT_EQ(Search(c.typed), c.shown) << c.typed;
  EXPECT_TRUE(StemsUnrelated(data.root(), "idly"));
  EXPECT_FALSE(StemsUnrelated(data.root(), "idle"));
}

TEST(FindIrregularBase, ReturnsTheLastBaseBeforeThePlusForm) {
  DataFolder data;
  // Blanks and quotes around a base are dropped, and "+seen" continues that base on the next line.
  data.Write("irr.dat", {"be,+was,+were", " \"see\" , +saw", "+seen", "+"});
  const auto file = data.root() / "irr.dat";
  EXPECT_EQ(FindIrregularBase(file, "WERE").base, "be");
  EXPECT_EQ(FindIrregularBase(file, "seen").base, "see");
  EXPECT_EQ(FindIrregularBase(file, "see").base, "");
  EXPECT_EQ(FindIrregularBase(file, "").base, "see");  // a bare "+" lists the empty word
  EXPECT_TRUE(FindIrregularBase(file, "saw").fileFound);
  EXPECT_FALSE(FindIrregularBase(data.root() / "none.dat", "saw").fileFound);
}

class CzechLookup : public EnglishLookup {
 protected:
  void SetUp() override {
    EnglishLookup::SetUp();
    // Czech file names are the first letter in UTF-8, letter case folded.
    data.Write("Dictionary/Cze/č.dat", {"čaj", "tea", "tea.wav", "", "ČAJ", "cup of tea", "", "", "čas", "time", "", ""});
    // Five "pan" records fill page 0, which makes an overwrite of its first positions visible.
    data.Write("Dictionary/Eng/p.dat", English({{"pan", "1"}, {"pan", "2"}, {"pan", "3"}, {"pan", "4"}, {"pan", "5"}}));
  }
};

TEST_F(CzechLookup, OverwritesTheFirstPositionsOfPageZeroWithoutPushing) {
  Search("go");
  Search("pan");
  EXPECT_EQ(lookup.LookUpCzech(text::FromUtf8("Čaj")), 2);
  const LookupHistory& history = lookup.history();
  // The two Czech matches replace positions 1 and 2, "3" to "5" remain, and page 1 still holds
  // "go".
  EXPECT_EQ(PageTranslations(history, 0), (std::vector<std::string>{"tea", "cup of tea", "3", "4", "5"}));
  EXPECT_EQ(PageTranslations(history, 1), std::vector<std::string>{"jít"});
  DictionaryEntry czech;
  czech.headword = text::FromUtf8("čaj");
  czech.translation = "tea";
  czech.soundField = "tea.wav";
  EXPECT_EQ(history.entries[1], czech);
  EXPECT_EQ(history.currentSlot, 1);
}

TEST_F(CzechLookup, NothingFoundStoresNothingAndKeepsTheSlotOnDisplay) {
  Search("pan");
  // history() is writable here, so the display slot is set to 4 to show that a failed Czech search
  // leaves it alone.
  lookup.history().currentSlot = 4;
  // A longer word, a letter with no file, a leading blank and an empty text each find nothing.
  for (std::string text : {"čajník", "žába", " čaj", ""}) {
    EXPECT_EQ(lookup.LookUpCzech(text::FromUtf8(text)), 0) << text;
    EXPECT_EQ(lookup.history().currentSlot, 4);
    EXPECT_EQ(PageTranslations(lookup.history(), 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  }
}

}  // namespace
}  // namespace orlimond::dictionary
