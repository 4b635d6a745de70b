/*
 * Tests how a Czech word, typed with or without accents and in any letter case, is matched to its
 * dictionary forms through the forms files. It then tests how those forms drive English lookup,
 * hints and the list of data files searched. Before each test the fixture writes small forms files
 * and Czech-English records into a fresh data folder. Lemmas and English convert between UTF-8 and
 * the code page around CzechDictionaryForms and DictionaryLookup, so every case can be written in
 * UTF-8.
 */
#include "dictionary/czech_forms.h"

#include <gtest/gtest.h>

#include "data_folder.h"
#include "dictionary/czech_hint.h"
#include "dictionary/lookup.h"
#include "text/code_page.h"

namespace orlimond::dictionary {
namespace {

// Forms files: "form without accents TAB form TAB dictionary form", the commonest word first
// among those of one spelling; Czech-English records of the dictionary forms.
class CzechFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two "kup" lines share one spelling but name different dictionary forms, koupit and kupa, so
    // typing "kup" must yield both lemmas.
    data_.Write("Dictionary/CzeForms/k.dat", {"kava\tkáva\tkáva", "kavu\tkávu\tkáva", "klic\tklíč\tklíč",
                                              "klicem\tklíčem\tklíč", "kup\tkup\tkoupit", "kup\tkup\tkupa"});
    data_.Write("Dictionary/CzeForms/d.dat", {"dum\tdům\tdům", "dum\tdum\tdumat"});
    // "šel" is the accented spelling of two lines, giving jít and šel, while "sel" matches all
    // three lines once accents are dropped.
    data_.Write("Dictionary/CzeForms/s.dat", {"sel\tšel\tjít", "sel\tšel\tšel", "sel\tsel\tsela"});
    // Cze/k.dat also holds a "kup" record meaning "buy". The kup case in the lookup test does not
    // expect it, because koupit already answers "buy".
    data_.Write("Dictionary/Cze/k.dat", {"káva", "coffee", "", "", "klíč", "key", "", "", "kup", "buy", "", "",
                                         "koupit", "buy", "", "", "koupit", "purchase", "", "", "kupa", "heap", "", ""});
    data_.Write("Dictionary/Cze/d.dat", {"dům", "house", "", "", "dumat", "ponder", "", ""});
    data_.Write("Dictionary/Cze/j.dat", {"jít", "go", "", ""});
    data_.Write("Dictionary/Cze/š.dat", {"šel", "gone", "", ""});
    data_.Write("Dictionary/Cze/s.dat", {"sela", "field", "", ""});
    data_.WriteBytes("Dictionary/irreg.dat", "");
    data_.WriteBytes("Dictionary/irregverbs.dat", "");
  }

  std::vector<std::string> Lemmas(const std::string& typed) const {
    std::vector<std::string> utf8;
    for (const auto& lemma : CzechDictionaryForms(data_.root(), text::FromUtf8(typed))) utf8.push_back(text::ToUtf8(lemma));
    return utf8;
  }

  std::vector<std::string> English(const std::string& typed) const {
    DictionaryLookup lookup(data_.root());
    const int found = lookup.LookUpCzech(text::FromUtf8(typed));
    std::vector<std::string> answers;
    // History entries are read from index 1 up to the lesser of the count found and one page, and
    // index 0 is never read; a count of 3 reads entries 1, 2 and 3.
    for (int i = 1; i <= std::min(found, LookupHistory::kPositionsPerPage); ++i) {
      const DictionaryEntry& e = lookup.history().entries[static_cast<size_t>(i)];
      answers.push_back(text::ToUtf8(e.headword) + "=" + text::ToUtf8(e.translation));
    }
    return answers;
  }

  DataFolder data_;
};

TEST_F(CzechFormsTest, TypedFormsFindTheirDictionaryForms) {
  using V = std::vector<std::string>;
  const struct {
    const char* typed;
    V lemmas;
  } cases[] = {
      {"kávu", {"káva"}},
      {"KÁVU", {"káva"}},
      {"kavu", {"káva"}},            // without accents
      {"klicem", {"klíč"}},
      {"dům", {"dům"}},              // accents typed pick their own spelling
      {"dum", {"dům", "dumat"}},     // without them, every spelling, in the data's order
      {"dúm", {"dům", "dumat"}},     // wrong accents count as none
      {"šel", {"jít", "šel"}},
      {"sel", {"jít", "šel", "sela"}},
      {"xyz", {}},
      {"", {}},
  };
  // The typed word is streamed into the failure message so a failing case can be told apart from
  // the others.
  for (const auto& c : cases) EXPECT_EQ(Lemmas(c.typed), c.lemmas) << c.typed;
}

TEST_F(CzechFormsTest, LookupShowsTheDictionaryFormsAnswersOncePerEnglishWord) {
  using V = std::vector<std::string>;
  EXPECT_EQ(English("kávu"), (V{"káva=coffee"}));
  EXPECT_EQ(English("kup"), (V{"koupit=buy", "koupit=purchase", "kupa=heap"}));
  EXPECT_EQ(English("šel"), (V{"jít=go", "šel=gone"}));
  EXPECT_EQ(English("dum"), (V{"dům=house", "dumat=ponder"}));
  EXPECT_EQ(English("nic"), V{});
}

TEST_F(CzechFormsTest, HintsGiveTheEnglishOfInflectedWords) {
  const auto hint = [&](const std::string& utf8) {
    std::vector<std::string> words;
    for (size_t start = 0; start < utf8.size();) {
      // std::min turns npos into the string's size, so the last word runs to the end; setting
      // start one past the size then ends the loop. For "kup kávu" the space is at byte 3, giving
      // "kup" and then "kávu".
      const size_t space = std::min(utf8.find(' ', start), utf8.size());
      words.push_back(text::FromUtf8(utf8.substr(start, space - start)));
      start = space + 1;
    }
    // The known-word predicate always returns false, so no word is skipped as one the game already
    // knows.
    return text::ToUtf8(CzechHint(data_.root(), words, [](std::string_view) { return false; }));
  };
  EXPECT_EQ(hint("kup kávu"), "(In English: kup = buy, kávu = coffee)");
  // "vezmi" has no record in this fixture, so only klicem gets an English word.
  EXPECT_EQ(hint("vezmi klicem"), "(In English: klicem = key)");
}

TEST_F(CzechFormsTest, SearchNamesTheFormsFileAndTheLetterFilesOfItsDictionaryForms) {
  // The forms file is named by the unaccented first letter, so "šel" maps to s.dat.
  EXPECT_EQ(CzechFormsFile(text::FromUtf8("šel")), "Dictionary/CzeForms/s.dat");
  // The expected order is the typed word's own letter file, then its forms file, then the letter
  // files of its lemmas not yet listed: j.dat for jít, since šel's š.dat is already there.
  EXPECT_EQ(SearchDataFiles(data_.root(), true, text::FromUtf8("šel")),
            (std::vector<std::string>{"Dictionary/Cze/š.dat", "Dictionary/CzeForms/s.dat", "Dictionary/Cze/j.dat"}));
  std::filesystem::remove_all(data_.root() / "Dictionary/CzeForms");
  // Without the forms folder the forms file is still named, but no lemma letter file is added, and
  // lookup finds only the headword itself.
  EXPECT_EQ(SearchDataFiles(data_.root(), true, text::FromUtf8("šel")),
            (std::vector<std::string>{"Dictionary/Cze/š.dat", "Dictionary/CzeForms/s.dat"}));
  EXPECT_EQ(English("šel"), (std::vector<std::string>{"šel=gone"}));
}

}  // namespace
}  // namespace orlimond::dictionary
