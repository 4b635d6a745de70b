/*
 * Tests how noun phrases resolve to fixture-world items. Parse fills the parser slots. Each slot
 * records the item chosen, the scope it was found in or a reason nothing was, and whether the
 * choice was ambiguous. The cases cover plural endings, "nou=" tags in item lines, adjectives, the
 * verb group's search order, pronouns carried from the sentence before, and the cap on candidates.
 */
#include <gtest/gtest.h>

#include "language/noun_phrases.h"
#include "language_fixture.h"

namespace orlimond::language::testing {
namespace {

class NounPhraseTest : public LanguageTest {
 protected:
  // Indexes parser.slots directly: 1 is the first object and 2 the object after a preposition.
  const ObjectSlot& Slot(int n) const { return parser.slots[static_cast<size_t>(n)]; }
};

TEST(Singular, RemovesPluralEndings) {
  // Cases cover "-es" after x, ch, sh, s and o, "-ies" becoming "-y", and a plain "-s"; letter
  // case is kept.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"boxes", "box"},   {"matches", "match"},     {"dishes", "dish"}, {"glasses", "glass"},
      {"potatoes", "potato"}, {"berries", "berry"}, {"keys", "key"},    {"KEYS", "KEY"},
  };
  for (const auto& [plural, singular] : cases) EXPECT_EQ(Singular(plural), singular) << plural;
}

TEST(ItemHasNoun, NeedsTheNounTagAfterASeparator) {
  // The tag needs a "/" or ":" somewhere before it, matches in any case, and its value need only
  // begin with the word, as "keyboard" shows for "key", but must hold the whole word before the
  // line ends.
  EXPECT_TRUE(ItemHasNoun("nm1:a key/nou=key/", "key"));
  EXPECT_TRUE(ItemHasNoun("nm1:a keyboard/NOU=keyboard/", "key"));
  EXPECT_TRUE(ItemHasNoun("x:nou=key/", "key"));
  EXPECT_FALSE(ItemHasNoun("nou=key/", "key")) << "nothing before the tag";
  EXPECT_FALSE(ItemHasNoun("nm1:a xnou=key/", "key"));
  EXPECT_FALSE(ItemHasNoun("nm1:a key/nou=lamp/", "key"));
  EXPECT_TRUE(ItemHasNoun("/nou=key", "KEY")) << "a separator as the first character";
  EXPECT_TRUE(ItemHasNoun("nm1:a=b/adj=red/nOu=lamp/nou=key/", "key")) << "a later noun tag";
  EXPECT_FALSE(ItemHasNoun("nm1:a key/nou=ke", "key")) << "the line ends inside the noun";
  EXPECT_FALSE(ItemHasNoun("nm1:a key/no=key/ou=key/", "key"));
}

TEST_F(NounPhraseTest, NounsAdjectivesAndPlurals) {
  struct Case {
    std::string text;
    int item;
    std::string scope;
    bool ambiguous;
  };
  // Synonyms resolve through the lexicon ("lantern", "crimson"), and "box of matches" reaches the
  // matches. The scope tells where the item was found: here, in the inventory or worn. A noun no
  // item carries gives "nonexistent noun", and an item out of reach gives "notfound".
  const std::vector<Case> cases{
      {"take the berries", kBerries, "here", false},
      {"take the lantern", kLamp, "here", false},
      {"take the red key", kRedKey, "here", false},
      {"take the crimson key", kRedKey, "here", false},
      {"take the zorkmid", 0, "nonexistent noun", false},
      {"take the keyboard", kKeyboard, "notfound", false},
      {"take the box of matches", kMatches, "here", false},
      {"drop the coin", kCoin, "inv", false},
      {"take the coat", kCoat, "worn", false},
  };
  for (const Case& c : cases) {
    Parse(c.text);
    EXPECT_EQ(Slot(1).item, c.item) << c.text;
    EXPECT_EQ(Slot(1).scope, c.scope) << c.text;
    EXPECT_EQ(Slot(1).ambiguous, c.ambiguous) << c.text;
  }
}

TEST_F(NounPhraseTest, AdjectivesRuleOutOnlyWhenTheLexiconKnowsThem) {
  // With both keys in room 1, the known adjective "red" singles one out. "shiny" rules nothing
  // out, so neither key is picked and the slot is marked ambiguous.
  Put(kBrassKey, 1);
  Parse("take the red key");
  EXPECT_EQ(Slot(1).item, kRedKey);
  EXPECT_FALSE(Slot(1).ambiguous);
  Parse("take the shiny key");
  EXPECT_EQ(Slot(1).item, 0);
  EXPECT_TRUE(Slot(1).ambiguous);
  EXPECT_EQ(Slot(1).scope, "here");
}

TEST_F(NounPhraseTest, VerbGroupDecidesWhereToLookFirst) {
  // One key carried and one in the room, so each verb group's search order decides between them.
  Put(kRedKey, world::kCarried);
  Put(kBrassKey, 1);
  struct Case {
    std::string text;
    int item;
    bool ambiguous;
  };
  // The group is the hundreds of the verb code, as in the lexicon tests.
  const std::vector<Case> cases{
      {"take key", kBrassKey, false},     // group 1: the room first
      {"drop key", kRedKey, false},       // group 2: the inventory first
      {"examine key", 0, true},           // groups 3 to 6 also take the one in the room
      {"give key", 0, true},
      {"go to key", kRedKey, true},       // 501 keeps the first accepted item
      {"remove key", 0, true},            // group 7: inventory and room together
  };
  for (const Case& c : cases) {
    Parse(c.text);
    EXPECT_EQ(Slot(1).item, c.item) << c.text;
    EXPECT_EQ(Slot(1).ambiguous, c.ambiguous) << c.text;
  }
}

TEST_F(NounPhraseTest, LaterSlotsLookInTheInventoryFirst) {
  // The carried red key wins over the brass key in the room for the object after "with".
  Put(kRedKey, world::kCarried);
  Put(kBrassKey, 1);
  Parse("open the door with the key");
  EXPECT_EQ(Slot(2).item, kRedKey);
  EXPECT_EQ(Slot(2).scope, "inv");
}

TEST_F(NounPhraseTest, MetItemsElsewhereAndFamiliarItemsHere) {
  // A met item asked for while absent is reported "elsewhere" and stays noticed; examining the
  // guard in the room raises its mark to familiar.
  Meet(kKeyboard);
  Parse("take the keyboard");
  EXPECT_EQ(Slot(1).scope, "elsewhere");
  EXPECT_EQ(state.items[kKeyboard].seen, world::kNoticed);
  Parse("examine the guard");
  EXPECT_EQ(state.items[kGuard].seen, world::kFamiliar);
}

TEST_F(NounPhraseTest, PronounsReferToTheObjectsOfTheSentenceBefore) {
  struct Case {
    std::string before;
    std::string text;
    int item;
    std::string scope;
  };
  // The guard answers to "him" but not to "it" or "her", the berries to "them", and the lamp to
  // "it" and "there". A verbless sentence or an unresolved object leaves no usable referent.
  const std::vector<Case> cases{
      {"examine the guard", "take him", kGuard, "here"},
      {"examine the guard", "take it", 0, "UnclearPronounReference"},
      {"examine the guard", "take her", 0, "UnclearPronounReference"},
      {"examine the berries", "take them", kBerries, "here"},
      {"examine the lamp", "take it", kLamp, "here"},
      {"examine the lamp", "take there", kLamp, "here"},
      {"give the lamp to the guard", "examine him", kGuard, "here"},
      {"the lamp", "take it", 0, "UnclearPronounReference"},
      {"examine the zorkmid", "take it", 0, "UnclearPronounReference"},
      {"examine the lamp", "take him", kGuard, "here"},  // no man named before: the only man in the room
  };
  for (const Case& c : cases) {
    // A fresh parser per case, so referents come only from this case's first sentence.
    parser = ParserState{};
    Parse(c.before);
    Parse(c.text);
    EXPECT_EQ(Slot(1).item, c.item) << c.before << " / " << c.text;
    EXPECT_EQ(Slot(1).scope, c.scope) << c.before << " / " << c.text;
  }
}

TEST_F(NounPhraseTest, ReferentsThatAreNoItemNeverQualify) {
  Parse("examine the lamp");
  // None of these numbers names an item, and they replace the lamp left by the sentence before, so
  // "it" stays unclear.
  parser.pronounReferents = {0, 999, -5};
  Parse("take it");
  EXPECT_EQ(Slot(1).item, 0);
  EXPECT_EQ(Slot(1).scope, "UnclearPronounReference");
}

TEST_F(NounPhraseTest, CandidateListKeepsTheFirstFortyMatches) {
  // Only item 0 is kept, and 45 identical glass beads are added in room 3; bead 45 alone is then
  // moved to room 1, where the player is.
  state.EditWorld().itemLines.resize(1);
  state.items.resize(1);
  for (int item = 1; item <= 45; ++item) state.AddItem("nm1:a bead/nm3:the../loc:3/nou=glass/", {3, world::kNoticed, false});
  state.items[45].location = 1;
  Parse("take the glass");
  // Candidates are gathered in item order up to kMaxCandidates, the forty of the test's name, so
  // bead 45 is dropped and nothing in the room is found.
  EXPECT_EQ(parser.candidateCount, kMaxCandidates);
  EXPECT_EQ(Slot(1).item, 0) << "the forty-fifth item is never a candidate";
  // Bead 40, the last candidate kept, is found once it is in the room.
  state.items[40].location = 1;
  Parse("take the glass");
  EXPECT_EQ(Slot(1).item, 40);
}

}  // namespace
}  // namespace orlimond::language::testing
