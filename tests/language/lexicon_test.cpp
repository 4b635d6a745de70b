#include <gtest/gtest.h>

#include "language/lexicon.h"
#include "language_fixture.h"

namespace orlimond::language::testing {
namespace {

TEST(LexiconLoading, ReadsBothFilesUpToTheTerminator) {
  const auto loaded = LoadLexicon(kFixtureRoot);
  ASSERT_TRUE(loaded.lexicon) << loaded.error.Message();
  // The fixture word list opens with the determiner header, and both loaded lists keep their
  // terminator as the last line.
  EXPECT_EQ(loaded.lexicon->words().front(), "*det");
  EXPECT_EQ(loaded.lexicon->words().back(), "*end");
  EXPECT_EQ(loaded.lexicon->verbs().back(), "*end");
}

TEST(LexiconLoading, MissingFolderNamesTheWordList) {
  const auto loaded = LoadLexicon("no-such-folder");
  EXPECT_FALSE(loaded.lexicon);
  // The failure is reported against the word list file.
  EXPECT_EQ(loaded.error.file, kWordListFile);
}

TEST(LexiconLoading, RefusesFilesWithoutTerminatorOrOverCapacity) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int capacity;
    bool accepted;
    int errorLine;
  };
  const std::vector<Case> cases{
      {"terminator within capacity", {"*n", "lamp", "*END"}, 3, true, 0},
      {"lines after the terminator are ignored", {"*n", "*end", "x", "y", "z"}, 2, true, 0},
      {"no terminator", {"*n", "lamp"}, 10, false, 2},
      {"empty file", {}, 10, false, 0},
      {"terminator one line too late", {"*n", "lamp", "key", "*end"}, 3, false, 4},
  };
  for (const Case& c : cases) {
    world::LoadError error;
    const auto lines = ReadLexiconLines(c.lines, "Orlimond/data/verbs.dat", c.capacity, error);
    EXPECT_EQ(lines.has_value(), c.accepted) << c.name;
    if (!c.accepted) {
      EXPECT_EQ(error.file, "Orlimond/data/verbs.dat") << c.name;
      EXPECT_EQ(error.line, c.errorLine) << c.name;
    }
  }
}

TEST(LexiconLookups, ClassOfAccumulatesSectionsInFileOrder) {
  // "lamp" appears twice in one section, "light" and "duck" in two sections each, and "+get" and
  // "+Ruby" are synonyms.
  const Lexicon lexicon = MakeLexicon({"*vb", "light", "take", "+get", "*n", "light", "lamp", "lamp", "*adj", "red", "*vb", "duck",
                                       "*n", "duck", "*adj", "\x9Elut\xFD", "+Ruby"});
  // Matching is whole-word and case-insensitive: "ge" and "Tak" begin entries yet find nothing,
  // and "takes" is not reduced to "take". A word listed twice in one section repeats that section.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"take", "*vb"},       {"GET", "*vb"},         {"light", "?*vb*n"},   {"lamp", "?*n*n"},
      {"duck", "?*vb*n"},    {"red", "*adj"},        {"blue", "???"},       {"ge", "???"},
      {"\x8ELUT\xDD", "*adj"},  // capitals of the code page
      {"rUBY", "*adj"},      {"Tak", "???"},         {"takes", "???"},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(ClassOf(lexicon, word), expected) << word;
  const Lexicon reversed = MakeLexicon({"*n", "light", "*vb", "light"});
  // Sections are listed in file order, not in a fixed ranking, so swapping the lines swaps the
  // result.
  EXPECT_EQ(ClassOf(reversed, "light"), "?*n*vb");
}

