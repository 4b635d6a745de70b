#include "data_builder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "dictionary/lookup.h"
#include "images.h"
#include "ipa_notation.h"
#include "sources.h"
#include "speech.h"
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

constexpr size_t kTranslationsPerRecord = 4;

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

const char* ClassKey(WordClass c) {
  static const char* kKeys[] = {"n", "v", "adj", "adv"};
  return kKeys[static_cast<size_t>(c)];
}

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

// Zodiac emoji are named after star signs ("cancer", "scorpion"), not the things themselves.
bool IsZodiacSign(const std::string& emoji) {
  return emoji.size() >= 3 && emoji[0] == '\xE2' && emoji[1] == '\x99' && emoji[2] >= '\x88' && emoji[2] <= '\x93';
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
  std::string speakCodes;  // phoneme codes when the record is spoken otherwise than the headword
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
    MakeRecords();
    const auto root = options_.target / "Dictionary";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Eng");
    std::filesystem::create_directories(root / "Cze");
    std::filesystem::create_directories(root / "SndBank");
    std::filesystem::create_directories(root / "PicBank");
    WriteEnglish(root / "Eng");
    WriteCzech(root / "Cze");
    WriteIrregularForms(root);
    WritePictures(root / "PicBank");
    if (options_.sounds) WriteSounds(root / "SndBank");
    WriteLexora();
  }

 private:
  void LoadSources() {
    const int largestLevel = options_.headwordCount <= 5000 ? 35 : 50;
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
    for (const auto* list : {&irregularVerbs_, &irregularForms_}) {
      for (const auto& group : *list) {
        for (const auto& form : group.forms) irregularBase_.emplace(form, group.base);
      }
    }
    if (std::filesystem::is_directory(options_.gameData)) {
      gameWords_ = LoadGameWords(options_.gameData);
      Progress("game texts: " + std::to_string(gameWords_.size()) + " distinct words in " + options_.gameData.string());
    } else {
      Progress("game texts: none found in " + options_.gameData.string());
    }
  }

  bool HasTranslation(const std::string& word) const {
    if (freeDict_.count(word)) return true;
    return std::any_of(overrides_.begin(), overrides_.end(), [&](const auto& o) { return o.first.first == word; });
  }

  // A dictionary form: a WordNet lemma, or a translated word that is no inflection of another.
  bool IsDictionaryForm(const std::string& word) const {
    if (wordNet_.Find(word) || kFunctionWords.count(word)) return true;
    return HasTranslation(word) && wordNet_.BaseForms(word).empty() && !irregularBase_.count(word);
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
      if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) continue;
      if (!IsDictionaryForm(word) || !HasTranslation(word)) continue;
      candidates.push_back({level, Frequency(word), word});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      if (a.level != b.level) return a.level < b.level;
      if (a.frequency != b.frequency) return a.frequency > b.frequency;
      return a.word < b.word;
    });
    for (const auto& candidate : candidates) {
      if (static_cast<int>(headwords_.size()) >= options_.headwordCount) break;
      headwords_.emplace(candidate.word, static_cast<int>(headwords_.size()));
    }
    Add("I");
    size_t gameAdded = 0;
    for (const std::string& word : gameWords_) {
      std::vector<std::string> forms{word == "i" ? "I" : word};
      for (const auto& base : wordNet_.BaseForms(word)) forms.push_back(base);
      if (auto irregular = irregularBase_.find(word); irregular != irregularBase_.end()) forms.push_back(irregular->second);
      forms.push_back(dictionary::ReduceEnding(word));
      for (const auto& form : forms) {
        if (!headwords_.count(form) && IsDictionaryForm(form) && (HasTranslation(form) || wordNet_.Find(form))) {
          if (Add(form)) ++gameAdded;
        }
      }
    }
    Progress("headwords: " + std::to_string(headwords_.size()) + " (" + std::to_string(gameAdded) +
             " of them only for the game's words)");
  }

  bool Add(const std::string& word) {
    if (!Representable(word)) return false;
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

  std::vector<Record> RecordsOf(const std::string& headword) {
    const WordNet::Lemma* lemma = wordNet_.Find(headword == "I" ? "i" : headword);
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
    for (size_t i = 0; i < translations.size(); ++i) {
      const auto& t = translations[i];
      auto tag = kFreeDictTags.find(t.tag);
      // FreeDict tags function words loosely ("the <n>"): their translations keep to their own class.
      const auto function = kFunctionWords.find(headword);
      const std::string key = function != kFunctionWords.end() ? function->second
                              : tag != kFreeDictTags.end()   ? tag->second
                                                             : GuessCzechClass(t.czech, classSet);
      auto& entry = ranked[key].try_emplace(t.czech, 0, i).first->second;
      ++entry.first;
    }
    std::vector<Record> records;
    for (const std::string& key : classes) {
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
      std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) {
        const bool aPhrase = a.first.find(' ') != std::string::npos, bPhrase = b.first.find(' ') != std::string::npos;
        if (a.second.first != b.second.first) return a.second.first > b.second.first;
        if (aPhrase != bPhrase) return !aPhrase;
        if (a.first.size() != b.first.size()) return a.first.size() < b.first.size();
        return a.second.second < b.second.second;
      });
      for (const auto& other : others) add(other.first);
      if (chosen.empty()) continue;
      record.translations = chosen;
      for (WordClass c : kWordNetClasses) {
        if (lemma && key == ClassKey(c)) record.definition = wordNet_.Gloss(*lemma, c);
      }
      records.push_back(std::move(record));
    }
    if (records.empty() && lemma) {
      // A word of the game with a definition but no translation.
      Record record;
      record.headword = headword;
      record.classKey = classes.front();
      record.grammarNote = record.classKey + ".";
      for (WordClass c : kWordNetClasses) {
        if (record.definition.empty()) record.definition = wordNet_.Gloss(*lemma, c);
      }
      records.push_back(std::move(record));
    }
    return records;
  }

  void MakeRecords() {
    Progress("making records and transcriptions");
    Speech& speech = *speech_;
    std::vector<std::string> ordered(headwords_.size());
    for (const auto& [word, rank] : headwords_) ordered[static_cast<size_t>(rank)] = word;
    for (const std::string& headword : ordered) {
      std::vector<Record> records = RecordsOf(headword);
      const Notation plain = Transcribe(speech.Ipa(Accent::British, headword));
      const std::string base = text::ToUtf8(text::ToLower(text::FromUtf8(headword)));
      const bool noun = std::any_of(records.begin(), records.end(), [](const Record& r) { return r.classKey == "n"; });
      const bool verb = std::any_of(records.begin(), records.end(), [](const Record& r) { return r.classKey == "v"; });
      std::string nounIpa, verbIpa;
      if (noun && verb) {
        nounIpa = LastWord(speech.Ipa(Accent::British, "the " + headword));
        verbIpa = LastWord(speech.Ipa(Accent::British, "to " + headword));
      }
      for (Record& record : records) {
        record.soundBase = base;
        record.transcription = plain.stored;
        if (nounIpa != verbIpa && (record.classKey == "n" || record.classKey == "v")) {
          const bool isVerb = record.classKey == "v";
          record.transcription = Transcribe(isVerb ? verbIpa : nounIpa).stored;
          if (isVerb) {
            record.soundBase = base + "-verb";
            record.speakCodes = LastWord(speech.PhonemeCodes(Accent::British, "to " + headword));
          }
        }
        if (record.classKey == "n") {
          if (auto emoji = emojiNames_.find(base); emoji != emojiNames_.end() && !IsZodiacSign(emoji->second)) {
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

  static std::string LastWord(const std::string& text) {
    const size_t space = text.find_last_of(' ');
    return space == std::string::npos ? text : text.substr(space + 1);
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
    };
    std::vector<Pair> pairs;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& record : records_) {
      for (const auto& translation : record.translations) {
        const std::string czech = text::FromUtf8(translation);
        if (seen.emplace(text::ToLower(czech), record.headword).second) {
          pairs.push_back({czech, headwords_.at(record.headword), &record});
        }
      }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
      const std::string la = text::ToLower(a.czech), lb = text::ToLower(b.czech);
      return la != lb ? la < lb : a.rank < b.rank;
    });
    std::map<std::string, std::vector<std::string>> files;
    for (const Pair& p : pairs) {
      auto& lines = files[FileLetter(p.czech)];
      lines.insert(lines.end(), {p.czech, text::FromUtf8(p.record->headword), SoundField(*p.record), ""});
    }
    WriteLetterFiles(folder, files, "Czech-English list (" + std::to_string(pairs.size()) + " records)");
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
    for (const auto& [word, level] : scowl_) {
      if (headwords_.count(word) || irregularBase_.count(word)) continue;
      const std::string stem = dictionary::ReduceEnding(word);
      for (const std::string& base : wordNet_.BaseForms(word)) {
        if (!headwords_.count(base) || stem == base || stem + "e" == base) continue;
        const bool verb = EndsWith(word, "ed") || EndsWith(word, "ing");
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

  static std::string Sample(const std::vector<std::string>& items) {
    std::string sample;
    for (size_t i = 0; i < items.size() && i < 8; ++i) sample += (i ? " " : " (") + items[i];
    return sample.empty() ? "" : sample + (items.size() > 8 ? " …)" : ")");
  }

  void WritePictures(const std::filesystem::path& folder) {
    if (!LoadEmojiFont(kEmojiFont)) throw std::runtime_error("cannot load " + kEmojiFont.string());
    int written = 0;
    for (const auto& [file, emoji] : pictures_) written += WriteEmojiPicture(emoji, folder / file) ? 1 : 0;
    Progress("pictures: " + std::to_string(written) + " of " + std::to_string(pictures_.size()));
  }

  void WriteSounds(const std::filesystem::path& folder) {
    Speech& speech = *speech_;
    std::map<std::string, const Record*> bases;
    for (const auto& record : records_) bases.emplace(record.soundBase, &record);
    for (Accent accent : {Accent::British, Accent::American}) {
      const std::string suffix = accent == Accent::British ? ".br.wav" : ".am.wav";
      size_t done = 0;
      for (const auto& [base, record] : bases) {
        const bool codes = !record->speakCodes.empty();
        // American phoneme codes differ from British ones, so the American verb form is spoken from text.
        const std::string wav = codes && accent == Accent::British
                                    ? speech.Record(accent, record->speakCodes, true)
                                    : speech.Record(accent, codes ? "to " + record->headword : record->headword, false);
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
    // The date of the newest source file keeps the output the same for the same package versions.
    std::filesystem::file_time_type newest{};
    for (const auto& source : {kScowl / "english-words.10", kWordNet / "data.noun", kFreeDictText, kCldrNames, kEmojiFont}) {
      newest = std::max(newest, std::filesystem::last_write_time(source));
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(newest.time_since_epoch() -
                                                                         std::filesystem::file_time_type::clock::now().time_since_epoch() +
                                                                         std::chrono::system_clock::now().time_since_epoch());
    const std::time_t time = static_cast<std::time_t>(seconds.count());
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&time));
    std::vector<std::string> lines = {
        "Orlimond dictionary data pack",
        std::string("date: ") + date,
        "headwords: " + std::to_string(headwords_.size()),
        "records: " + std::to_string(records_.size()),
        "pictures: " + std::to_string(pictures_.size()),
        std::string("recordings: ") + (options_.sounds ? "American and British" : "none"),
        "sources: SCOWL word lists (scowl), FreeDict English-Czech (dict-freedict-eng-ces), WordNet (wordnet-base),",
        "  espeak-ng (libespeak-ng1, espeak-ng-data), Noto Color Emoji (fonts-noto-color-emoji), CLDR (unicode-cldr-core)",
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
  std::vector<std::string> gameWords_;
  std::map<std::string, int> headwords_;  // headword -> rank
  std::vector<Record> records_;
  std::map<std::string, std::string> pictures_;  // file -> emoji
  Speech* speech_ = nullptr;
  int inexact_ = 0;
  int unknownSymbols_ = 0;
};

}  // namespace

void BuildDictionary(const BuildOptions& options) { Builder(options).Run(); }

}  // namespace orlimond::builder
