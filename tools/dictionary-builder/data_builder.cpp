#include "data_builder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>
#include <set>
#include <sstream>
#include <stdexcept>

#include "czech_morphology.h"
#include "czech_spelling.h"
#include "gap_translations.h"
#include "dictionary/czech_forms.h"
#include "dictionary/lookup.h"
#include "images.h"
#include "ipa_notation.h"
#include "learner_core.h"
#include "sources.h"
#include "speech.h"
#include "story_words.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/text_file.h"

namespace orlimond::builder {
namespace {

// The data can be made again, so thousands of files are not each waited for on the disk.
constexpr text::Durability kBulk = text::Durability::Unsynced;

const std::filesystem::path kScowl = "/usr/share/dict/scowl";
const std::filesystem::path kWordNet = "/usr/share/wordnet";
const std::filesystem::path kFreeDictIndex = "/usr/share/dictd/freedict-eng-ces.index";
const std::filesystem::path kFreeDictText = "/usr/share/dictd/freedict-eng-ces.dict.dz";
const std::filesystem::path kCldrNames = "/usr/share/unicode/cldr/common/annotations/en.xml";
const std::filesystem::path kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
const std::filesystem::path kCzechAffixes = "/usr/share/hunspell/cs_CZ.aff";
const std::filesystem::path kCzechWords = "/usr/share/hunspell/cs_CZ.dic";
// The packages whose newest changelog entry dates the data pack.
const char* const kSourcePackages[] = {"scowl", "dict-freedict-eng-ces", "wordnet-base", "espeak-ng-data",
                                       "fonts-noto-color-emoji", "unicode-cldr-core", "hunspell-cs"};

constexpr size_t kTranslationsPerRecord = 4;
// How many of a headword's commonest senses may confirm a translation through their synonyms.
constexpr int kEvidenceSenses = 1;
constexpr int kPhraseEvidenceSenses = 3;
// The rarest SCOWL size level of a synonym that confirms a translation.
constexpr int kEvidenceLevel = 50;
constexpr int kUnconfirmed = 99;

// Candidate headwords outside SCOWL's lists rank after its largest size level, phrases last.
constexpr int kOutsideScowl = 90;
constexpr int kPhraseLevel = 95;
// Every word of a phrase headword is at most this rare.
constexpr int kPhraseWordLevel = 35;

// The adverbs and prepositions of phrasal verbs.
const std::set<std::string> kParticles = {"up", "down", "out", "off", "in", "on", "away", "back", "over", "about",
                                          "around", "round", "through", "along", "across", "forward", "apart", "aside"};

// Words that hold a fixed phrase together besides prepositions and articles ("as soon as", "so far").
const std::set<std::string> kPhraseGlue = {"as", "so", "such", "not", "no", "all", "too"};

// Function words, which WordNet does not hold, with their grammar notes.
const std::map<std::string, std::string> kFunctionWords = {
    {"a", "det"},      {"an", "det"},      {"the", "det"},     {"of", "prep"},    {"in", "prep"},
    {"on", "prep"},    {"at", "prep"},     {"to", "prep"},     {"for", "prep"},   {"with", "prep"},
    {"from", "prep"},  {"by", "prep"},     {"about", "prep"},  {"into", "prep"},  {"over", "prep"},
    {"under", "prep"}, {"through", "prep"}, {"after", "prep"}, {"before", "prep"}, {"between", "prep"},
    {"behind", "prep"}, {"without", "prep"}, {"I", "pron"},    {"you", "pron"},   {"he", "pron"},
    {"she", "pron"},   {"it", "pron"},     {"we", "pron"},     {"they", "pron"},  {"me", "pron"},
    {"him", "pron"},   {"her", "pron"},    {"us", "pron"},     {"them", "pron"},  {"this", "pron"},
    {"that", "pron"},  {"these", "pron"},  {"those", "pron"},  {"who", "pron"},   {"what", "pron"},
    {"which", "pron"}, {"my", "pron"},     {"your", "pron"},   {"his", "pron"},   {"its", "pron"},
    {"our", "pron"},   {"their", "pron"},  {"and", "conj"},    {"or", "conj"},    {"but", "conj"},
    {"if", "conj"},    {"because", "conj"}, {"when", "conj"},  {"than", "conj"},  {"while", "conj"},
};

const std::map<std::string, std::string> kFreeDictTags = {
    {"n", "n"}, {"v", "v"}, {"adj", "adj"}, {"adv", "adv"}, {"prep", "prep"}, {"pron", "pron"},
    {"conj", "conj"}, {"num", "num"}, {"interj", "interj"}, {"art", "det"}, {"det", "det"},
};

void Progress(const std::string& message) {
  std::printf("%s\n", message.c_str());
  std::fflush(stdout);
}

bool EndsWith(const std::string& s, const std::string& ending) {
  return s.size() >= ending.size() && s.compare(s.size() - ending.size(), ending.size(), ending) == 0;
}

// Guesses the part of speech of an untagged Czech translation from its ending.
std::string GuessCzechClass(const std::string& czech, const std::set<std::string>& classes) {
  std::string word = czech;
  for (const char* reflexive : {" se", " si"}) {
    if (EndsWith(word, reflexive)) word.resize(word.size() - 3);
  }
  const bool infinitive = !EndsWith(word, "ost") &&
                          (EndsWith(word, "t") || EndsWith(word, "ti") || EndsWith(word, "ci")) &&
                          word.find(' ') == std::string::npos;
  if (infinitive && classes.count("v")) return "v";
  if ((EndsWith(word, "ý") || EndsWith(word, "í")) && classes.count("adj")) return "adj";
  if (classes.count("n")) return "n";
  return classes.empty() ? "" : *classes.begin();
}

// The first code point of a UTF-8 text.
char32_t FirstCodePoint(const std::string& utf8) {
  if (utf8.empty()) return 0;
  const auto b = [&](size_t i) { return i < utf8.size() ? static_cast<char32_t>(static_cast<unsigned char>(utf8[i]) & 0x3F) : 0; };
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (lead < 0x80) return lead;
  if (lead < 0xE0) return (static_cast<char32_t>(lead & 0x1F) << 6) | b(1);
  if (lead < 0xF0) return (static_cast<char32_t>(lead & 0x0F) << 12) | (b(1) << 6) | b(2);
  return (static_cast<char32_t>(lead & 0x07) << 18) | (b(1) << 12) | (b(2) << 6) | b(3);
}

// An emoji that pictures a thing: the pictographic planes, and the older symbols that are
// pictures of things (an anchor, an umbrella), but no mathematical, typographic or abstract sign,
// no card suit or star sign.
bool PicturesAThing(const std::string& emoji) {
  static const std::set<char32_t> kOlderPictures = {
      0x231A, 0x231B, 0x2328, 0x23F0, 0x23F3, 0x2600, 0x2601, 0x2602, 0x2603, 0x2604, 0x260E, 0x2614, 0x2615,
      0x2618, 0x26A1, 0x26BD, 0x26BE, 0x26C4, 0x26C5, 0x26CF, 0x26D1, 0x26D3, 0x26EA, 0x26F2, 0x26F5, 0x26FA,
      0x26FD, 0x2693, 0x2692, 0x2694, 0x2696, 0x2697, 0x2699, 0x26B0, 0x26B1, 0x2708, 0x2709, 0x270F, 0x2702,
      0x2744, 0x2B50};
  const char32_t first = FirstCodePoint(emoji);
  return (first >= 0x1F300 && first <= 0x1FAFF) || kOlderPictures.count(first) > 0;
}

bool Representable(const std::string& utf8) { return text::ToUtf8(text::FromUtf8(utf8)) == utf8; }

struct Record {
  std::string headword;
  std::string classKey;
  std::string grammarNote;
  std::vector<std::string> translations;
  std::string definition;
  std::string pictureFile;
  std::string soundBase;
  std::string speakCodes;          // British phoneme codes when the record is spoken otherwise than the headword
  std::string speakCodesAmerican;  // the same for the American recording
  bool form = false;               // an inflected form pointing to its base, kept out of the Czech list
  bool core = false;               // from the learner's core
  bool recorded = false;           // spoken into the sound bank (the core's and the story's words)
  std::string transcription;
};

class Builder {
 public:
  explicit Builder(const BuildOptions& options) : options_(options) {}

  void Run() {
    // espeak-ng is set up once per process: it cannot be started again after it was ended.
    Speech speech;
    speech_ = &speech;
    LoadSources();
    ChooseHeadwords();
    ChooseForms();
    MakeRecords();
    const auto root = options_.target / "Dictionary";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Eng");
    std::filesystem::create_directories(root / "Cze");
    std::filesystem::create_directories(root / "CzeForms");
    std::filesystem::create_directories(root / "SndBank");
    std::filesystem::create_directories(root / "PicBank");
    WriteEnglish(root / "Eng");
    WriteCzech(root / "Cze");
    WriteCzechForms(root / "CzeForms");
    WriteIrregularForms(root);
    WriteUnrelatedStems(root);
    WritePictures(root / "PicBank");
    if (options_.sounds) WriteSounds(root / "SndBank");
    WriteLexora();
  }

