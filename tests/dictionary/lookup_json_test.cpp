/*
 * Tests LookupJson, which runs one lookup against a temporary data folder and prints the resulting
 * page as one JSON line of matchCount, currentSlot and six-field entries. Whole strings are
 * compared, so the field order, the ", " separator and the quote escaping are all fixed by these
 * tests.
 */
#include <gtest/gtest.h>

#include "data_folder.h"
#include "dictionary/lookup_json.h"
#include "text/code_page.h"

namespace orlimond::dictionary {
namespace {

class LookupJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seven-line English records: headword, part of speech, Czech, definition, picture, sound with
    // transcription after the bar, and a blank line. The quoted definition checks JSON escaping.
    data.Write("Dictionary/Eng/h.dat", {"house", "n.", "dům", "a \"home\"", "house.png", "house.wav|haus", "",
                                        "house", "v.", "ubytovat", "to give a home", "-", "|hauz", ""});
    // A Czech record takes four lines: headword, English, sound, blank.
    data.Write("Dictionary/Cze/d.dat", {"dům", "house", "house.wav", ""});
    data.Write("Dictionary/irreg.dat", {"mouse,+mice"});
    data.Write("Dictionary/irregverbs.dat", {"go,+went"});
  }
  DataFolder data;
};

TEST_F(LookupJsonTest, PrintsThePageOfOneSearchOnOneLine) {
  // "houses." loses its full stop and reduces to a stem that matches both "house" records.
  EXPECT_EQ(LookupJson(data.root(), false, "houses."),
            "{\"matchCount\": 2, \"currentSlot\": 1, \"entries\": ["
            "[\"house\", \"n.\", \"dům\", \"a \\\"home\\\"\", \"house.png\", \"house.wav|haus\"], "
            "[\"house\", \"v.\", \"ubytovat\", \"to give a home\", \"-\", \"|hauz\"]]}");
  // "mouse" is only a base in irreg.dat and there is no m.dat, so the count is 0 but one no-match
  // entry is still printed.
  EXPECT_EQ(LookupJson(data.root(), false, "mouse"),
            "{\"matchCount\": 0, \"currentSlot\": 1, \"entries\": [[\"\", \"\", \"výraz nenalezen\", \"no match found\", \"\", \"\"]]}");
  EXPECT_EQ(LookupJson(data.root(), true, text::FromUtf8("DŮM")),
            "{\"matchCount\": 1, \"currentSlot\": 1, \"entries\": [[\"dům\", \"\", \"house\", \"\", \"\", \"house.wav\"]]}");
  // Czech-English text is not normalised; finding nothing looks as it does in English. An empty
  // box searches nothing.
  EXPECT_EQ(LookupJson(data.root(), true, text::FromUtf8("dům.")), LookupJson(data.root(), false, "mouse"));
  // An empty search gives currentSlot 0 and no entries at all, unlike a failed one.
  EXPECT_EQ(LookupJson(data.root(), false, ""), "{\"matchCount\": 0, \"currentSlot\": 0, \"entries\": []}");
  // Blanks around the word are dropped in both directions.
  EXPECT_EQ(LookupJson(data.root(), false, " \thouses  "), LookupJson(data.root(), false, "houses"));
  EXPECT_EQ(LookupJson(data.root(), true, text::FromUtf8("  dům ")), LookupJson(data.root(), true, text::FromUtf8("dům")));
  EXPECT_EQ(LookupJson(data.root(), false, "   "), LookupJson(data.root(), false, ""));
}

TEST_F(LookupJsonTest, AWordOfTheStoryShowsTheStorysSenseFirst) {
  data.Write("Orlimond/data/glossary.txt", {"house | v. | ubytovat"});
  // The glossary line picks the verb sense, so that record moves first with " (in the story)"
  // after its part of speech; matchCount stays 2.
  EXPECT_EQ(LookupJson(data.root(), false, "houses", StorySentence("It houses the workers.")),
            "{\"matchCount\": 2, \"currentSlot\": 1, \"entries\": ["
            "[\"house\", \"v. (in the story)\", \"ubytovat\", \"to give a home\", \"-\", \"|hauz\"], "
            "[\"house\", \"n.\", \"dům\", \"a \\\"home\\\"\", \"house.png\", \"house.wav|haus\"]]}");
  // Typed into the dictionary, the same word keeps the dictionary's order.
  EXPECT_NE(LookupJson(data.root(), false, "houses").find("[[\"house\", \"n.\""), std::string::npos);
}

}  // namespace
}  // namespace orlimond::dictionary
