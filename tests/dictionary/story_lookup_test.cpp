/*
 * Tests for the story dictionary, which rests on a glossary of story senses. ParseStoryGlossary
 * turns "|"-separated lines into senses and a list of problems. FindStorySense picks one sense by
 * the sentence it appears in, and SentenceWith cuts that sentence out of the story text.
 * LookUpInStory then sets the matching dictionary entry first and labels it. The fixture writes a
 * small dictionary, an irregular-verb list and a glossary into a temporary data folder, so each
 * lookup reads files rather than built-in data.
 */
#include <gtest/gtest.h>

#include "data_folder.h"
#include "dictionary/story_glossary.h"
#include "dictionary/story_lookup.h"
#include "text/code_page.h"

namespace orlimond::dictionary {
namespace {

TEST(StoryGlossaryTest, ReadsColumnsAndNamesTheLinesItLeavesOut) {
  // Problem numbers count every physical line, comment and blank lines included, though those two
  // are skipped silently. The word and phrase are lowercased ("Note" becomes "note", "Washing
  // Line" becomes "washing line"). A second column such as "stand v." gives the base and part of
  // speech separately. The line "line | ... | command" is refused because its phrase lacks the
  // word, so only three senses survive.
  const StoryGlossary glossary = ParseStoryGlossary(text::FromUtf8(
      "# comment\r\n"
      "\r\n"
      "Note | n. | bankovka | a piece of paper money\r\n"
      "standing | stand v. | stát\r\n"
      "line | n. | šňůra | | Washing Line\r\n"
      "pool\r\n"
      "pool | noun\r\n"
      "line | n. | řádek | | command\r\n"
      "a | b. | c | d | e | f\r\n"));
  ASSERT_EQ(glossary.senses.size(), 3u);
  EXPECT_EQ(glossary.senses[0], (StorySense{"note", "note", "n.", "bankovka", "a piece of paper money", ""}));
  EXPECT_EQ(glossary.senses[1], (StorySense{"standing", "stand", "v.", text::FromUtf8("stát"), "", ""}));
  EXPECT_EQ(glossary.senses[2], (StorySense{"line", "line", "n.", text::FromUtf8("šňůra"), "", "washing line"}));
  EXPECT_EQ(glossary.problems, (std::vector<std::string>{
                                   "line 6: expected 2 to 5 columns separated by \"|\"",
                                   "line 7: no part of speech (such as \"n.\") in the second column",
                                   "line 8: the phrase does not hold the word",
                                   "line 9: expected 2 to 5 columns separated by \"|\""}));
}

// A sense whose phrase occurs in the sentence wins, with case ignored on both word and phrase.
// Otherwise a sense with no phrase is taken; if every sense has a phrase, the first one is. A
// phrase holding the word ("rock pool" for "pool") never makes a sense of a different word.
TEST(StoryGlossaryTest, PicksTheSenseOfTheSentence) {
  const StoryGlossary glossary = ParseStoryGlossary(
      "line | n. | snura | | washing line\n"
      "line | n. | radek | | command line\n"
      "rock | adj. | skalni | | rock pool\n"
      "rock | n. | skala\n");
  const struct {
    const char* word;
    const char* sentence;
    const char* czech;  // nullptr: no sense
  } cases[] = {
      {"line", "Type it on the Command Line.", "radek"},
      {"LINE", "a washing line", "snura"},
      {"line", "", "snura"},  // no line without a phrase: the first
      {"rock", "some rock pools", "skalni"},
      {"rock", "Black rocks, wet and slippery.", "skala"},
      {"pool", "some rock pools", nullptr},
  };
  for (const auto& c : cases) {
    const StorySense* sense = FindStorySense(glossary, c.word, c.sentence);
    if (!c.czech) {
      EXPECT_EQ(sense, nullptr) << c.word;
    } else {
      ASSERT_NE(sense, nullptr) << c.word;
      EXPECT_EQ(sense->czech, c.czech) << c.word << " in " << c.sentence;
    }
  }
}

// Sentences end at ".", "!", "?" or a line break, and the result drops that mark. The first
// sentence holding the whole word wins, with case ignored and an apostrophe kept inside the word.
// "standings" does not hold "standing", so that case and the empty text give "".
TEST(StoryLookupTest, FindsTheSentenceThatHoldsTheWord) {
  const struct {
    const char* text;
    const char* word;
    const char* sentence;
  } cases[] = {
      {"It is night. I am standing on a jetty! Boats rock.", "standing", "I am standing on a jetty"},
      {"A washing line.\r\nRex guards the LINE?", "line", "A washing line"},
      {"Pete's glass is empty.", "pete's", "Pete's glass is empty"},
      {"The standings are here.", "standing", ""},
      {"", "word", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SentenceWith(c.text, c.word), c.sentence) << c.word;
}

// Each dictionary entry is seven fields: headword, grammar note, translation and definition, then
// three empty ones. "note" has a noun and a verb entry, so a story lookup has a second entry to
// push down.
class StoryLookupData : public ::testing::Test {
 protected:
  void SetUp() override {
    data.Write("Dictionary/Eng/n.dat", {"note", "n.", "poznámka, vzkaz, bankovka", "a short message; a piece of paper money", "", "", "",
                                        "note", "v.", "poznamenat", "make mention of", "", "", ""});
    data.Write("Dictionary/Eng/s.dat", {"standing", "adj.", "stojící", "having a supporting base", "", "", "",
                                        "stand", "v. *irr:stood*", "stát", "be upright", "", "", "",
                                        "stand", "n.", "stojan", "a support", "", "", ""});
    data.Write("Dictionary/Eng/w.dat", {"walking", "adj.", "chodící", "able to walk", "", "", "",
                                        "walking", "v. form of walk", "jít pěšky", "a form of walk", "", "", "",
                                        "walk", "n.", "procházka", "a trip on foot", "", "", "",
                                        "walk", "v.", "jít pěšky", "move on foot", "", "", ""});
    data.Write("Dictionary/Eng/t.dat", {"track", "n.", "stopa, dráha", "a mark left by something", "", "", ""});
    data.Write("Dictionary/irreg.dat", {""});
    data.Write("Dictionary/irregverbs.dat", {"stand,+stood"});
    data.Write("Orlimond/data/glossary.txt", {"note | n. | bankovka | a piece of paper money",
                                              "stand | v. | stát",
                                              "track | n. | cesta | a rough road",
                                              "standing | stand v. | stát | | am standing"});
  }

  struct Shown {
    std::string headword;
    std::string grammarNote;
    std::string translation;
    std::string definition;
  };
  // Collects the entries at history positions 1 through the count LookUpInStory returns, with
  // translations turned back into UTF-8 for comparison.
  std::vector<Shown> LookUp(const char* word, const char* sentence) {
    DictionaryLookup lookup(data.root());
    const int found = LookUpInStory(lookup, word, text::FromUtf8(sentence));
    std::vector<Shown> shown;
    for (int i = 1; i <= found; ++i) {
      const DictionaryEntry& e = lookup.history().entries[static_cast<size_t>(i)];
      shown.push_back({e.headword, e.grammarNote, text::ToUtf8(e.translation), e.definition});
    }
    return shown;
  }

  DataFolder data;
};

// The glossary's sense moves up and gets " (in the story)" added to its grammar note. Its Czech
// and gloss go first, followed by the dictionary's own, with the repeated "bankovka" and "a piece
// of paper money" left out. The verb entry stays second.
TEST_F(StoryLookupData, TheStorysSenseComesFirstAndSaysSo) {
  const auto note = LookUp("note", "a ten-pound note");
  ASSERT_EQ(note.size(), 2u);
  EXPECT_EQ(note[0].grammarNote, "n. (in the story)");
  EXPECT_EQ(note[0].translation, "bankovka, poznámka, vzkaz");
  EXPECT_EQ(note[0].definition, "a piece of paper money; a short message");
  EXPECT_EQ(note[1].grammarNote, "v.");

  // The glossary's Czech and gloss stand first even where the dictionary lacks them.
  const auto track = LookUp("track", "");
  ASSERT_EQ(track.size(), 1u);
  EXPECT_EQ(track[0].translation, "cesta, stopa, dráha");
  EXPECT_EQ(track[0].definition, "a rough road; a mark left by something");
}

TEST_F(StoryLookupData, AFormShowsTheBaseOfItsSentence) {
  const struct {
    const char* word;
    const char* sentence;
    const char* headword;
    const char* grammarNote;
  } cases[] = {
      {"standing", "I am standing on a jetty.", "stand", "v. *irr:stood* (in the story)"},  // the glossary's phrase
      {"stands", "A house stands there.", "stand", "v. *irr:stood* (in the story)"},        // the base's sense
      {"standing", "a standing stone", "stand", "v. *irr:stood* (in the story)"},          // only a phrase's line: the first
      {"walking", "I am walking along a path.", "walking", "v. form of walk"},            // no glossary: the rule
      {"walking", "I'm walking.", "walking", "v. form of walk"},
      {"walk", "I want to walk.", "walk", "v."},
      {"walk", "a long walk", "walk", "n."},
      {"walking", "A walking stick.", "walking", "adj."},
      {"walk", "", "walk", "n."},
  };
  for (const auto& c : cases) {
    const auto shown = LookUp(c.word, c.sentence);
    ASSERT_FALSE(shown.empty()) << c.word;
    EXPECT_EQ(shown[0].headword, c.headword) << c.word << " in " << c.sentence;
    EXPECT_EQ(shown[0].grammarNote, c.grammarNote) << c.word << " in " << c.sentence;
  }
}

// A typed-in lookup keeps the file's order and translation with no label. The same word looked up
// from the story is labelled even with an empty sentence, and WithoutStoryLabel gives back the
// plain "n.". An unknown word yields 0 entries.
TEST_F(StoryLookupData, ALookupTypedInKeepsTheDictionarysOrder) {
  DictionaryLookup lookup(data.root());
  ASSERT_EQ(lookup.LookUpEnglish("note"), 2);
  EXPECT_EQ(lookup.history().entries[1].grammarNote, "n.");
  EXPECT_EQ(text::ToUtf8(lookup.history().entries[1].translation), "poznámka, vzkaz, bankovka");
  EXPECT_FALSE(IsStorySense(lookup.history().entries[1]));

  DictionaryLookup story(data.root());
  ASSERT_EQ(LookUpInStory(story, "note", ""), 2);
  EXPECT_TRUE(IsStorySense(story.history().entries[1]));
  EXPECT_EQ(WithoutStoryLabel(story.history().entries[1]).grammarNote, "n.");
  EXPECT_EQ(LookUpInStory(story, "xqzt", ""), 0);
}

// With the glossary file gone, the "am standing" rule and the irregular-verb list still put the
// base verb "stand" first, with no story label.
TEST_F(StoryLookupData, WithoutAGlossaryTheRulesStillApply) {
  std::filesystem::remove(data.root() / "Orlimond/data/glossary.txt");
  const auto shown = LookUp("standing", "I am standing here.");
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].headword, "stand");
  EXPECT_EQ(shown[0].grammarNote, "v. *irr:stood*");
  EXPECT_EQ(shown[1].headword, "standing");
}

}  // namespace
}  // namespace orlimond::dictionary