 private:
  void LoadSources() {
    const int largestLevel = options_.headwordCount <= 5000 ? 35 : 70;
    Progress("reading SCOWL word lists (size levels up to " + std::to_string(largestLevel) + ")");
    scowl_ = LoadScowl(kScowl, largestLevel);
    Progress("reading WordNet data files");
    wordNet_ = WordNet::Load(kWordNet);
    Progress("reading FreeDict English-Czech");
    freeDict_ = LoadFreeDict(kFreeDictIndex, kFreeDictText);
    Progress("reading CLDR emoji names");
    emojiNames_ = LoadEmojiNames(kCldrNames);
    irregularVerbs_ = LoadIrregularList(options_.listsFolder / "irregular-verbs.txt");
    irregularForms_ = LoadIrregularList(options_.listsFolder / "irregular-forms.txt");
    overrides_ = LoadOverrides(options_.listsFolder / "translation-overrides.txt");
    czechForms_ = LoadOverrides(options_.listsFolder / "czech-forms.txt");
    czechIrregular_ = LoadOverrides(options_.listsFolder / "czech-irregular-forms.txt");
    czechFirst_ = LoadOverrides(options_.listsFolder / "czech-english-first.txt");
    americanOnly_ = LoadScowlVariety(kScowl, "american", 70);
    std::istringstream otherSenses(ReadWholeFile(options_.listsFolder / "emoji-other-senses.txt"));
    for (std::string line; std::getline(otherSenses, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] != '#') emojiOtherSense_.insert(line);
    }
    for (const auto* list : {&irregularVerbs_, &irregularForms_}) {
      for (const auto& group : *list) {
        for (const auto& form : group.forms) irregularBase_.emplace(form, group.base);
      }
    }
    core_ = LoadLearnerCore({options_.listsFolder / "learner-core.txt", options_.listsFolder / "phrases.txt"});
    const auto phrases = std::count_if(core_.byHeadword.begin(), core_.byHeadword.end(),
                                       [](const auto& entry) { return entry.first.find(' ') != std::string::npos; });
    Progress("learner's core: " + std::to_string(core_.entries.size()) + " entries for " +
             std::to_string(core_.byHeadword.size()) + " headwords, " + std::to_string(phrases) + " of them phrases");
    ReportMissingSenses();
    if (std::filesystem::is_directory(options_.gameData)) {
      storyWords_ = LoadStoryWords(options_.gameData);
      Progress("game texts: " + std::to_string(storyWords_.size()) + " distinct words in " + options_.gameData.string());
    } else {
      Progress("game texts: none found in " + options_.gameData.string());
    }
    CheckSpelling();
    morphology_ = std::make_unique<CzechMorphology>(kCzechAffixes, kCzechWords);
    const GapSources gapSources{scowl_, wordNet_, core_, *spelling_, *morphology_, irregularBase_};
    const auto adverbs = MendAdverbTranslations(gapSources, freeDict_);
    Progress("adjectives given for adverbs in -ly, made adverbs: " + std::to_string(adverbs.size()) + Sample(adverbs, 16));
    const auto derived = AddDerivedTranslations(gapSources, freeDict_);
    Progress("adverbs in -ly and nouns in -ness translated through their adjective: " + std::to_string(derived.size()) +
             Sample(derived));
    const auto throughSynonyms = AddSynonymTranslations(gapSources, kEvidenceLevel, kTranslationsPerRecord, freeDict_);
    Progress("words translated through a synonym of one sense: " + std::to_string(throughSynonyms.size()) +
             Sample(throughSynonyms));
  }

  // Core lines whose WordNet sense number names no sense of the word's part of speech: they are
  // shown without a definition, to be mended in their table.
  void ReportMissingSenses() const {
    std::vector<std::string> missing;
    for (const CoreEntry& entry : core_.entries) {
      const auto wordClass = std::find_if(kWordNetClasses.begin(), kWordNetClasses.end(),
                                          [&](WordClass c) { return entry.classKey == ClassKey(c); });
      if (entry.sense == 0 || wordClass == kWordNetClasses.end()) continue;
      const WordNet::Lemma* lemma = wordNet_.Find(LowerAscii(entry.headword));
      if (!lemma || wordNet_.Gloss(*lemma, *wordClass, entry.sense).empty()) {
        missing.push_back(entry.file + ":" + std::to_string(entry.line) + " " + entry.headword);
      }
    }
    Progress("core lines whose WordNet sense is not there: " + std::to_string(missing.size()) + Sample(missing, 20));
  }

  // Drops every translation with a word that the Czech spelling dictionary rejects, and reports
  // what went: the core's by line (to be mended there), FreeDict's as a count and a sample.
  void CheckSpelling() {
    Progress("checking the Czech spelling of the translations");
    spelling_ = std::make_unique<CzechSpelling>(kCzechAffixes, kCzechWords);
    const CzechSpelling& spelling = *spelling_;
    std::vector<std::string> droppedCore, droppedFreeDict;
    for (CoreEntry& entry : core_.entries) {
      std::erase_if(entry.translations, [&](const std::string& czech) {
        const std::string rejected = spelling.FirstRejected(czech, entry.headword);
        if (!rejected.empty()) {
          droppedCore.push_back(entry.file + " line " + std::to_string(entry.line) + " " + czech + " (" + rejected + ")");
        }
        return !rejected.empty() || !Representable(czech);
      });
    }
    size_t freeDictCount = 0;
    std::map<std::string, bool> verdicts;
    for (auto& [headword, translations] : freeDict_) {
      std::erase_if(translations, [&](const Translation& t) {
        auto verdict = verdicts.find(t.czech);
        if (verdict == verdicts.end()) verdict = verdicts.emplace(t.czech, spelling.FirstRejected(t.czech).empty()).first;
        if (verdict->second) return false;
        ++freeDictCount;
        return true;
      });
    }
    for (const auto& [czech, good] : verdicts) {
      if (!good && droppedFreeDict.size() < 12) droppedFreeDict.push_back(czech);
    }
    DropInflectedTranslations(spelling);
    std::erase_if(freeDict_, [](const auto& entry) { return entry.second.empty(); });
    Progress("spell check: dropped " + std::to_string(droppedCore.size()) + " translations of the core" +
             (droppedCore.empty() ? "" : ":"));
    for (const auto& dropped : droppedCore) Progress("  " + dropped);
    Progress("spell check: dropped " + std::to_string(freeDictCount) + " FreeDict translations" + Sample(droppedFreeDict));
  }

  // Words the Czech dictionary derives from another but that are dictionary forms themselves:
  // adjectives ("-ý", "-í"), nouns of quality and of action ("-ost", "-ní", "-tí") and adverbs
  // made of adjectives ("rychle" of "rychlý").
  static bool DictionaryFormOfItsOwn(const std::string& word, const std::string& stem) {
    for (const char* ending : {"ý", "í", "ost"}) {
      if (EndsWith(word, ending)) return true;
    }
    const bool ofAdjective = EndsWith(stem, "ý") || EndsWith(stem, "í");
    return ofAdjective && (EndsWith(word, "e") || EndsWith(word, "ě") || EndsWith(word, "y"));
  }

  // A one-word translation that is only an inflected form of another Czech word ("kladl" of
  // "klást", "trhán" of "trhat") names no dictionary form of its part of speech: it goes.
  void DropInflectedTranslations(const CzechSpelling& spelling) {
    std::map<std::string, bool> inflected;
    std::vector<std::string> sample;
    size_t dropped = 0;
    for (auto& [headword, translations] : freeDict_) {
      std::erase_if(translations, [&](const Translation& t) {
        if (t.czech.find(' ') != std::string::npos || (t.czech[0] >= 'A' && t.czech[0] <= 'Z')) return false;
        auto verdict = inflected.find(t.czech);
        if (verdict == inflected.end()) {
          const auto stems = spelling.Stems(t.czech);
          const bool derived = !stems.empty() && std::find(stems.begin(), stems.end(), t.czech) == stems.end();
          const bool form = derived && !DictionaryFormOfItsOwn(t.czech, stems.front());
          if (derived && IsCzechAdverbOf(t.czech, stems.front())) czechAdverbs_.insert(t.czech);
          verdict = inflected.emplace(t.czech, form).first;
          if (form && sample.size() < 12) sample.push_back(t.czech + "<" + stems.front());
        }
        dropped += verdict->second ? 1u : 0u;
        return verdict->second;
      });
    }
    Progress("inflected forms among FreeDict's translations, dropped: " + std::to_string(dropped) + Sample(sample));
  }

