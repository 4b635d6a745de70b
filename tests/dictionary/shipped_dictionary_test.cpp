// Checks of the dictionary data that the set-up builds into build/game: what a learner sees
// first for common words and their forms, that every word of the story finds Czech, and that the
// story's glossary names the sense of every word of it with several.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/phrase_lookup.h"
#include "dictionary/story_glossary.h"
#include "dictionary/story_lookup.h"
#include "story_words.h"
#include "text/code_page.h"
#include "text/letter_case.h"

namespace orlimond::dictionary {
namespace {

const std::filesystem::path kGameRoot = ORLIMOND_BUILT_GAME;
const std::filesystem::path kStoryData = ORLIMOND_STORY_DATA;

class ShippedDictionary : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kGameRoot / "Dictionary" / "Eng")) {
      GTEST_SKIP() << "no dictionary data in " << kGameRoot << " (scripts/setup.sh builds it)";
    }
  }

  // The first Czech translation of the first entry a lookup shows, and that entry's headword:
  // for the record of an inflected form ("a form of make"), the base it leads to.
  struct FirstAnswer {
    std::string headword;
    std::string czech;
  };
  FirstAnswer LookUp(const std::string& typed) {
    DictionaryLookup lookup(kGameRoot);
    lookup.LookUpEnglish(NormaliseEnglishText(typed));
    const DictionaryEntry& first = lookup.history().entries[1];
    const std::string translation = text::ToUtf8(first.translation);
    const size_t form = first.grammarNote.find(". form of ");
    const std::string headword = form == std::string::npos ? first.headword : first.grammarNote.substr(form + 10);
    return {text::ToUtf8(headword), translation.substr(0, translation.find(','))};
  }
};

// Common words and forms with the headword and the first translation a teacher expects.
TEST_F(ShippedDictionary, CommonWordsAndFormsShowTheTeachersFirstTranslation) {
  struct Case {
    const char* typed;
    const char* headword;
    const char* czech;
  };
  const Case cases[] = {
      {"make", "make", "dělat"},           {"makes", "make", "dělat"},           {"made", "made", "udělal"},
      {"run", "run", "běžet"},             {"running", "run", "běžet"},      {"ran", "run", "běžet"},
      {"easy", "easy", "snadný"},          {"easier", "easy", "snadný"},         {"heavy", "heavy", "těžký"},
      {"ever", "ever", "někdy"},           {"never", "never", "nikdy"},          {"foot", "foot", "chodidlo"},
      {"feet", "foot", "chodidlo"},        {"pool", "pool", "bazén"},            {"torch", "torch", "baterka"},
      {"missile", "missile", "raketa"},    {"base", "base", "základna"},         {"lift", "lift", "výtah"},
      {"note", "note", "poznámka"},        {"notes", "note", "poznámka"},       {"coat", "coat", "kabát"},
      {"old", "old", "starý"},             {"older", "older", "starší"},            {"blue", "blue", "modrý"},
      {"I", "I", "já"},                    {"don't", "don't", "nedělej"},        {"can't", "can't", "nemůže"},
      {"isn't", "isn't", "není"},          {"I'm", "I'm", "já jsem"},            {"won't", "won't", "nebude"},
      {"it's", "it's", "to je"},           {"lines", "line", "čára"},            {"lies", "lie", "ležet"},
      {"games", "game", "hra"},            {"sees", "see", "vidět"},            {"need", "need", "potřebovat"},
      {"bring", "bring", "přinést"},       {"brought", "bring", "přinést"},      {"went", "go", "jít"},
      {"gone", "gone", "pryč"},            {"children", "child", "dítě"},        {"better", "better", "lepší"},
      {"biggest", "big", "velký"},         {"stopped", "stop", "zastavit"},   {"called", "call", "zavolat"},
      {"hopes", "hope", "doufat"},        {"found", "find", "najít"},          {"thought", "think", "myslet"},
      {"house", "house", "dům"},           {"houses", "house", "dům"},           {"boxes", "box", "krabice"},
      {"key", "key", "klíč"},              {"keys", "key", "klíč"},              {"door", "door", "dveře"},
      {"open", "open", "otevřít"},         {"opened", "open", "otevřít"},        {"closing", "close", "zavřít"},
      {"take", "take", "vzít"},            {"took", "take", "vzít"},             {"taken", "take", "vzít"},
      {"give", "give", "dát"},             {"gave", "give", "dát"},              {"buy", "buy", "koupit"},
      {"bought", "buy", "koupit"},         {"water", "water", "voda"},           {"dog", "dog", "pes"},
      {"dogs", "dog", "pes"},              {"happy", "happy", "šťastný"},        {"happier", "happy", "šťastný"},
      {"happily", "happily", "šťastně"},     {"quickly", "quickly", "rychle"},     {"quick", "quick", "rychlý"},
      {"lighthouse", "lighthouse", "maják"}, {"jetty", "jetty", "molo"},         {"gull", "gull", "racek"},
      {"seagulls", "seagull", "racek"},    {"harbour", "harbour", "přístav"},    {"glasses", "glasses", "brýle"},
      {"wet", "wet", "mokrý"},             {"wetter", "wet", "mokrý"},           {"dark", "dark", "tmavý"},
      {"darker", "dark", "tmavý"},         {"small", "small", "malý"},           {"smaller", "smaller", "menší"},
      {"good", "good", "dobrý"},           {"best", "best", "nejlepší"},         {"worse", "worse", "horší"},
      {"Agnes", "Agnes", "Agnes"},         {"Molly", "Molly", "Molly"},          {"London", "London", "Londýn"},
      {"Britain", "Britain", "Británie"},  {"Sam", "Sam", "Sam"},                {"Pete's", "Pete", "Pete"},
      {"walked", "walk", "jít pěšky"},     {"walking", "walk", "jít pěšky"},     {"says", "say", "říci"},
      {"said", "say", "říci"},             {"read", "read", "číst"},             {"reading", "reading", "čtení"},
      {"sleeping", "sleeping", "spící"},   {"asleep", "asleep", "spící"},        {"the", "the", "určitý člen"},
  };
  for (const Case& c : cases) {
    const FirstAnswer answer = LookUp(c.typed);
    EXPECT_TRUE(text::EqualsIgnoringCase(text::FromUtf8(answer.headword), text::FromUtf8(c.headword)))
        << c.typed << " shows " << answer.headword << " first";
    EXPECT_EQ(answer.czech, c.czech) << c.typed;
  }
}