TEST(LexiconLookups, AbbreviationsMatchLineBeginnings) {
  const Lexicon lexicon = MakeLexicon({"*vb", "examine", "+inspect", "*n", "lantern", "ladder", "*adj", "large"});
  // Prefixes are matched against main entries only, so a synonym cannot be abbreviated; "la"
  // begins three entries and so gets two question marks.
  EXPECT_EQ(ClassOfBeginning(lexicon, "exa"), "*vb");
  EXPECT_EQ(ClassOfBeginning(lexicon, "ins"), "???") << "synonym lines begin with +";
  EXPECT_EQ(ClassOfBeginning(lexicon, "la"), "??*n*n*adj");
  EXPECT_EQ(ClassOfBeginning(lexicon, "lan"), "*n");

  // Expansion returns the main entry of the given section that the prefix begins; with no such
  // entry, or an ambiguous class, the prefix comes back unchanged.
  EXPECT_EQ(ExpandAbbreviation(lexicon, "exa", "*vb"), "examine");
  EXPECT_EQ(ExpandAbbreviation(lexicon, "lan", "*n"), "lantern");
  EXPECT_EQ(ExpandAbbreviation(lexicon, "exa", "*n"), "exa") << "no line of that section";
  EXPECT_EQ(ExpandAbbreviation(lexicon, "la", "???"), "la");
}

TEST(LexiconLookups, CanonicalFormIsTheMainEntryOfTheSection) {
  const Lexicon lexicon = MakeLexicon({"*vb", "lantern", "*n", "+torch", "lamp", "+lantern", "key", "*adj", "red", "+crimson"});
  // The result is the main entry above the matching line within the asked section; a synonym
  // directly under the header yields the header itself.
  EXPECT_EQ(CanonicalForm(lexicon, "lantern", "*n"), "lamp") << "the verb line is in another section";
  EXPECT_EQ(CanonicalForm(lexicon, "LAMP", "*n"), "lamp");
  EXPECT_EQ(CanonicalForm(lexicon, "torch", "*n"), "*n") << "a synonym straight after the header";
  EXPECT_EQ(CanonicalForm(lexicon, "crimson", "*adj"), "red");
  EXPECT_EQ(CanonicalForm(lexicon, "red", "*n"), std::nullopt);
  EXPECT_EQ(CanonicalForm(lexicon, "door", "*n"), std::nullopt);
}

TEST(LexiconLookups, PrepositionNumberCountsMainEntries) {
  const Lexicon lexicon = MakeLexicon({"*n", "on", "*prep", "in", "+inside", "on", "*adv", "with"});
  // Main entries of "*prep" are numbered from 1, and a synonym takes its entry's number; a word
  // outside the section, or a lexicon without one, gives 0.
  EXPECT_EQ(PrepositionNumber(lexicon, "in"), 1);
  EXPECT_EQ(PrepositionNumber(lexicon, "inside"), 1);
  EXPECT_EQ(PrepositionNumber(lexicon, "ON"), 2);
  EXPECT_EQ(PrepositionNumber(lexicon, "with"), 0) << "beyond the section";
  EXPECT_EQ(PrepositionNumber(MakeLexicon({"*n", "in"}), "in"), 0) << "no preposition section";
}

TEST(LexiconLookups, VerbCodeIsGroupAndEntryPosition) {
  // A code is the group number of the "*verbN" header times 100 plus the entry's position among
  // main entries. The empty line is entry 3 of group 1. "*none" counts as group 0, so "wait" is 1,
  // and an unknown phrase gives 399.
  const Lexicon lexicon = MakeLexicon({}, {"*verb1", "take", "pick up", "", "*verb3", "examine", "open", "unlock", "light",
                                           "+ignite", "*none", "wait"});
  const std::vector<std::pair<std::string, int>> cases{
      {"take", 101}, {"pick up", 102}, {"", 103}, {"examine", 301}, {"LIGHT", 304}, {"ignite", 304},
      {"wait", 1},   {"jump", 399},
  };
  for (const auto& [phrase, code] : cases) EXPECT_EQ(VerbCodeOf(lexicon, phrase), code) << phrase;
  // The empty phrase finds a code only through an empty line or a lone "+" synonym.
  EXPECT_EQ(VerbCodeOf(MakeLexicon({}, {"*verb1", "take"}), ""), 399) << "no empty entry";
  EXPECT_EQ(VerbCodeOf(MakeLexicon({}, {"*verb1", "take", "+"}), ""), 101) << "a lone + is an empty synonym";
}

}  // namespace
}  // namespace orlimond::language::testing
