/*
 * Tests for the tip-of-the-day window, which reads English/Czech line pairs from tips.dat and five
 * settings from ini.dat. Value two is the show-at-start choice and value three the number of the
 * last tip shown. Opening the window moves to the next tip and writes the settings straight back.
 * Browsing changes only the shown tip, while SetShowOnStart writes the file again.
 */
#include <gtest/gtest.h>

#include "dictionary/tips.h"
#include "support/game_folder.h"
#include "text/code_page.h"
#include "text/delimited_values.h"

namespace orlimond::dictionary {
namespace {

using testing::GameFolder;

class TipsTest : public ::testing::Test {
 protected:
  // Writes count tips, each an English line followed by its Czech line, numbered from 1.
  void WriteTips(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
      lines.push_back("Tip number " + std::to_string(i) + ".");
      lines.push_back("Tip číslo " + std::to_string(i) + ".");
    }
    folder_.Write("Orlimond/data/tips.dat", lines);
  }
  // The values around the two under test are padded or quoted on purpose, so a rewrite that loses
  // their form would show.
  void WriteSettings(const std::string& show, const std::string& number) {
    folder_.Write("Orlimond/data/ini.dat", {" 1 ", show, number, " 7 ", "\"x, y\""});
  }
  // Reads ini.dat with empty lines kept as values, so an empty first value still counts as one of
  // the five.
  std::vector<std::string> Settings() const {
    return text::ReadAllValues(folder_.ReadBytes("Orlimond/data/ini.dat"), text::DelimitedValues::EmptyLines::AreValues);
  }