// Words beyond the common ones, irregular forms, phrases, and forms whose stems are other words.
TEST_F(ShippedDictionary, WiderWordsFormsAndPhrasesFindTheirHeadword) {
  const struct {
    const char* typed;
    const char* headword;
  } cases[] = {
      {"castle", "castle"},   {"tomato", "tomato"},       {"cinema", "cinema"},     {"helmet", "helmet"},
      {"goose", "goose"},     {"surgery", "surgery"},     {"prejudice", "prejudice"}, {"crow", "crow"},
      {"geese", "goose"},     {"wept", "weep"},           {"fled", "flee"},         {"oxen", "oxen"},  // "voli", its own plural record
      {"give up", "give up"}, {"pick up", "pick up"},     {"look after", "look after"},
      {"of course", "of course"}, {"in front of", "in front of"}, {"by the way", "by the way"},
      {"run out of", "run out of"}, {"idly", "idly"},     {"gently", "gently"},
  };
  for (const auto& c : cases) {
    const FirstAnswer answer = LookUp(c.typed);
    EXPECT_EQ(answer.headword, c.headword) << c.typed;
    EXPECT_FALSE(answer.czech.empty()) << c.typed;
  }
  // No record of an unrelated word after the word's own ("such a" is no form of "such as").
  for (const char* typed : {"idly", "gently", "such as"}) {
    DictionaryLookup lookup(kGameRoot);
    const int found = lookup.LookUpEnglish(typed);
    for (int i = 1; i <= found; ++i) EXPECT_EQ(lookup.history().entries[static_cast<size_t>(i)].headword, typed);
  }
  // No part of speech the word does not have, made of another one's translations.
  for (const char* typed : {"jetty", "pier", "absence"}) {
    DictionaryLookup lookup(kGameRoot);
    EXPECT_EQ(lookup.LookUpEnglish(typed), 1) << typed;
  }
}

// Phrasal verbs and fixed phrases in the sense a teacher gives first, where the English-Czech
// data gives a rarer one or none; found through any of their words where they stand together.
TEST_F(ShippedDictionary, PhrasesShowTheTeachersSenseFirst) {
  const struct {
    const char* typed;
    const char* czech;
  } cases[] = {
      {"set off", "vydat se"}, {"carry on", "pokračovat"}, {"keep on", "pokračovat"}, {"call back", "zavolat zpět"},
      {"pass out", "omdlít"},  {"come on", "no tak"},      {"in general", "obecně"},  {"at last", "konečně"},
      {"give up", "vzdát se"}, {"look after", "starat se o"}, {"in front of", "před"},
  };
  for (const auto& c : cases) {
    const FirstAnswer answer = LookUp(c.typed);
    EXPECT_EQ(answer.headword, c.typed);
    EXPECT_EQ(answer.czech, c.czech) << c.typed;
  }
  const struct {
    std::vector<std::string> words;
    size_t index;
    const char* phrase;
  } inText[] = {
      {{"she", "gave", "up"}, 2, "give up"},
      {{"we", "ran", "out", "of", "coffee"}, 1, "run out of"},
      {{"a", "lamp", "in", "front", "of", "the", "door"}, 3, "in front of"},
      {{"at", "last", "the", "door", "opened"}, 1, "at last"},
  };
  for (const auto& c : inText) EXPECT_EQ(PhraseAt(kGameRoot, c.words, c.index), c.phrase) << c.phrase;
}

