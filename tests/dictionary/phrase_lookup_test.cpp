#include "dictionary/phrase_lookup.h"

#include <gtest/gtest.h>

#include <sstream>

#include "data_folder.h"
#include "dictionary/lookup.h"

namespace orlimond::dictionary {
namespace {

using Lines = std::vector<std::string>;

Lines English(const std::vector<std::string>& headwords) {
  Lines lines;
  for (const auto& headword : headwords) lines.insert(lines.end(), {headword, "v.", "x", "", "-", "", ""});
  return lines;
}

class PhraseLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.Write("Dictionary/Eng/p.dat", English({"pick", "pick up"}));
    data_.Write("Dictionary/Eng/g.dat", English({"give", "give up", "go out"}));
    data_.Write("Dictionary/Eng/i.dat", English({"in", "in front", "in front of"}));
    data_.Write("Dictionary/Eng/r.dat", English({"run", "run out", "run out of"}));
    data_.Write("Dictionary/irregverbs.dat", {"give,+gave,+given", "go,+went,+gone", "run,+ran"});
    data_.WriteBytes("Dictionary/irreg.dat", "");
  }

  std::string At(const std::string& sentence, size_t index) const {
    std::vector<std::string> words;
    std::istringstream split(sentence);
    for (std::string word; split >> word;) words.push_back(word);
    return PhraseAt(data_.root(), words, index);
  }

  DataFolder data_;
};

TEST_F(PhraseLookupTest, FindsTheLongestPhraseThroughTheWord) {
  const struct {
    const char* sentence;
    size_t index;
    const char* phrase;
  } cases[] = {
      {"pick up the lamp", 0, "pick up"},
      {"pick up the lamp", 1, "pick up"},
      {"pick up the lamp", 2, ""},            // "the" stands outside it
      {"I give up", 2, "give up"},
      {"she gave up", 1, "give up"},          // an irregular form of the phrase's verb
      {"Picked UP", 1, "pick up"},            // a regular one, letter case aside
      {"we ran out of coffee", 3, "run out of"},
      {"we ran out now", 2, "run out"},
      {"stand in front of the door", 2, "in front of"},
      {"pick the lamp up", 0, ""},            // words apart make no phrase
      {"up", 0, ""},
      {"give", 5, ""},                        // beyond the words
  };
  for (const auto& c : cases) EXPECT_EQ(At(c.sentence, c.index), c.phrase) << c.sentence << " @" << c.index;
}

// The dictionary box: a phrase typed as it stands in a text.
TEST_F(PhraseLookupTest, ALookedUpPhraseIsFoundThroughTheFormsOfItsFirstWord) {
  const struct {
    const char* typed;
    std::vector<std::string> headwords;
  } cases[] = {
      {"gave up", {"give up"}},
      {"Picked up", {"pick up"}},
      {"ran out of", {"run out of"}},
      {"give up", {"give up"}},  // once, though "give" is among its own forms
      {"went out", {"go out"}},  // in a letter file of its own
      {"gave in", {}},
  };
  for (const auto& c : cases) {
    DictionaryLookup lookup(data_.root());
    const int found = lookup.LookUpEnglish(c.typed);
    std::vector<std::string> headwords;
    for (int i = 1; i <= found; ++i) headwords.push_back(lookup.history().entries[static_cast<size_t>(i)].headword);
    EXPECT_EQ(headwords, c.headwords) << c.typed;
  }
  // The web game fetches the letter file the irregular form points to.
  const auto files = SearchDataFiles(data_.root(), false, "went out");
  EXPECT_NE(std::find(files.begin(), files.end(), "Dictionary/Eng/g.dat"), files.end());
}

}  // namespace
}  // namespace orlimond::dictionary