  GameFolder folder_;
};

// Stored 4 opens tip 5, and stored 12 of 12 wraps to 1. Zero, values past the count, negatives,
// text and numbers too long for an integer all open tip 1. The shown number, not the stored one,
// is written back as value three.
TEST_F(TipsTest, OpensOnTheTipAfterTheStoredOneAndStoresIt) {
  WriteTips(12);
  struct Case {
    std::string stored;
    int shown;
  };
  for (const Case& c : std::vector<Case>{{" 4 ", 5}, {" 11 ", 12}, {" 12 ", 1}, {" 0 ", 1}, {"30", 1}, {"-3", 1}, {"x", 1},
                                          {"99999999999999999999", 1}, {"-99999999999999999999", 1}}) {
    SCOPED_TRACE(c.stored);
    WriteSettings("Yes", c.stored);
    const TipsOfTheDay tips = TipsOfTheDay::Open(folder_.root());
    EXPECT_TRUE(tips.saved());
    EXPECT_EQ(tips.number(), c.shown);
    EXPECT_EQ(tips.count(), 12);
    EXPECT_EQ(tips.english(), "Tip number " + std::to_string(c.shown) + ".");
    EXPECT_EQ(tips.czech(), text::FromUtf8("Tip číslo " + std::to_string(c.shown) + "."));
    EXPECT_EQ(Settings()[2], std::to_string(c.shown));
  }
}

// Only value three changes: " 1 " becomes " 2 ", keeping its padding. The other values keep their
// exact bytes, and lines end in CRLF.
TEST_F(TipsTest, SettingsKeepTheirOtherValuesAndTheirPrintedForm) {
  WriteTips(3);
  WriteSettings("Yes", " 1 ");
  TipsOfTheDay::Open(folder_.root());
  EXPECT_EQ(folder_.ReadBytes("Orlimond/data/ini.dat"), " 1 \r\nYes\r\n 2 \r\n 7 \r\n\"x, y\"\r\n");
}

// Whatever the file held, the rewritten file reads back as the same five values (the tip
// number aside), and a second rewrite changes nothing.
TEST_F(TipsTest, TheRewrittenSettingsReadBackAsTheSameFiveValues) {
  // The cases cover an empty value, a single comma-separated line, quoted commas, a quoted line
  // break and stray quotes. After the second open, SetShowOnStart(false) writes "No" and the
  // number that open showed, 5.
  WriteTips(12);
  struct Case {
    std::string file;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"\r\nNo\r\n 3 \r\n 7 \r\n 8 \r\n", {"", "No", "4", "7", "8"}},
      {"0,No,3,\"\",\"   \"\r\n", {"0", "No", "4", "", "   "}},
      {"0\r\n\"No, thanks\"\r\n3\r\n7\r\n8\r\n", {"0", "No, thanks", "4", "7", "8"}},
      {"0\r\nNo\r\n3\r\n\"two\r\nlines\"\r\n8\r\n", {"0", "No", "4", "two\r\nlines", "8"}},
      {"a\"b\r\nNo\r\n3\r\n\" padded \"\r\nq\"uoted\"\r\n", {"a\"b", "No", "4", " padded ", "q\"uoted\""}},
      {"99999999999999999999\r\nNo\r\n3\r\n007\r\n-0\r\n", {"99999999999999999999", "No", "4", "007", "-0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    folder_.WriteBytes("Orlimond/data/ini.dat", c.file);
    EXPECT_TRUE(TipsOfTheDay::Open(folder_.root()).saved());
    EXPECT_EQ(Settings(), c.values);
    TipsOfTheDay tips = TipsOfTheDay::Open(folder_.root());
    EXPECT_TRUE(tips.SetShowOnStart(false));
    std::vector<std::string> again = c.values;
    again[1] = "No";
    again[2] = "5";
    EXPECT_EQ(Settings(), again);
  }
}

// With only three values the window starts unticked. The file is rewritten to five values, with
// "0" filling the gaps and the next tip, 2, stored.
TEST_F(TipsTest, FewerThanFiveValuesMeanNoTipsAtStartUp) {
  WriteTips(3);
  folder_.WriteBytes("Orlimond/data/ini.dat", "0\r\nYes\r\n 1 \r\n");
  const TipsOfTheDay tips = TipsOfTheDay::Open(folder_.root());
  EXPECT_FALSE(tips.showTicked());
  EXPECT_EQ(Settings(), (std::vector<std::string>{"0", "No", "2", "0", "0"}));
}

// The counter reads "Tip  5 of  12" for stored 4. Four Next calls reach 9 but leave the stored 5
// alone, so the next open shows 6. From 12, Next wraps to 1 and Previous wraps back to 12.
TEST_F(TipsTest, BrowsingWrapsAndStoresNothing) {
  WriteTips(12);
  WriteSettings("Yes", " 4 ");
  TipsOfTheDay tips = TipsOfTheDay::Open(folder_.root());
  EXPECT_EQ(tips.CounterText(), "Tip  5 of  12");
  for (int i = 0; i < 4; ++i) tips.Next();
  EXPECT_EQ(tips.CounterText(), "Tip  9 of  12");
  EXPECT_EQ(Settings()[2], "5");
  EXPECT_EQ(TipsOfTheDay::Open(folder_.root()).number(), 6);

  WriteSettings("Yes", " 11 ");
  tips = TipsOfTheDay::Open(folder_.root());
  tips.Next();
  EXPECT_EQ(tips.number(), 1);
  tips.Previous();
  EXPECT_EQ(tips.number(), 12);
}

// Only the exact text "Yes" ticks the box, so "yes" does not. After Next, SetShowOnStart still
// stores 1, the tip shown at opening (stored 0 opened tip 1), not the tip browsed to.
TEST_F(TipsTest, TheCheckBoxFollowsValueTwoExactlyAndRewritesIt) {
  WriteTips(3);
  struct Case {
    std::string stored;
    bool ticked;
  };
  for (const Case& c : std::vector<Case>{{"Yes", true}, {"No", false}, {"yes", false}, {"maybe", false}}) {
    SCOPED_TRACE(c.stored);
    WriteSettings(c.stored, " 0 ");
    TipsOfTheDay tips = TipsOfTheDay::Open(folder_.root());
    EXPECT_EQ(tips.showTicked(), c.ticked);
    EXPECT_EQ(Settings()[1], c.stored);  // written back unchanged at opening
    tips.Next();
    EXPECT_TRUE(tips.SetShowOnStart(!c.ticked));
    EXPECT_EQ(Settings(), (std::vector<std::string>{"1", c.ticked ? "No" : "Yes", "1", "7", "x, y"}));
  }
}

// Of 53 pairs only 50 are read, so stored 49 opens 50 and Next wraps to 1. A lone last English
// line becomes a tip with empty Czech.
TEST_F(TipsTest, ReadsAtMostFiftyTipsAndCompletesAnOddLastLine) {
  WriteTips(53);
  WriteSettings("Yes", " 49 ");
  TipsOfTheDay tips = TipsOfTheDay::Open(folder_.root());
  EXPECT_EQ(tips.count(), 50);
  tips.Next();
  EXPECT_EQ(tips.number(), 1);

  folder_.Write("Orlimond/data/tips.dat", {"One.", "Jedna.", "Two."});
  const std::vector<Tip> read = ReadTips(folder_.root());
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].english, "Two.");
  EXPECT_EQ(read[1].czech, "");
}

// With no tips the counter reads "of  0" and the number stays 1 through Next and Previous. A
// missing ini.dat is created with defaults and an unticked box.
TEST_F(TipsTest, WithoutTipsOrSettingsTheWindowStillOpens) {
  std::filesystem::remove(folder_.Path("Orlimond/data/ini.dat"));
  TipsOfTheDay tips = TipsOfTheDay::Open(folder_.root());
  EXPECT_EQ(tips.CounterText(), "Tip  1 of  0");
  EXPECT_EQ(tips.english(), "");
  tips.Next();
  tips.Previous();
  EXPECT_EQ(tips.number(), 1);
  EXPECT_FALSE(tips.showTicked());
  EXPECT_EQ(Settings(), (std::vector<std::string>{"0", "No", "1", "0", "0"}));
}

}  // namespace
}  // namespace orlimond::dictionary