// The verb's record names its phrasal verbs: the verb with particles or prepositions only.
TEST_F(ShippedDictionary, AVerbListsItsPhrasalVerbs) {
  DictionaryLookup lookup(kGameRoot);
  ASSERT_GT(lookup.LookUpEnglish("give"), 0);
  const DictionaryEntry& give = lookup.history().entries[1];
  ASSERT_EQ(give.grammarNote.substr(0, 2), "v.");
  const std::string definition = text::ToUtf8(give.definition);
  const size_t list = definition.find("phrasal verbs: ");
  ASSERT_NE(list, std::string::npos) << definition;
  const std::string phrasal = definition.substr(list) + ",";
  for (const char* listed : {"give up,", "give back,", "give in,", "give away,"}) {
    EXPECT_NE(phrasal.find(listed), std::string::npos) << listed << " in " << phrasal;
  }
  for (const char* unlisted : {"give birth", "give it to him"}) {
    EXPECT_EQ(phrasal.find(unlisted), std::string::npos) << unlisted << " in " << phrasal;
  }
}

// Czech typed in its forms and without accents, with the English a teacher gives first.
TEST_F(ShippedDictionary, CzechFormsFindTheCommonestEnglish) {
  const struct {
    const char* typed;
    const char* english;
  } cases[] = {
      {"kávu", "coffee"}, {"klobásu", "sausage"}, {"psovi", "dog"},  {"klíčem", "key"},     {"lampu", "lamp"},
      {"knihy", "book"},  {"děti", "child"},       {"mám", "have"},   {"krásná", "beautiful"}, {"šel", "go"},
      {"dum", "house"},   {"dvere", "door"},       {"klic", "key"},   {"heslo", "password"}, {"velký", "big"},
      {"přístav", "harbour"}, {"pomoc", "help"}, {"kafe", "coffee"},
  };
  for (const auto& c : cases) {
    DictionaryLookup lookup(kGameRoot);
    EXPECT_GT(lookup.LookUpCzech(text::FromUtf8(c.typed)), 0) << c.typed;
    EXPECT_EQ(text::ToUtf8(lookup.history().entries[1].translation), c.english) << c.typed;
  }
}

// Words the English-Czech data lacks or gives an adjective's Czech, made of their adjective
// ("absurdness", "morally") or noted with a field ("věž (v šachu)" of "castle"), and Czech typed as a negative verb, a noun of quality, a
// dictionary word spelled like a form of another ("vzdelani": vzdělání, not vzdělat), or a word
// of several English headwords, the commonest first.
TEST_F(ShippedDictionary, DerivedWordsAndTheCommonerSenseComeFirst) {
  const struct {
    const char* typed;
    const char* czech;
  } english[] = {{"castle", "hrad"}, {"absurdness", "absurdnost"}, {"accommodatingly", "ochotně"}, {"morally", "morálně"}};
  for (const auto& c : english) {
    const FirstAnswer answer = LookUp(c.typed);
    EXPECT_EQ(answer.headword, c.typed);
    EXPECT_EQ(answer.czech, c.czech) << c.typed;
  }
  const struct {
    const char* typed;
    const char* english;
  } czech[] = {{"nesouhlasil", "disagree"}, {"neschopnosti", "inability"}, {"vzdelani", "education"},
               {"zakaznik", "customer"},    {"drak", "dragon"}};
  for (const auto& c : czech) {
    DictionaryLookup lookup(kGameRoot);
    ASSERT_GT(lookup.LookUpCzech(text::FromUtf8(c.typed)), 0) << c.typed;
    EXPECT_EQ(text::ToUtf8(lookup.history().entries[1].translation), c.english) << c.typed;
  }
}

// The British transcription gives BATH words the long vowel of "father", TRAP words the short one.
TEST_F(ShippedDictionary, BritishTranscriptionHasTheLongVowelOfBathWords) {
  const struct {
    const char* word;
    bool longVowel;
  } cases[] = {{"path", true},  {"ask", true},    {"after", true}, {"class", true}, {"dance", true},
               {"plant", true}, {"answer", true}, {"glasses", true}, {"cat", false}, {"hand", false}};
  for (const auto& c : cases) {
    DictionaryLookup lookup(kGameRoot);
    ASSERT_GT(lookup.LookUpEnglish(c.word), 0) << c.word;
    const std::string& field = lookup.history().entries[1].soundField;
    const std::string transcription = field.substr(field.find('|') + 1);
    EXPECT_EQ(transcription.find("a:") != std::string::npos, c.longVowel) << c.word << " " << transcription;
  }
}

