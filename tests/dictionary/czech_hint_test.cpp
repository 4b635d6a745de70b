/*
 * Tests CzechHint, which takes the words of a typed sentence and returns a parenthesised list of
 * the English for its Czech words, or an empty string when the sentence is not taken as Czech. The
 * fixture writes Czech-English records, plus English records for "most", "set" and "sever", which
 * are also Czech headwords here. Hint splits the sentence after converting it to the code page and
 * passes a small lexicon as the test of which words the game knows.
 */
#include "dictionary/czech_hint.h"

#include <gtest/gtest.h>

#include <set>

#include "data_folder.h"
#include "text/code_page.h"

namespace orlimond::dictionary {
namespace {

// Czech-English records: Czech word, English word, sound field, an unread line.
class CzechHintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.Write("Dictionary/Cze/j.dat", {"jdi", "go", "", "", "jít", "go", "", ""});
    data_.Write("Dictionary/Cze/s.dat", {"sever", "north", "", "", "set", "set", "", ""});
    data_.Write("Dictionary/Cze/n.dat", {"na", "on", "", ""});
    data_.Write("Dictionary/Cze/v.dat", {"vezmi", "take", "", ""});
    data_.Write("Dictionary/Cze/k.dat", {"klíč", "key", "", ""});
    data_.Write("Dictionary/Cze/o.dat", {"otevři", "open", "", ""});
    data_.Write("Dictionary/Cze/d.dat", {"dveře", "door", "", ""});
    data_.Write("Dictionary/Cze/m.dat", {"most", "bridge", "", ""});
    data_.Write("Dictionary/Cze/č.dat", {"čti", "read", "", ""});
    // English headwords: "most", "set" and "sever" are English words too.
    data_.Write("Dictionary/Eng/m.dat", {"most", "", "nejvíce", "the greatest amount", "-", "", ""});
    data_.Write("Dictionary/Eng/s.dat", {"set", "", "sada", "a group of things", "-", "", "", "sever", "", "oddělit",
                                         "cut off", "-", "", ""});
    data_.WriteBytes("Dictionary/irreg.dat", "");
    data_.WriteBytes("Dictionary/irregverbs.dat", "");
  }

  std::string Hint(const std::string& utf8Sentence) const {
    std::vector<std::string> words;
    std::string word;
    // Appending a space flushes the last word. Only non-empty words are pushed, so runs of spaces
    // add no empty words.
    for (char c : text::FromUtf8(utf8Sentence + " ")) {
      if (c != ' ') {
        word += c;
      } else if (!word.empty()) {
        words.push_back(std::exchange(word, {}));
      }
    }
    // std::less<> lets count take a string_view without building a string. "take" and "set" are in
    // the lexicon, which is why "take klíč" hints only klíč and "take set" gives nothing.
    const std::set<std::string, std::less<>> lexicon{"take", "open", "door", "go", "the", "people", "set"};
    return text::ToUtf8(CzechHint(data_.root(), words, [&](std::string_view w) { return lexicon.count(w) > 0; }));
  }

  DataFolder data_;
};

TEST_F(CzechHintTest, CzechWordsGetTheirEnglish) {
  const struct {
    const char* typed;
    const char* hint;
  } cases[] = {
      {"jdi na sever", "(In English: jdi = go, sever = north)"},
      {"vezmi klíč", "(In English: vezmi = take, klíč = key)"},
      {"otevři dveře", "(In English: otevři = open, dveře = door)"},
      {"Jdi na SEVER", "(In English: jdi = go, sever = north)"},
      {"vezmi klic", "(In English: vezmi = take, klic = key)"},
      {"otevri dvere", "(In English: otevri = open, dvere = door)"},
      {"Vezmi KLÍČ", "(In English: vezmi = take, klíč = key)"},
      {"cti", "(In English: cti = read)"},
      {"take klíč", "(In English: klíč = key)"},
      {"jdi jdi", "(In English: jdi = go)"},
  };
  // The cases expect letter case folded to lowercase in the hint, unaccented words matched yet
  // shown as typed ("klic = key"), a repeated word listed once, and the two-letter "na" left out.
  for (const auto& c : cases) EXPECT_EQ(Hint(c.typed), c.hint) << c.typed;
}

TEST_F(CzechHintTest, EnglishKeepsItsReply) {
  // Unknown English words that are Czech words too ("most", "sever") do not make a sentence Czech,
  // words the game knows are never looked up, and nor are words of one or two letters.
  for (const char* typed : {"xyzzy the plugh", "most people", "sever the rope", "take set", "na", ""}) {
    // An empty sentence yields an empty hint, as does "na" alone, being too short to look up.
    EXPECT_EQ(Hint(typed), "") << typed;
  }
}

TEST_F(CzechHintTest, WithoutDataNothingIsAdded) {
  // With the whole Dictionary folder gone, both the hint and EnglishOfCzech of an empty word come
  // back empty.
  std::filesystem::remove_all(data_.root() / "Dictionary");
  EXPECT_EQ(Hint("jdi na sever"), "");
  EXPECT_EQ(EnglishOfCzech(data_.root(), ""), "");
}

}  // namespace
}  // namespace orlimond::dictionary