  bool CoreHasVerb(const std::string& word) const {
    const auto found = core_.byHeadword.find(LowerAscii(word));
    return found != core_.byHeadword.end() &&
           std::any_of(found->second.begin(), found->second.end(), [&](size_t i) { return core_.entries[i].classKey == "v"; });
  }

  bool InCore(const std::string& word) const { return core_.byHeadword.count(LowerAscii(word)) > 0; }

  // The spelling of a headword: the core's ("I", "Agnes") where it has the word.
  std::string Spelling(const std::string& word) const {
    const auto found = core_.byHeadword.find(LowerAscii(word));
    return found == core_.byHeadword.end() ? word : core_.entries[found->second.front()].headword;
  }

  bool HasTranslation(const std::string& word) const {
    if (freeDict_.count(word) || InCore(word)) return true;
    return std::any_of(overrides_.begin(), overrides_.end(), [&](const auto& o) { return o.first.first == word; });
  }

  // A dictionary form: a WordNet lemma, or a translated word that is no inflection of another.
  bool IsDictionaryForm(const std::string& word) const {
    if (wordNet_.Find(word) || kFunctionWords.count(word) || InCore(word)) return true;
    return HasTranslation(word) && wordNet_.BaseForms(word).empty() && !irregularBase_.count(word);
  }

  int Level(const std::string& headword) const {
    if (headword.find(' ') != std::string::npos) return kPhraseLevel;
    const auto found = scowl_.find(LowerAscii(headword));
    return found == scowl_.end() ? kOutsideScowl : found->second;
  }

  int ClassFrequency(const std::string& headword, const std::string& classKey) const {
    const auto* lemma = wordNet_.Find(LowerAscii(headword));
    for (WordClass c : kWordNetClasses) {
      if (lemma && classKey == ClassKey(c)) return lemma->tagCount[static_cast<size_t>(c)];
    }
    return 0;
  }

  int Frequency(const std::string& word) const {
    const auto* lemma = wordNet_.Find(word);
    return lemma ? lemma->TotalTags() : 0;
  }