// Every record carries Czech, so no entry without it can stand before one with it.
TEST_F(ShippedDictionary, EveryEnglishRecordHasCzech) {
  std::vector<std::string> without;
  for (const auto& file : std::filesystem::directory_iterator(kGameRoot / "Dictionary" / "Eng")) {
    std::ifstream in(file.path(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    for (size_t record = 0; record + 6 < lines.size(); record += 7) {
      if (lines[record + 2].empty()) without.push_back(lines[record]);
    }
  }
  EXPECT_TRUE(without.empty()) << without.size() << " records without Czech, the first: " << without.front();
}

TEST_F(ShippedDictionary, EveryWordOfTheStoryFindsCzechFirst) {
  const std::vector<std::string> words = builder::LoadStoryWords(kStoryData);
  ASSERT_GT(words.size(), 500u) << "the story's texts were not found in " << kStoryData;
  std::string missing;
  for (const std::string& word : words) {
    DictionaryLookup lookup(kGameRoot);
    const int matches = lookup.LookUpEnglish(NormaliseEnglishText(word));
    if (matches == 0 || lookup.history().entries[1].translation.empty()) missing += " " + word;
  }
  EXPECT_TRUE(missing.empty()) << "words of the story without Czech on their first entry:" << missing;
}

// The words of the texts of rooms, items and replies, as the world files hold them.
std::vector<std::string> WorldTextWords() {
  std::set<std::string> words;
  for (const char* file : {"rooms.dat", "items.dat", "commands.dat", "beforecom.dat"}) {
    std::ifstream in(kStoryData / file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      for (const std::string& word : builder::WordsOfGameLine(line)) words.insert(text::ToLower(word));
    }
  }
  return {words.begin(), words.end()};
}

// Separate senses of a record's definition; "phrasal verbs: …" and quoted usage notes are none.
int GlossesOf(const DictionaryEntry& entry) {
  int glosses = 0;
  size_t start = 0;
  while (start <= entry.definition.size()) {
    size_t end = entry.definition.find(';', start);
    if (end == std::string::npos) end = entry.definition.size();
    std::string_view gloss = std::string_view(entry.definition).substr(start, end - start);
    while (!gloss.empty() && gloss.front() == ' ') gloss.remove_prefix(1);
    if (!gloss.empty() && gloss.front() != '"' && gloss.rfind("phrasal verbs", 0) != 0) ++glosses;
    start = end + 1;
  }
  return glosses;
}

TEST_F(ShippedDictionary, TheGlossaryNamesTheStorysSenseOfEveryWordWithSeveral) {
  const StoryGlossary glossary = LoadStoryGlossary(kGameRoot);
  EXPECT_TRUE(glossary.problems.empty()) << "the glossary's " << glossary.problems.front();
  const std::vector<std::string> words = WorldTextWords();
  ASSERT_GT(words.size(), 500u) << "the world's texts were not found in " << kStoryData;
  std::string lacking;
  int several = 0;
  for (const std::string& word : words) {
    DictionaryLookup lookup(kGameRoot);
    const int found = lookup.LookUpEnglish(NormaliseEnglishText(text::FromUtf8(word)));
    if (found < 2 && (found == 0 || GlossesOf(lookup.history().entries[1]) < 2)) continue;
    ++several;
    if (!StorySenseOf(glossary, lookup.history(), text::FromUtf8(word), "")) lacking += " " + word;
  }
  EXPECT_GT(several, 0);
  EXPECT_TRUE(lacking.empty()) << "words of the story with several senses that the glossary lacks:" << lacking;
}

// A glossary line whose record the dictionary does not have would change nothing.
TEST_F(ShippedDictionary, EveryGlossaryLineNamesARecordOfItsWord) {
  const StoryGlossary glossary = LoadStoryGlossary(kGameRoot);
  ASSERT_FALSE(glossary.senses.empty()) << "no glossary in " << kGameRoot;
  std::string missing;
  for (const StorySense& sense : glossary.senses) {
    DictionaryLookup lookup(kGameRoot);
    lookup.LookUpEnglish(sense.word);
    if (StorySenseSlot(lookup.history(), sense) == 0) {
      missing += " \"" + text::ToUtf8(sense.word) + " | " + text::ToUtf8(sense.headword) + " " + sense.part + "\"";
    }
  }
  EXPECT_TRUE(missing.empty()) << "glossary lines without their record:" << missing;
}

}  // namespace
}  // namespace orlimond::dictionary