  void ChooseHeadwords() {
    struct Candidate {
      int level;
      int frequency;
      std::string word;
    };
    std::vector<Candidate> candidates;
    for (const auto& [word, level] : scowl_) {
      if (!IsLowerWord(word)) continue;
      if (!IsDictionaryForm(word) || !HasTranslation(word)) continue;
      candidates.push_back({level, Frequency(word), word});
    }
    // FreeDict's other headwords that WordNet knows as words of their class, then its phrases.
    size_t phrases = 0;
    for (const auto& [word, translations] : freeDict_) {
      if (scowl_.count(word)) continue;
      if (IsLowerWord(word) && wordNet_.Find(word) && IsDictionaryForm(word)) {
        candidates.push_back({kOutsideScowl, Frequency(word), word});
      } else if (IsPhrase(word)) {
        candidates.push_back({kPhraseLevel, Frequency(word), word});
        ++phrases;
      }
    }
    Progress("candidates: " + std::to_string(candidates.size()) + ", of them phrases: " + std::to_string(phrases));
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      if (a.level != b.level) return a.level < b.level;
      if (a.frequency != b.frequency) return a.frequency > b.frequency;
      return a.word < b.word;
    });
    for (const auto& candidate : candidates) {
      if (static_cast<int>(headwords_.size()) >= options_.headwordCount) break;
      Add(Spelling(candidate.word));
    }
    // The core's words are recorded; its phrases are spoken when asked, as the other headwords are.
    for (const CoreEntry& entry : core_.entries) {
      Add(entry.headword);
      if (!entry.IsPhrase()) recordedHeadwords_.insert(LowerAscii(entry.headword));
    }
    size_t gameAdded = 0;
    std::vector<std::string> missing;
    for (const std::string& word : storyWords_) {
      std::vector<std::string> forms{word};
      for (const auto& base : wordNet_.BaseForms(word)) forms.push_back(base);
      if (auto irregular = irregularBase_.find(word); irregular != irregularBase_.end()) forms.push_back(irregular->second);
      // The ending rules' stem only where nothing better is known ("tom's" to "tom").
      if (forms.size() == 1) forms.push_back(dictionary::ReduceEnding(word));
      bool found = false;
      for (const auto& form : forms) {
        if (!HasTranslation(form) || !IsDictionaryForm(form)) continue;
        found = true;
        recordedHeadwords_.insert(LowerAscii(form));
        if (!IsHeadword(form) && Add(Spelling(form))) ++gameAdded;
      }
      if (!found) missing.push_back(word);
    }
    Progress("headwords: " + std::to_string(headwords_.size()) + " (" + std::to_string(gameAdded) +
             " of them only for the game's words); words of the game without Czech: " + std::to_string(missing.size()) +
             Sample(missing, 40));
  }

  static bool IsLowerWord(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  }

  // Lower-case words separated by single blanks.
  static bool IsLowerPhrase(const std::string& text) {
    std::istringstream words(text);
    std::string joined;
    for (std::string word; words >> word;) {
      if (!IsLowerWord(word)) return false;
      joined += (joined.empty() ? "" : " ") + word;
    }
    return !joined.empty() && joined == text;
  }

  // A phrase of two to four common words: a WordNet lemma ("give up", "of course"), a verb with
  // its particles ("run out of"), or a fixed phrase held together by a function word ("in front of").
  bool IsPhrase(const std::string& phrase) const {
    std::vector<std::string> words;
    std::istringstream split(phrase);
    for (std::string word; split >> word;) words.push_back(word);
    if (words.size() < 2 || words.size() > 4 || std::count(phrase.begin(), phrase.end(), ' ') + 1 != static_cast<long>(words.size())) {
      return false;
    }
    const auto common = [&](const std::string& word) {
      const auto level = scowl_.find(word);
      return IsLowerWord(word) && (kFunctionWords.count(word) > 0 || (level != scowl_.end() && level->second <= kPhraseWordLevel));
    };
    if (!std::all_of(words.begin(), words.end(), common)) return false;
    if (wordNet_.Find(phrase)) return true;
    const auto particle = [](const std::string& word) { return kParticles.count(word) > 0 || kFunctionWords.count(word) > 0; };
    const WordNet::Lemma* verb = wordNet_.Find(words.front());
    if (verb && verb->present[static_cast<size_t>(WordClass::Verb)] && std::all_of(words.begin() + 1, words.end(), particle)) return true;
    const auto glue = [](const std::string& w) {
      const auto f = kFunctionWords.find(w);
      return (f != kFunctionWords.end() && (f->second == "prep" || f->second == "det")) || kPhraseGlue.count(w) > 0;
    };
    return std::any_of(words.begin(), words.end(), glue) &&
           !std::all_of(words.begin(), words.end(), [](const std::string& w) { return kFunctionWords.count(w) > 0; });
  }

  bool IsHeadword(const std::string& word) const { return headwordsLower_.count(LowerAscii(word)) > 0; }

  // The headword an inflected form belongs to: the hand-checked lists' base, else WordNet's.
  std::string TrueBase(const std::string& word) const {
    if (auto irregular = irregularBase_.find(word); irregular != irregularBase_.end() && IsHeadword(irregular->second)) {
      return irregular->second;
    }
    for (const auto& base : wordNet_.BaseForms(word)) {
      if (IsHeadword(base)) return base;
    }
    return {};
  }

  // An inflected form whose lookup would show another headword first ("hopes" finds "hop" before
  // "hope", "notes" finds "not") gets a record of its own that leads to its base.
  void ChooseForms() {
    std::set<std::string> words(storyWords_.begin(), storyWords_.end());
    for (const auto& [word, level] : scowl_) {
      if (std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) words.insert(word);
    }
    std::vector<std::pair<std::string, std::string>> forms;
    for (const std::string& word : words) {
      if (IsHeadword(word)) continue;
      const std::string base = TrueBase(word);
      if (base.empty()) continue;
      const std::string stem = dictionary::ReduceEnding(word);
      bool found = false;
      for (const std::string& tried : {stem, stem + "e"}) {
        if (tried == word || !IsHeadword(tried)) continue;
        found = true;
        if (LowerAscii(tried) != LowerAscii(base) || VerbFormMeetsNounFirst(word, base)) forms.emplace_back(word, base);
        break;
      }
      if (!found && VerbFormMeetsNounFirst(word, base)) forms.emplace_back(word, base);
    }
    for (const auto& [form, base] : forms) {
      if (Add(form)) formBase_.emplace(form, Spelling(base));
    }
    // A form that is a headword of its own ("running", "found") leads to its base first, when the
    // core has the base and not the form.
    for (const auto& [headword, rank] : headwords_) {
      if (InCore(headword) || formBase_.count(headword)) continue;
      const std::string base = TrueBase(headword);
      if (base.empty() || LowerAscii(base) == LowerAscii(headword)) continue;
      // Beyond the core, an irregular verb form leads to its verb when the verb is the commoner
      // word ("spat" to "spit", "drove" to "drive"; "bit" keeps its own noun first).
      if (!InCore(base) && !(IsIrregularVerbForm(headword, base) && Frequency(base) > Frequency(headword))) continue;
      // A comparative with a translation of its own ("older": "starší") keeps it first, and so
      // does a participle of a verb the core lacks ("winged": "okřídlený").
      if (IsComparison(headword) || !CoreHasVerb(base)) {
        const auto own = RecordsOf(headword);
        if (std::any_of(own.begin(), own.end(), [](const Record& r) { return r.classKey == "adj" || r.classKey == "adv"; })) {
          continue;
        }
      }
      {
        formBase_.emplace(headword, Spelling(base));
        formsAhead_.push_back(headword);
      }
    }
    Progress("headwords that are forms of a core word or of a commoner verb, led to it first: " + std::to_string(formsAhead_.size()) +
             Sample(formsAhead_, 30));
    Progress("inflected forms given a record of their own, as the ending rules would show another word first: " +
             std::to_string(formBase_.size() - formsAhead_.size()));
  }

  bool IsVerbForm(const std::string& form, const std::string& base) const {
    return EndsWith(form, "ed") || EndsWith(form, "ing") || IsIrregularVerbForm(form, base) ||
           std::any_of(irregularVerbs_.begin(), irregularVerbs_.end(), [&](const IrregularGroup& g) {
             return g.base == base && std::find(g.forms.begin(), g.forms.end(), form) != g.forms.end();
           });
  }

  // "replying" would find "reply" with the noun "odpověď" first, though the verb is there too;
  // "welcomes" would find the interjection "vítejte" (an -s form may be a plural: only a base that
  // is no noun first counts then).
  bool VerbFormMeetsNounFirst(const std::string& form, const std::string& base) {
    const bool verbForm = IsVerbForm(form, base);
    if (!verbForm && !EndsWith(form, "s")) return false;
    auto known = firstClass_.find(base);
    if (known == firstClass_.end()) {
      const auto records = RecordsOf(base);
      const bool hasVerb = std::any_of(records.begin(), records.end(), [](const Record& r) { return r.classKey == "v"; });
      known = firstClass_.emplace(base, hasVerb && !records.empty() ? records.front().classKey : "v").first;
    }
    return known->second != "v" && (verbForm || known->second != "n");
  }

  // WordNet's irregular verb forms ("inlaid" of "inlay", "spat" of "spit").
  bool IsIrregularVerbForm(const std::string& form, const std::string& base) const {
    const auto [first, last] = wordNet_.Exceptions(WordClass::Verb).equal_range(form);
    return std::any_of(first, last, [&](const auto& entry) { return entry.second == base; });
  }

  bool IsComparison(const std::string& form) const {
    if (EndsWith(form, "er") || EndsWith(form, "est")) return true;
    return std::any_of(irregularForms_.begin(), irregularForms_.end(), [&](const IrregularGroup& g) {
      return std::find(g.forms.begin(), g.forms.end(), form) != g.forms.end() &&
             std::any_of(core_.entries.begin(), core_.entries.end(),
                         [&](const CoreEntry& e) { return e.headword == g.base && e.classKey == "adj"; });
    });
  }

  // The record of an inflected form: its base's first record of the fitting part of speech.
  std::vector<Record> FormRecordsOf(const std::string& form) {
    const std::string& base = formBase_.at(form);
    const std::vector<Record> baseRecords = RecordsOf(base);
    if (baseRecords.empty()) return {};
    const bool verbForm = IsVerbForm(form, base);
    const bool comparison = IsComparison(form);
    // The core's records of the base where it has them: they hold the teacher's meanings.
    const bool fromCore = baseRecords.front().core;
    const auto fitting = [&](const Record& r) {
      return verbForm ? r.classKey == "v" : comparison ? r.classKey == "adj" || r.classKey == "adv" : r.classKey == "n" || r.classKey == "v";
    };
    auto fits = std::find_if(baseRecords.begin(), baseRecords.end(), [&](const Record& r) { return r.core == fromCore && fitting(r); });
    if (fits == baseRecords.end() && verbForm) fits = std::find_if(baseRecords.begin(), baseRecords.end(), fitting);
    Record record = fits == baseRecords.end() ? baseRecords.front() : *fits;
    record.headword = form;
    record.grammarNote = record.classKey + ". form of " + base;
    record.definition = "a form of " + base + (record.definition.empty() ? "" : ": " + record.definition);
    record.form = true;
    return {record};
  }

  bool Add(const std::string& word) {
    if (!Representable(word) || !headwordsLower_.insert(LowerAscii(word)).second) return false;
    return headwords_.emplace(word, static_cast<int>(headwords_.size())).second;
  }

  std::string IrregularNote(const std::string& headword, const std::string& classKey) const {
    const auto& list = classKey == "v" ? irregularVerbs_ : irregularForms_;
    if (classKey != "v" && classKey != "n" && classKey != "adj" && classKey != "adv" && classKey != "pron") return {};
    for (const auto& group : list) {
      if (group.base != headword) continue;
      std::string forms;
      for (const auto& form : group.forms) forms += (forms.empty() ? "" : ",") + form;
      return " *irr:" + forms + "*";
    }
    return {};
  }

  // The core's records of a headword, in its order, with the WordNet sense it names.
  std::vector<Record> CoreRecordsOf(const std::string& headword) const {
    std::vector<Record> records;
    const WordNet::Lemma* lemma = wordNet_.Find(LowerAscii(headword));
    for (size_t index : core_.byHeadword.at(LowerAscii(headword))) {
      const CoreEntry& entry = core_.entries[index];
      if (entry.translations.empty()) continue;
      Record record;
      record.headword = headword;
      record.classKey = entry.classKey;
      record.grammarNote = entry.classKey + "." + IrregularNote(headword, entry.classKey);
      record.translations = entry.translations;
      record.definition = entry.definition;
      record.core = true;
      for (WordClass c : kWordNetClasses) {
        if (lemma && entry.sense > 0 && entry.classKey == ClassKey(c)) record.definition = wordNet_.Gloss(*lemma, c, entry.sense);
      }
      records.push_back(std::move(record));
    }
    return records;
  }

  // The core's records first, where it has the headword; FreeDict's for the parts of speech the
  // core leaves out (only content words then: the core speaks for the function words).
  std::vector<Record> RecordsOf(const std::string& headword) {
    std::vector<Record> records;
    std::set<std::string> covered;
    if (InCore(headword)) {
      records = CoreRecordsOf(headword);
      covered = {"pron", "prep", "conj", "det", "num", "interj"};
      for (const Record& record : records) covered.insert(record.classKey);
      // A hand-listed phrase has every sense it is given there: FreeDict tags phrases loosely.
      if (headword.find(' ') != std::string::npos) return records;
    }
    const WordNet::Lemma* lemma = wordNet_.Find(headword);
    // Parts of speech: a function word's own first, then WordNet's by frequency, then FreeDict's other tags.
    std::vector<std::string> classes;
    if (auto function = kFunctionWords.find(headword); function != kFunctionWords.end()) classes.push_back(function->second);
    if (lemma && headword != "I") {
      std::vector<WordClass> byFrequency;
      for (WordClass c : kWordNetClasses) {
        if (lemma->present[static_cast<size_t>(c)]) byFrequency.push_back(c);
      }
      std::stable_sort(byFrequency.begin(), byFrequency.end(), [&](WordClass a, WordClass b) {
        return lemma->tagCount[static_cast<size_t>(a)] > lemma->tagCount[static_cast<size_t>(b)];
      });
      for (WordClass c : byFrequency) classes.push_back(ClassKey(c));
    }
    const auto found = freeDict_.find(headword);
    const std::vector<Translation> none;
    const auto& translations = found == freeDict_.end() ? none : found->second;
    for (const auto& t : translations) {
      auto tag = kFreeDictTags.find(t.tag);
      if (tag != kFreeDictTags.end() && std::find(classes.begin(), classes.end(), tag->second) == classes.end()) {
        classes.push_back(tag->second);
      }
    }
    if (classes.empty()) classes.push_back("n");
    const std::set<std::string> classSet(classes.begin(), classes.end());

    // Translations of each part of speech: the override list's first, then FreeDict's by how often
    // they recur, single words before phrases, shorter before longer.
    std::map<std::string, std::map<std::string, std::pair<int, size_t>>> ranked;  // class -> czech -> (count, first)
    std::set<std::pair<std::string, std::string>> general;  // (class, czech) given at least once without a note of its use
    for (size_t i = 0; i < translations.size(); ++i) {
      const auto& t = translations[i];
      auto tag = kFreeDictTags.find(t.tag);
      // FreeDict tags function words loosely ("the <n>"): their translations keep to their own class.
      const auto function = kFunctionWords.find(headword);
      std::string key = function != kFunctionWords.end() ? function->second
                        : tag != kFreeDictTags.end()   ? tag->second
                                                       : GuessCzechClass(t.czech, classSet);
      // An adverb made of an adjective ("zbrkle") translates no noun, verb or adjective ("rash" n.).
      if (function == kFunctionWords.end() && key != "adv" && czechAdverbs_.count(t.czech)) {
        if (!classSet.count("adv")) continue;
        key = "adv";
      }
      auto& entry = ranked[key].try_emplace(t.czech, 0, i).first->second;
      ++entry.first;
      if (!t.specialised) general.emplace(key, t.czech);
    }
    for (const std::string& key : classes) {
      if (covered.count(key)) continue;
      Record record;
      record.headword = headword;
      record.classKey = key;
      record.grammarNote = key + "." + IrregularNote(headword, key);
      std::vector<std::string> chosen;
      auto add = [&](const std::string& czech) {
        if (!Representable(czech) || chosen.size() >= kTranslationsPerRecord) return;
        const auto same = [&](const std::string& c) { return text::EqualsIgnoringCase(text::FromUtf8(c), text::FromUtf8(czech)); };
        if (std::none_of(chosen.begin(), chosen.end(), same)) chosen.push_back(czech);
      };
      if (auto o = overrides_.find({headword, key}); o != overrides_.end()) {
        for (const auto& czech : o->second) add(czech);
      }
      std::vector<std::pair<std::string, std::pair<int, size_t>>> others(ranked[key].begin(), ranked[key].end());
      // An adjective's masculine form ("modrý") before the feminine or neuter ("modrá", "modré").
      const auto masculine = [&](const std::string& czech) {
        return key != "adj" || EndsWith(czech, "ý") || EndsWith(czech, "í") || czech.find(' ') != std::string::npos;
      };
      // A verb's infinitive ("vstát") before its other forms ("vstal").
      const auto infinitive = [&](const std::string& czech) {
        const std::string first = czech.substr(0, czech.find(' '));
        return key != "v" || EndsWith(first, "t") || EndsWith(first, "ti") || EndsWith(first, "ci");
      };
      const auto evidence = SynonymEvidence(lemma, headword, key);
      const auto sense = [&](const std::string& czech) {
        const auto at = evidence.find(czech);
        return at == evidence.end() ? kUnconfirmed : at->second;
      };
      std::sort(others.begin(), others.end(), [&](const auto& a, const auto& b) {
        const bool aPhrase = a.first.find(' ') != std::string::npos, bPhrase = b.first.find(' ') != std::string::npos;
        if (masculine(a.first) != masculine(b.first)) return masculine(a.first);
        if (infinitive(a.first) != infinitive(b.first)) return infinitive(a.first);
        // A translation that a synonym of a commoner sense shares before one no other word confirms.
        if (sense(a.first) != sense(b.first)) return sense(a.first) < sense(b.first);
        // A translation of general use before one noted with its use ("věž (v šachu)" of "castle").
        const bool aGeneral = general.count({key, a.first}) > 0, bGeneral = general.count({key, b.first}) > 0;
        if (aGeneral != bGeneral) return aGeneral;
        if (a.second.first != b.second.first) return a.second.first > b.second.first;
        if (aPhrase != bPhrase) return !aPhrase;
        if (a.first.size() != b.first.size()) return a.first.size() < b.first.size();
        // Of two words as short, one that means few other headwords first ("hrad" before "tvrz"
        // for "castle").
        if (Senses(a.first) != Senses(b.first)) return Senses(a.first) < Senses(b.first);
        return a.second.second < b.second.second;
      });
      for (const auto& other : others) add(other.first);
      if (chosen.empty() || TagSlip(lemma, key, chosen, records)) continue;
      record.translations = chosen;
      for (WordClass c : kWordNetClasses) {
        if (lemma && key == ClassKey(c)) record.definition = wordNet_.Gloss(*lemma, c);
      }
      records.push_back(std::move(record));
    }
    return records;
  }

  // A part of speech WordNet does not give the word, whose translations another of its records
  // already holds, is a slip of FreeDict's tags ("jetty" v. "molo").
  static bool TagSlip(const WordNet::Lemma* lemma, const std::string& key, const std::vector<std::string>& chosen,
                      const std::vector<Record>& records) {
    for (WordClass c : kWordNetClasses) {
      if (lemma && lemma->present[static_cast<size_t>(c)] && key == ClassKey(c)) return false;
    }
    return std::any_of(records.begin(), records.end(), [&](const Record& other) {
      return other.classKey != key && std::all_of(chosen.begin(), chosen.end(), [&](const std::string& czech) {
        return std::find(other.translations.begin(), other.translations.end(), czech) != other.translations.end();
      });
    });
  }

  // Czech -> the commonest sense (1 first) of the headword's part of speech whose other words, by
  // WordNet, are given that Czech too, by FreeDict or the learner's core ("střevo" of "gut" through
  // "intestine"). Senses past the first few confirm nothing: they are rare.
  std::map<std::string, int> SynonymEvidence(const WordNet::Lemma* lemma, const std::string& headword,
                                             const std::string& key) const {
    std::map<std::string, int> evidence;
    const auto wordClass = std::find_if(kWordNetClasses.begin(), kWordNetClasses.end(), [&](WordClass c) { return key == ClassKey(c); });
    if (!lemma || wordClass == kWordNetClasses.end()) return evidence;
    // WordNet orders a word's senses by how often each was met; a phrase's were seldom met, so
    // their order says little and more of them count.
    const int senses = headword.find(' ') == std::string::npos ? kEvidenceSenses : kPhraseEvidenceSenses;
    for (int sense = 1; sense <= senses; ++sense) {
      for (const std::string& synonym : wordNet_.Synonyms(*lemma, *wordClass, sense)) {
        // A rare synonym speaks for a rare sense ("bleb" of "blister": "bublinka").
        if (LowerAscii(synonym) == LowerAscii(headword) || (!InCore(synonym) && !CommonWords(synonym))) continue;
        if (const auto found = freeDict_.find(synonym); found != freeDict_.end()) {
          for (const Translation& t : found->second) {
            const auto tag = kFreeDictTags.find(t.tag);
            if (tag == kFreeDictTags.end() || tag->second == key) evidence.emplace(t.czech, sense);
          }
        }
        if (const auto core = core_.byHeadword.find(LowerAscii(synonym)); core != core_.byHeadword.end()) {
          for (size_t index : core->second) {
            const CoreEntry& entry = core_.entries[index];
            if (entry.classKey != key) continue;
            for (const std::string& czech : entry.translations) evidence.emplace(czech, sense);
          }
        }
      }
    }
    return evidence;
  }

  // Whether every word of a word or phrase is a common one ("fall asleep", not "bleb").
  bool CommonWords(const std::string& text) const {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
      const auto level = scowl_.find(word);
      if (!kFunctionWords.count(word) && (level == scowl_.end() || level->second > kEvidenceLevel)) return false;
    }
    return true;
  }

  // How many FreeDict headwords a Czech translation stands for.
  size_t Senses(const std::string& czech) {
    if (czechSenses_.empty()) {
      for (const auto& [headword, translations] : freeDict_) {
        std::set<std::string> once;
        for (const auto& t : translations) {
          if (once.insert(t.czech).second) ++czechSenses_[t.czech];
        }
      }
    }
    const auto found = czechSenses_.find(czech);
    return found == czechSenses_.end() ? 0 : found->second;
  }

  void MakeRecords() {
    Progress("making records and transcriptions");
    Speech& speech = *speech_;
    std::vector<std::string> ordered(headwords_.size());
    for (const auto& [word, rank] : headwords_) ordered[static_cast<size_t>(rank)] = word;
    for (const std::string& headword : ordered) {
      std::vector<Record> records = formBase_.count(headword) ? FormRecordsOf(headword) : RecordsOf(headword);
      if (std::find(formsAhead_.begin(), formsAhead_.end(), headword) != formsAhead_.end()) {
        for (Record& own : RecordsOf(headword)) records.push_back(std::move(own));
      }
      const Notation plain = TranscribeWords(speech.Ipa(Accent::British, headword));
      const std::string base = text::ToUtf8(text::ToLower(text::FromUtf8(headword)));
      const bool noun = std::any_of(records.begin(), records.end(), [](const Record& r) { return r.classKey == "n"; });
      const bool verb = std::any_of(records.begin(), records.end(), [](const Record& r) { return r.classKey == "v"; });
      std::string nounIpa, verbIpa;
      if (noun && verb) {
        nounIpa = LastWord(speech.Ipa(Accent::British, "the " + headword));
        verbIpa = LastWord(speech.Ipa(Accent::British, "to " + headword));
      }
      const bool recorded = recordedHeadwords_.count(LowerAscii(headword)) > 0;
      for (Record& record : records) {
        record.recorded = recorded;
        if (record.classKey == "v" && !record.form) AddPhrasalVerbs(record);
        record.soundBase = base;
        record.transcription = plain.stored;
        if (nounIpa != verbIpa && (record.classKey == "n" || record.classKey == "v")) {
          const bool isVerb = record.classKey == "v";
          record.transcription = Transcribe(isVerb ? verbIpa : nounIpa).stored;
          if (isVerb) {
            record.soundBase = base + "-verb";
            // The verb's own stress and vowels, spoken without the "to" that brought them out.
            record.speakCodes = LastWord(speech.PhonemeCodes(Accent::British, "to " + headword));
            record.speakCodesAmerican = LastWord(speech.PhonemeCodes(Accent::American, "to " + headword));
          }
        }
        if (record.classKey == "n" && !record.form) {
          // The game's own drawing of a thing of the story, else an emoji that shows the thing.
          if (const auto svg = options_.pictures / (base + ".svg"); std::filesystem::exists(svg)) {
            record.pictureFile = base + ".png";
            svgPictures_.emplace(record.pictureFile, svg);
          } else if (auto emoji = emojiNames_.find(base);
              emoji != emojiNames_.end() && PicturesAThing(emoji->second) && !emojiOtherSense_.count(base)) {
            record.pictureFile = base + ".png";
            pictures_.emplace(record.pictureFile, emoji->second);
          }
        }
        records_.push_back(std::move(record));
      }
      if (records_.size() % 2000 < records.size()) Progress("  " + std::to_string(records_.size()) + " records");
    }
    Progress("records: " + std::to_string(records_.size()) + "; transcriptions the notation cannot show exactly: " +
             std::to_string(inexact_) + "; unknown IPA symbols: " + std::to_string(unknownSymbols_));
  }

  // The phrasal verbs of a verb, named after its definition: "…; phrasal verbs: give in, give up".
  void AddPhrasalVerbs(Record& record) {
    if (phrasalVerbs_.empty()) {
      for (const auto& [headword, rank] : headwords_) {
        const size_t space = headword.find(' ');
        // A hand-listed phrase is a phrasal verb only where it is given as a verb ("come on" is).
        if (space == std::string::npos || (InCore(headword) && !CoreHasVerb(headword))) continue;
        std::istringstream rest(headword.substr(space + 1));
        bool particles = true;
        // Particles and prepositions only: "give it to him" and "get in and out" are no phrasal verbs.
        for (std::string word; particles && rest >> word;) {
          const auto function = kFunctionWords.find(word);
          particles = kParticles.count(word) || (function != kFunctionWords.end() && function->second == "prep");
        }
        const WordNet::Lemma* verb = wordNet_.Find(headword.substr(0, space));
        if (particles && verb && verb->present[static_cast<size_t>(WordClass::Verb)]) {
          phrasalVerbs_[headword.substr(0, space)].push_back(headword);
        }
      }
      phrasalVerbs_[""];  // made once
    }
    const auto found = phrasalVerbs_.find(record.headword);
    if (found == phrasalVerbs_.end()) return;
    record.definition += (record.definition.empty() ? "" : "; ") + std::string("phrasal verbs: ") + Join(found->second);
  }

  static std::string LastWord(const std::string& text) {
    const size_t space = text.find_last_of(' ');
    return space == std::string::npos ? text : text.substr(space + 1);
  }

  // A phrase word by word, the words apart as spoken.
  Notation TranscribeWords(const std::string& ipa) {
    Notation joined;
    std::istringstream words(ipa);
    for (std::string word; words >> word;) {
      const Notation one = Transcribe(word);
      joined.glyphs += (joined.glyphs.empty() ? "" : " ") + one.glyphs;
      joined.stored += (joined.stored.empty() ? "" : " ") + one.stored;
      joined.exact = joined.exact && one.exact;
    }
    return joined;
  }

  Notation Transcribe(const std::string& ipa) {
    Notation notation = IpaToNotation(ipa);
    inexact_ += notation.exact ? 0 : 1;
    unknownSymbols_ += notation.unknownSymbols;
    return notation;
  }

  static std::string FileLetter(const std::string& codePageWord) {
    return text::ToUtf8(std::string(1, text::ToLower(codePageWord.front())));
  }

  void WriteLetterFiles(const std::filesystem::path& folder,
                        const std::map<std::string, std::vector<std::string>>& files, const std::string& what) {
    for (const auto& [letter, lines] : files) {
      if (!text::WriteFileAtomically(folder / (letter + ".dat"), text::JoinLines(lines), kBulk)) {
        throw std::runtime_error("cannot write " + (folder / (letter + ".dat")).string());
      }
    }
    Progress(what + ": " + std::to_string(files.size()) + " files");
  }

  static std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
  }

  std::string SoundField(const Record& record) const {
    return text::FromUtf8(record.soundBase + ".br.wav|" + record.transcription);
  }

  void WriteEnglish(const std::filesystem::path& folder) {
    // Records by headword in alphabetical order, each headword's records in the order made.
    std::vector<const Record*> sorted;
    for (const auto& record : records_) sorted.push_back(&record);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Record* a, const Record* b) {
      return text::ToLower(text::FromUtf8(a->headword)) < text::ToLower(text::FromUtf8(b->headword));
    });
    std::map<std::string, std::vector<std::string>> files;
    for (const Record* r : sorted) {
      const std::string headword = text::FromUtf8(r->headword);
      files[FileLetter(headword)].insert(files[FileLetter(headword)].end(),
                                         {headword, text::FromUtf8(r->grammarNote), text::FromUtf8(Join(r->translations)),
                                          text::FromUtf8(r->definition), r->pictureFile.empty() ? "-" : r->pictureFile,
                                          SoundField(*r), ""});
    }
    WriteLetterFiles(folder, files, "English dictionary");
  }

  void WriteCzech(const std::filesystem::path& folder) {
    struct Pair {
      std::string czech;  // code page
      int rank;
      const Record* record;
      int preference = 0;  // lower first
      bool primary = true;     // the headword gives the Czech first in one of its records
      bool american = false;   // an American spelling
      int level = 0;           // SCOWL's size level of the headword
      int classFrequency = 0;  // how often the headword was met in the record's part of speech
    };
    std::vector<Pair> pairs;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& record : records_) {
      if (record.form) continue;
      for (const auto& translation : record.translations) {
        const std::string czech = text::FromUtf8(translation);
        if (seen.emplace(text::ToLower(czech), record.headword).second) {
          pairs.push_back({czech, headwords_.at(record.headword), &record, Preference(translation, record.headword),
                           GivesFirst(translation, record.headword), americanOnly_.count(record.headword) > 0,
                           Level(record.headword), ClassFrequency(record.headword, record.classKey)});
        }
      }
    }
    // The typed verb forms lead to the first record of their English headword.
    for (const auto& [key, forms] : czechForms_) {
      const std::string& headword = key.first;
      const auto record = std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.headword == headword; });
      if (record == records_.end()) continue;
      for (const std::string& form : forms) {
        const std::string czech = text::FromUtf8(form);
        if (seen.emplace(text::ToLower(czech), record->headword).second) pairs.push_back({czech, -1, &*record, -1});
      }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
      const std::string la = text::ToLower(a.czech), lb = text::ToLower(b.czech);
      if (la != lb) return la < lb;
      if (a.preference != b.preference) return a.preference < b.preference;
      // The commoner English word, then one that gives the Czech first, a British spelling
      // before an American one, the word met more often in that part of speech.
      if (a.level != b.level) return a.level < b.level;
      if (a.primary != b.primary) return a.primary;
      if (a.american != b.american) return b.american;
      if (a.classFrequency != b.classFrequency) return a.classFrequency > b.classFrequency;
      return a.rank < b.rank;
    });
    std::map<std::string, std::vector<std::string>> files;
    for (const Pair& p : pairs) {
      const std::string key = text::ToUtf8(p.czech);
      czechKeys_.insert(key);
      if (auto known = czechRank_.find(key); known == czechRank_.end() || known->second > p.rank) czechRank_[key] = p.rank;
      auto& lines = files[FileLetter(p.czech)];
      lines.insert(lines.end(), {p.czech, text::FromUtf8(p.record->headword), SoundField(*p.record), ""});
    }
    WriteLetterFiles(folder, files, "Czech-English list (" + std::to_string(pairs.size()) + " records)");
  }

  // Which English answers of a Czech word come first: the hand-checked choice, then a headword
  // whose record of the core gives it first, then the others (lower first).
  int Preference(const std::string& czech, const std::string& headword) {
    if (auto chosen = czechFirst_.find({czech, ""}); chosen != czechFirst_.end()) {
      const auto& list = chosen->second;
      if (const auto at = std::find(list.begin(), list.end(), headword); at != list.end()) return static_cast<int>(at - list.begin());
    }
    return GivesFirst(czech, headword, true) ? 100 : 200;
  }

  // Whether one of the headword's records (of the core only, when asked) gives the Czech first.
  bool GivesFirst(const std::string& czech, const std::string& headword, bool coreOnly = false) {
    if (firstTranslations_.empty()) {
      for (const Record& r : records_) {
        if (!r.form && !r.translations.empty()) firstTranslations_.emplace(r.headword, std::pair{r.translations.front(), r.core});
      }
    }
    const auto [from, to] = firstTranslations_.equal_range(headword);
    return std::any_of(from, to, [&](const auto& entry) { return entry.second.first == czech && (entry.second.second || !coreOnly); });
  }

  // The forms a learner types of every one-word Czech answer, each beside its dictionary form:
  // per-letter files of "form without accents TAB form TAB dictionary form" lines, by the first
  // letter without accents, so that a form typed with or without accents reads one file. The
  // dictionary forms of one spelling come in the order of their commonest English headword.
  void WriteCzechForms(const std::filesystem::path& folder) {
    Progress("making the Czech forms");
    const CzechMorphology& morphology = *morphology_;
    // code page: plain form, standing (lower first), rank, form, lemma
    std::set<std::tuple<std::string, int, int, std::string, std::string>> entries;
    size_t made = 0, refused = 0;
    std::vector<std::string> refusedSample;
    std::map<std::string, std::vector<std::string>> irregular;
    std::set<std::string> listedForms;  // hand-checked forms of another word ("šel" of "jít")
    for (const auto& [key, forms] : czechIrregular_) {
      irregular[key.first] = forms;
      listedForms.insert(forms.begin(), forms.end());
    }
    const auto add = [&](const std::string& form, const std::string& lemma) {
      const std::string codeForm = text::ToLower(text::FromUtf8(form)), codeLemma = text::FromUtf8(lemma);
      if (!Representable(form) || !Representable(lemma)) return;
      // The hand-checked typed forms ("dej": give) first, then a form that is a dictionary word
      // itself ("rozhodnutí") before the same spelling as a form of another ("rozhodnuti" of
      // "rozhodnout").
      const int rank = czechRank_.at(lemma);
      const bool ownWord = codeForm == text::ToLower(codeLemma) && !listedForms.count(form);
      entries.emplace(dictionary::WithoutAccents(codeForm), rank < 0 ? 0 : ownWord ? 1 : 2, rank, codeForm, codeLemma);
    };
    for (const std::string& lemma : czechKeys_) {
      add(lemma, lemma);
      // A reflexive verb ("napít se") is typed in the forms of its verb ("napiju").
      std::string word = lemma;
      if (EndsWith(lemma, " se") || EndsWith(lemma, " si")) word.resize(lemma.size() - 3);
      if (word.find(' ') != std::string::npos) continue;
      std::vector<std::string> roots;
      const bool adjective = EndsWith(word, "ý") || EndsWith(word, "í");
      const std::string quality = adjective ? word.substr(0, word.size() - 2) + "ost" : std::string();
      for (const std::string& form : FormsOf(morphology, word, roots)) {
        // The rules make the noun of quality with the adjective ("rychlost" of "rychlý"): a word of its own.
        if (form == lemma || (adjective && form.rfind(quality, 0) == 0)) continue;
        // The spell checker's own stemming has to lead the form back to the word.
        const auto stems = spelling_->Stems(form);
        const auto root = [&](const std::string& stem) { return std::find(roots.begin(), roots.end(), stem) != roots.end(); };
        if (std::none_of(stems.begin(), stems.end(), root)) {
          if (refusedSample.size() < 12) refusedSample.push_back(form + "<" + lemma);
          ++refused;
          continue;
        }
        add(form, lemma);
        ++made;
      }
      if (auto listed = irregular.find(lemma); listed != irregular.end()) {
        for (const std::string& form : listed->second) add(form, lemma);
      }
    }
    std::vector<std::string> unchecked;
    for (const auto& [lemma, forms] : irregular) {
      for (const std::string& form : forms) {
        if (!spelling_->FirstRejected(form).empty()) unchecked.push_back(form);
      }
    }
    std::map<std::string, std::vector<std::string>> files;
    for (const auto& [plain, standing, rank, form, lemma] : entries) {
      files[FileLetter(plain)].push_back(plain + "\t" + form + "\t" + lemma);
    }
    WriteLetterFiles(folder, files, "Czech forms (" + std::to_string(entries.size()) + " lines, " + std::to_string(made) +
                                        " made by the suffix rules, " + std::to_string(refused) + " refused by the stemming" +
                                        Sample(refusedSample) + "; hand-listed forms the spell check rejects: " +
                                        std::to_string(unchecked.size()) + Sample(unchecked) + ")");
  }

  // The forms of a Czech word by the suffix rules, with the words the spell checker's stemming may
  // lead them back to. A negative word the word list lacks ("nepochopit") takes the forms of its
  // positive ("pochopit"); a noun of quality the list lacks ("příjemnost") those the rules make of
  // its adjective ("příjemný": "příjemnosti").
  static std::vector<std::string> FormsOf(const CzechMorphology& morphology, const std::string& word,
                                          std::vector<std::string>& roots) {
    roots = {word};
    std::vector<std::string> forms = morphology.Forms(word);
    if (forms.size() > 1) return forms;
    const bool negative = word.rfind("ne", 0) == 0 && word.size() > 4;
    const std::string positive = negative ? word.substr(2) : word;
    std::vector<std::string> made = morphology.Forms(positive);
    roots.push_back(positive);
    if (made.size() == 1 && EndsWith(positive, "ost")) {
      const std::string stem = positive.substr(0, positive.size() - 3);
      for (const char* ending : {"ý", "í"}) {
        const auto adjectiveForms = morphology.Forms(stem + ending);
        if (adjectiveForms.size() == 1) continue;
        roots.push_back(stem + ending);
        for (const std::string& form : adjectiveForms) {
          if (form != positive && form.rfind(positive, 0) == 0) made.push_back(form);
        }
        break;
      }
    }
    if (made.size() == 1) return forms;
    std::vector<std::string> prefixed;
    for (const std::string& form : made) prefixed.push_back((negative ? "ne" : "") + form);
    return prefixed;
  }

  // Words that have records of their own and whose regular-ending stems name an unrelated
  // headword ("idly" is no form of "ID", "gently" none of "gent"): their lookups skip the stems.
  void WriteUnrelatedStems(const std::filesystem::path& root) {
    std::set<std::string> known(storyWords_.begin(), storyWords_.end());
    for (const auto& [word, level] : scowl_) known.insert(word);
    for (const auto& [word, rank] : headwords_) known.insert(word);
    std::vector<std::string> lines, sample;
    for (const std::string& word : known) {
      if (!IsLowerPhrase(word) || !IsHeadword(word)) continue;
      const std::string stem = dictionary::ReduceEnding(word);
      if (LowerAscii(stem) == word) continue;
      // The ending is the last word's: "such as" is no form of "such a", "tennis shoes" one of "tennis shoe".
      const size_t last = word.find(' ') == std::string::npos ? 0 : word.rfind(' ') + 1;
      const std::string lastWord = word.substr(last);
      const auto bases = wordNet_.BaseForms(lastWord);
      const auto irregular = irregularBase_.find(lastWord);
      const auto related = [&](const std::string& candidate) {
        if (candidate.size() <= last || candidate.compare(0, last, word, 0, last) != 0) return false;
        const std::string base = candidate.substr(last);
        return std::find(bases.begin(), bases.end(), base) != bases.end() ||
               (irregular != irregularBase_.end() && irregular->second == base);
      };
      bool unrelated = false;
      for (const std::string& tried : {stem, stem + "e"}) {
        if (tried != word && IsHeadword(tried) && !related(LowerAscii(tried))) unrelated = true;
      }
      if (!unrelated) continue;
      lines.push_back(word);
      if (sample.size() < 12) sample.push_back(word);
    }
    if (!text::WriteFileAtomically(root / "nostems.dat", text::JoinLines(lines), kBulk)) {
      throw std::runtime_error("cannot write the unrelated stems file");
    }
    Progress("words whose stems name unrelated headwords: " + std::to_string(lines.size()) + Sample(sample));
  }

  void WriteIrregularForms(const std::filesystem::path& root) {
    int agreed = 0;
    std::vector<std::string> unconfirmed;
    auto check = [&](const std::vector<IrregularGroup>& groups, std::initializer_list<WordClass> classes) {
      std::vector<std::string> lines;
      for (const auto& group : groups) {
        std::string line = group.base;
        for (const auto& form : group.forms) {
          line += ",+" + form;
          bool listed = false;
          for (WordClass c : classes) {
            auto [first, last] = wordNet_.Exceptions(c).equal_range(form);
            for (auto it = first; it != last; ++it) listed = listed || it->second == group.base;
          }
          if (listed) {
            ++agreed;
          } else {
            unconfirmed.push_back(form + "<" + group.base);
          }
        }
        lines.push_back(text::FromUtf8(line));
      }
      return text::JoinLines(lines);
    };
    std::string verbs = check(irregularVerbs_, {WordClass::Verb});
    std::string forms = check(irregularForms_, {WordClass::Noun, WordClass::Adjective, WordClass::Adverb});
    // Regular forms that the window's ending rules reduce wrongly ("called" to "cal") are listed
    // too, after the hand-checked ones, so that their headwords are found.
    std::map<std::string, std::vector<std::string>> extraVerbs, extraForms;
    std::set<std::string> known(storyWords_.begin(), storyWords_.end());
    for (const auto& [word, level] : scowl_) known.insert(word);
    for (const std::string& word : known) {
      if (headwords_.count(word) || irregularBase_.count(word)) continue;
      const std::string stem = dictionary::ReduceEnding(word);
      for (const std::string& base : wordNet_.BaseForms(word)) {
        if (!headwords_.count(base) || stem == base || stem + "e" == base) continue;
        const bool verb = EndsWith(word, "ed") || EndsWith(word, "ing") || IsIrregularVerbForm(word, base);
        (verb ? extraVerbs : extraForms)[base].push_back(word);
        break;
      }
    }
    size_t extras = 0;
    for (auto [extra, out] : {std::pair{&extraVerbs, &verbs}, std::pair{&extraForms, &forms}}) {
      std::vector<std::string> lines;
      for (const auto& [base, words] : *extra) {
        std::string line = base;
        for (const auto& word : words) line += ",+" + word;
        extras += words.size();
        lines.push_back(text::FromUtf8(line));
      }
      *out += text::JoinLines(lines);
    }
    Progress("regular forms the ending rules miss, listed with the irregular ones: " + std::to_string(extras));
    if (!text::WriteFileAtomically(root / "irregverbs.dat", verbs, kBulk) || !text::WriteFileAtomically(root / "irreg.dat", forms, kBulk)) {
      throw std::runtime_error("cannot write the irregular forms files");
    }
    // Irregular verb forms WordNet knows for headwords that the hand-checked list lacks.
    std::vector<std::string> missing;
    for (const auto& [form, base] : wordNet_.Exceptions(WordClass::Verb)) {
      if (!headwords_.count(base) || irregularBase_.count(form) || form == base) continue;
      if (dictionary::ReduceEnding(form) == base || dictionary::ReduceEnding(form) + "e" == base) continue;
      missing.push_back(form + "<" + base);
    }
    Progress("irregular forms: " + std::to_string(agreed) + " confirmed by WordNet's exception lists; not listed there: " +
             std::to_string(unconfirmed.size()) + Sample(unconfirmed) + "; WordNet's irregular verb forms of headwords " +
             "not in the list: " + std::to_string(missing.size()) + Sample(missing));
  }

  static std::string Sample(const std::vector<std::string>& items, size_t most = 8) {
    std::string sample;
    for (size_t i = 0; i < items.size() && i < most; ++i) sample += (i ? " " : " (") + items[i];
    return sample.empty() ? "" : sample + (items.size() > most ? " …)" : ")");
  }

  void WritePictures(const std::filesystem::path& folder) {
    if (!LoadEmojiFont(kEmojiFont)) throw std::runtime_error("cannot load " + kEmojiFont.string());
    int written = 0, drawn = 0;
    for (const auto& [file, emoji] : pictures_) written += WriteEmojiPicture(emoji, folder / file) ? 1 : 0;
    for (const auto& [file, svg] : svgPictures_) {
      if (!WriteSvgPicture(svg, folder / file)) throw std::runtime_error("cannot render " + svg.string());
      ++drawn;
    }
    Progress("pictures: " + std::to_string(drawn) + " drawn in the game's style, " + std::to_string(written) + " of " +
             std::to_string(pictures_.size()) + " emoji");
  }

  void WriteSounds(const std::filesystem::path& folder) {
    Speech& speech = *speech_;
    std::map<std::string, const Record*> bases;
    for (const auto& record : records_) {
      if (record.recorded) bases.emplace(record.soundBase, &record);
    }
    for (Accent accent : {Accent::British, Accent::American}) {
      const std::string suffix = accent == Accent::British ? ".br.wav" : ".am.wav";
      size_t done = 0;
      for (const auto& [base, record] : bases) {
        const std::string& codes = accent == Accent::British ? record->speakCodes : record->speakCodesAmerican;
        const std::string wav = codes.empty() ? speech.Record(accent, record->headword, false) : speech.Record(accent, codes, true);
        if (!text::WriteFileAtomically(folder / (base + suffix), wav, kBulk)) throw std::runtime_error("cannot write " + base + suffix);
        if (++done % 2000 == 0) Progress("  " + std::to_string(done) + suffix + " recordings");
      }
      Progress("recordings " + suffix + ": " + std::to_string(bases.size()));
    }
  }

  void WriteLexora() {
    const auto lexora = options_.target / "Lexora";
    std::filesystem::create_directories(lexora / "Lessons");
    std::filesystem::create_directories(lexora / "Data");
    // The newest release date of the source packages: the same output for the same package versions.
    std::string date;
    for (const char* package : kSourcePackages) date = std::max(date, DebianPackageDate(package));
    if (date.empty()) throw std::runtime_error("cannot date the data pack: no changelog of its source packages");
    std::vector<std::string> lines = {
        "Orlimond dictionary data pack",
        "date: " + date,
        "headwords: " + std::to_string(headwords_.size()),
        "records: " + std::to_string(records_.size()),
        "pictures: " + std::to_string(pictures_.size() + svgPictures_.size()),
        std::string("recordings: ") + (options_.sounds ? "American and British" : "none"),
        "sources: the learner's core (hand-checked), SCOWL word lists (scowl), FreeDict English-Czech",
        "  (dict-freedict-eng-ces), WordNet (wordnet-base), espeak-ng (libespeak-ng1, espeak-ng-data), Noto Color",
        "  Emoji (fonts-noto-color-emoji), CLDR (unicode-cldr-core), Czech spelling (hunspell-cs)",
    };
    if (!text::WriteFileAtomically(lexora / "Data" / "DataPack.dat", text::JoinLines(lines), kBulk)) {
      throw std::runtime_error("cannot write Lexora/Data/DataPack.dat");
    }
    Progress("Lexora data pack description written");
  }

  const BuildOptions& options_;
  std::map<std::string, int> scowl_;
  WordNet wordNet_;
  std::unordered_map<std::string, std::vector<Translation>> freeDict_;
  std::map<std::string, std::string> emojiNames_;
  std::vector<IrregularGroup> irregularVerbs_, irregularForms_;
  std::map<std::string, std::string> irregularBase_;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> overrides_;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> czechForms_;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> czechIrregular_;  // lemma -> forms
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> czechFirst_;      // Czech -> English first
  std::set<std::string> americanOnly_;
  std::unique_ptr<CzechSpelling> spelling_;
  std::unique_ptr<CzechMorphology> morphology_;
  std::set<std::string> czechAdverbs_;                      // one-word translations that are adverbs of adjectives
  std::set<std::string> czechKeys_;                         // the Czech words of the Czech-English list (UTF-8)
  std::set<std::string> recordedHeadwords_;
  std::unordered_map<std::string, size_t> czechSenses_;      // Czech translation -> FreeDict headwords giving it                 // lower case
  std::map<std::string, std::vector<std::string>> phrasalVerbs_;  // verb -> its phrase headwords
  std::map<std::string, int> czechRank_;                    // Czech word -> rank of its commonest English headword
  std::multimap<std::string, std::pair<std::string, bool>> firstTranslations_;  // headword -> each record's first translation, from the core
  LearnerCore core_;
  std::vector<std::string> storyWords_;
  std::map<std::string, int> headwords_;  // headword -> rank
  std::set<std::string> headwordsLower_;
  std::map<std::string, std::string> formBase_;  // inflected form with a record of its own -> base
  std::vector<std::string> formsAhead_;          // forms whose own records follow the record of their base
  std::map<std::string, std::string> firstClass_;  // base with a verb record -> the class of its first record
  std::set<std::string> emojiOtherSense_;        // headwords whose emoji shows another sense
  std::vector<Record> records_;
  std::map<std::string, std::string> pictures_;  // file -> emoji
  std::map<std::string, std::filesystem::path> svgPictures_;  // file -> the game's SVG drawing
  Speech* speech_ = nullptr;
  int inexact_ = 0;
  int unknownSymbols_ = 0;
};

}  // namespace

void BuildDictionary(const BuildOptions& options) { Builder(options).Run(); }

}  // namespace orlimond::builder
