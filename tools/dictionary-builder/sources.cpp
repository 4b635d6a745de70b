/*
 * Reads the data sources the dictionary is built from: WordNet's index, data, exception and count
 * files, FreeDict's gzipped dictd dictionary, SCOWL word lists, CLDR emoji annotations, Debian
 * changelogs and two hand-kept lists. WordNet::Load fills lemmas_ with byte offsets into the data
 * files it keeps whole in data_. Gloss and Synonyms later seek to those offsets, so they depend on
 * that loaded state. BaseForms combines the exception multimaps with suffix rules and keeps only
 * candidates that Find knows. The other loaders are independent free functions that each return a
 * map, set or vector; most throw runtime_error when a file cannot be read.
 */
#include "sources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <QFile>
#include <QXmlStreamReader>
#include <zlib.h>

namespace orlimond::builder {
namespace {

// The order matches WordClass, so one index c picks both the file names and the slot in every
// four-element array.
constexpr std::array<const char*, 4> kWordNetFileNames{"noun", "verb", "adj", "adv"};

// Parts are not trimmed, and a trailing separator adds no empty last part; empty text gives no
// parts.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// Unlike a blank-only trim, this also strips newlines.
std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// dictd writes offsets and lengths as base-64 digits, most significant first: "BA" is 1 * 64 + 0 =
// 64.
long DictdNumber(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  long n = 0;
  for (char c : text) n = n * 64 + static_cast<long>(alphabet.find(c));
  return n;
}

// The whole decompressed file is returned in memory, read in 64 KiB chunks; the loop stops when
// gzread returns 0 at the end or a negative value on error.
std::string Gunzip(const std::filesystem::path& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path.string());
  std::string out;
  char buffer[1 << 16];
  int got = 0;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(got));
  gzclose(file);
  return out;
}

// Removes "[domain]" marks and "(notes)", nested or not; an unmatched closing bracket goes too.
std::string RemoveBrackets(const std::string& text) {
  // Both bracket kinds share one depth counter: "a [mat] b (x (y)) c" becomes "a  b  c", and
  // CleanTranslation later squeezes the doubled blanks.
  std::string out;
  int depth = 0;
  for (char c : text) {
    if (c == '[' || c == '(') {
      ++depth;
    } else if (c == ']' || c == ')') {
      depth = depth > 0 ? depth - 1 : 0;
    } else if (depth == 0) {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> SplitOutsideBrackets(const std::string& text) {
  // The list starts with one empty part, so text without commas yields a single part and empty
  // text yields one empty string. "a (b, c), d" gives "a (b, c)" and " d".
  std::vector<std::string> parts(1);
  int depth = 0;
  for (char c : text) {
    if (c == '[' || c == '(') ++depth;
    if ((c == ']' || c == ')') && depth > 0) --depth;
    if (c == ',' && depth == 0) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// A translation with a note in parentheses ("věž (v šachu)") or a mark of its register: archaic,
// colloquial, slang, vulgar, poetic, figurative or American. A mark of a field ("[mat] matice")
// says nothing of how common the word is.
bool Specialised(const std::string& part) {
  // The marks are searched in the part before RemoveBrackets runs, so they are still present.
  static const std::array<const char*, 7> kRegisters{"[zast]", "[hovor]", "[slang]", "[vulg]", "[bás]", "[přen]", "[amer]"};
  return part.find('(') != std::string::npos ||
         std::any_of(kRegisters.begin(), kRegisters.end(), [&](const char* mark) { return part.find(mark) != std::string::npos; });
}

// Squeezes the blanks that removed notes leave.
std::string CleanTranslation(const std::string& text) {
  std::string squeezed;
  for (char c : text) {
    // Skips a leading blank and every blank after another; Trim then drops a trailing one.
    if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
    squeezed += c;
  }
  return Trim(squeezed);
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

WordNet WordNet::Load(const std::filesystem::path& folder) {
  WordNet wordNet;
  for (size_t c = 0; c < 4; ++c) {
    // data.X is kept whole because Gloss and Synonyms later read the synset lines at the offsets
    // gathered below.
    wordNet.data_[c] = ReadWholeFile(folder / (std::string("data.") + kWordNetFileNames[c]));
    std::istringstream index(ReadWholeFile(folder / (std::string("index.") + kWordNetFileNames[c])));
    for (std::string line; std::getline(index, line);) {
      // Lines starting with a blank are the header text of the index files, not lemmas.
      if (line.empty() || line[0] == ' ') continue;
      std::istringstream fields(line);
      std::string lemma, pos;
      int synsets = 0, pointers = 0;
      // An index line reads "lemma pos synset_cnt p_cnt", then p_cnt pointer symbols, "sense_cnt
      // tagsense_cnt" and the synset offsets.
      fields >> lemma >> pos >> synsets >> pointers;
      std::string skip;
      for (int i = 0; i < pointers; ++i) fields >> skip;
      int senses = 0, tagged = 0;
      fields >> senses >> tagged;
      // Underscores become blanks so that multi-word lemmas match headwords such as "look after".
      std::replace(lemma.begin(), lemma.end(), '_', ' ');
      // One Lemma record holds all four parts of speech, so a word that is both a noun and a verb
      // fills two slots of the same record.
      Lemma& entry = wordNet.lemmas_[lemma];
      entry.present[c] = true;
      for (long offset = 0; fields >> offset;) entry.offsets[c].push_back(offset);
    }
    std::istringstream exceptions(ReadWholeFile(folder / (std::string(kWordNetFileNames[c]) + ".exc")));
    for (std::string line; std::getline(exceptions, line);) {
      const auto words = SplitOn(line, ' ');
      // An exception line lists one inflected form and one or more bases; each base becomes its
      // own form-to-base pair.
      for (size_t i = 1; i < words.size(); ++i) wordNet.exceptions_[c].emplace(words[0], words[i]);
    }
  }
  std::istringstream counts(ReadWholeFile(folder / "cntlist.rev"));
  for (std::string line; std::getline(counts, line);) {
    std::istringstream fields(line);
    std::string key;
    int number = 0, count = 0;
    // A cntlist.rev line is "sense_key sense_number tag_count", and the sense key reads
    // "lemma%type:…".
    fields >> key >> number >> count;
    const size_t percent = key.find('%');
    if (percent == std::string::npos || percent + 1 >= key.size()) continue;
    std::string lemma = key.substr(0, percent);
    std::replace(lemma.begin(), lemma.end(), '_', ' ');
    const int type = key[percent + 1] - '0';
    // Type 5 is counted with the adjectives: "good%5:…" and "good%3:…" both give c = 2. Other
    // values map outside 0 to 3, and type 0 wraps to a huge size_t, so the c < 4 test below skips
    // them.
    const size_t c = type == 5 ? 2 : static_cast<size_t>(type - 1);
    auto found = wordNet.lemmas_.find(lemma);
    // Counts of all senses add up per part of speech; lemmas missing from the index files are
    // ignored.
    if (c < 4 && found != wordNet.lemmas_.end()) found->second.tagCount[c] += count;
  }
  return wordNet;
}

const WordNet::Lemma* WordNet::Find(const std::string& lemma) const {
  auto found = lemmas_.find(lemma);
  // The pointer refers into lemmas_, which nothing changes after Load.
  return found == lemmas_.end() ? nullptr : &found->second;
}

std::string WordNet::Gloss(const Lemma& lemma, WordClass wordClass, int sense) const {
  const size_t c = static_cast<size_t>(wordClass);
  // A sense the lemma lacks in this class, or a sense below 1, yields an empty gloss rather than
  // an error.
  if (!lemma.present[c] || sense < 1 || static_cast<size_t>(sense) > lemma.offsets[c].size()) return {};
  const std::string& data = data_[c];
  const size_t start = static_cast<size_t>(lemma.offsets[c][static_cast<size_t>(sense - 1)]);
  if (start >= data.size()) return {};
  const size_t end = data.find('\n', start);
  // The gloss follows the first " | " of the synset line; a bar found beyond the line end belongs
  // to a later synset.
  const size_t bar = data.find(" | ", start);
  if (bar == std::string::npos || bar > end) return {};
  std::string gloss = data.substr(bar + 3, end - bar - 3);
  // Examples follow the definition as '; "…"'.
  const size_t example = gloss.find("; \"");
  if (example != std::string::npos) gloss.erase(example);
  // A gloss that starts with a quote is only an example, so it counts as no definition.
  if (!gloss.empty() && gloss.front() == '"') gloss.clear();
  return Trim(gloss);
}

std::vector<std::string> WordNet::Synonyms(const Lemma& lemma, WordClass wordClass, int sense) const {
  const size_t c = static_cast<size_t>(wordClass);
  std::vector<std::string> words;
  if (!lemma.present[c] || sense < 1 || static_cast<size_t>(sense) > lemma.offsets[c].size()) return words;
  const std::string& data = data_[c];
  const size_t start = static_cast<size_t>(lemma.offsets[c][static_cast<size_t>(sense - 1)]);
  if (start >= data.size()) return words;
  // "offset lexfile type count word lexid word lexid …", the count in hexadecimal.
  std::istringstream fields(data.substr(start, data.find('\n', start) - start));
  std::string offset, lexFile, type, count;
  fields >> offset >> lexFile >> type >> count;
  // The word count is hexadecimal: "0a" means 10 word and lex_id pairs follow.
  const long n = std::strtol(count.c_str(), nullptr, 16);
  for (long i = 0; i < n; ++i) {
    std::string word, lexId;
    // A short or malformed line ends the list early instead of adding empty words.
    if (!(fields >> word >> lexId)) break;
    if (const size_t mark = word.find('('); mark != std::string::npos) word.resize(mark);  // "(a)", "(p)" of adjectives
    std::replace(word.begin(), word.end(), '_', ' ');
    words.push_back(word);
  }
  return words;
}

std::vector<std::string> WordNet::BaseForms(const std::string& word) const {
  // The suffix rules are per class, in the order nouns, verbs, adjectives, adverbs; adverbs have
  // none, so only their exception list applies.
  static const std::array<std::vector<std::pair<std::string, std::string>>, 4> kSuffixes{{
      {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}},
      {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}},
      {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
      {},
  }};
  std::vector<std::string> bases;
  auto add = [&](const std::string& base, size_t c) {
    const Lemma* lemma = Find(base);
    // A candidate is kept only if it differs from the word, is a WordNet lemma of that very class
    // and is not already listed; order is exceptions first, then the order of the suffix table.
    if (base != word && lemma && lemma->present[c] && std::find(bases.begin(), bases.end(), base) == bases.end()) {
      bases.push_back(base);
    }
  };
  for (size_t c = 0; c < 4; ++c) {
    auto [first, last] = exceptions_[c].equal_range(word);
    for (auto it = first; it != last; ++it) add(it->second, c);
    for (const auto& [suffix, replacement] : kSuffixes[c]) {
      // The word must be at least two characters longer than the suffix, so "is" is never reduced
      // by "s".
      if (word.size() <= suffix.size() + 1 || word.compare(word.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
      const std::string stem = word.substr(0, word.size() - suffix.size());
      add(stem + replacement, c);
      // Undoes a doubled final consonant: "stopped" gives the stem "stopp", tried as is and then
      // as "stop"; "running" likewise yields "run".
      if (replacement.empty() && stem.size() > 2 && stem.back() == stem[stem.size() - 2]) add(stem.substr(0, stem.size() - 1), c);
    }
  }
  return bases;
}

std::unordered_map<std::string, std::vector<Translation>> LoadFreeDict(const std::filesystem::path& index,
                                                                       const std::filesystem::path& dictionary) {
  // The whole dictionary is decompressed once, and each index line then cuts its entry out by
  // offset and length.
  const std::string text = Gunzip(dictionary);
  std::unordered_map<std::string, std::vector<Translation>> entries;
  std::istringstream lines(ReadWholeFile(index));
  for (std::string line; std::getline(lines, line);) {
    const auto fields = SplitOn(line, '\t');
    // Index lines need headword, offset and length; headwords starting with "00-" are skipped.
    if (fields.size() < 3 || fields[0].rfind("00-", 0) == 0) continue;
    const size_t offset = static_cast<size_t>(DictdNumber(fields[1]));
    const size_t length = static_cast<size_t>(DictdNumber(fields[2]));
    // An entry pointing past the end of the decompressed text is skipped.
    if (offset + length > text.size()) continue;
    const auto body = SplitOn(text.substr(offset, length), '\n');
    if (body.size() < 2) continue;
    // The first line repeats the headword, with its part of speech as "<n>".
    std::string tag;
    const size_t open = body[0].find(" <");
    // "house <n>" gives the tag "n"; with no " <", the tag stays empty and the whole first line is
    // compared below.
    if (open != std::string::npos) tag = body[0].substr(open + 2, body[0].find('>', open) - open - 2);
    if (Trim(body[0].substr(0, open)) != fields[0]) continue;  // another spelling, such as "Be" for "be"
    for (size_t i = 1; i < body.size(); ++i) {
      // Lines starting with "Note:" carry no translations.
      if (Trim(body[i]).rfind("Note:", 0) == 0) continue;
      // Commas inside a note in brackets part no translations.
      for (const std::string& part : SplitOutsideBrackets(body[i])) {
        // Brackets are removed only after splitting, so a comma inside a note never splits a
        // translation.
        std::string czech = CleanTranslation(RemoveBrackets(part));
        const unsigned char first = czech.empty() ? 0 : static_cast<unsigned char>(czech[0]);
        // A colon is left of a note that lost its brackets ("vytvářet v:").
        if (czech.size() > 40 || !(std::isalpha(first) || first >= 0x80) || czech.find(':') != std::string::npos) continue;
        // Specialised is judged on the raw part, while its notes and register marks are still
        // present.
        entries[fields[0]].push_back({tag, czech, Specialised(part)});
      }
    }
  }
  return entries;
}

std::map<std::string, int> LoadScowl(const std::filesystem::path& folder, int largestLevel) {
  std::map<std::string, int> levels;
  // The levels rise, so the loop can stop at the first one above largestLevel, and emplace keeps
  // the smallest level for a word listed in several files.
  for (int level : {10, 20, 35, 40, 50, 55, 60, 70}) {
    if (level > largestLevel) break;
    for (const char* variety : {"english", "american", "british"}) {
      const auto path = folder / (std::string(variety) + "-words." + std::to_string(level));
      // A variety missing at some level is skipped; no file is required to exist.
      if (!std::filesystem::exists(path)) continue;
      std::istringstream words(ReadWholeFile(path));
      for (std::string word; std::getline(words, word);) levels.emplace(word, level);
    }
  }
  return levels;
}

std::set<std::string> LoadScowlVariety(const std::filesystem::path& folder, const std::string& variety, int largestLevel) {
  std::set<std::string> words;
  // Unlike LoadScowl, only one variety is read, and levels are not recorded.
  for (int level : {10, 20, 35, 40, 50, 55, 60, 70}) {
    const auto path = folder / (variety + "-words." + std::to_string(level));
    if (level > largestLevel || !std::filesystem::exists(path)) continue;
    std::istringstream lines(ReadWholeFile(path));
    for (std::string word; std::getline(lines, word);) words.insert(word);
  }
  return words;
}

std::map<std::string, std::string> LoadEmojiNames(const std::filesystem::path& annotations) {
  std::map<std::string, std::string> names;
  QFile file(QString::fromStdString(annotations.string()));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + annotations.string());
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    // Only annotation elements with type="tts" count; other annotations of the same emoji are
    // skipped.
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("annotation")) continue;
    if (xml.attributes().value("type") != QLatin1String("tts")) continue;
    const std::string emoji = xml.attributes().value("cp").toString().toStdString();
    // Names are lower-cased for lookup, and emplace keeps the first emoji listed for a name.
    names.emplace(Lower(xml.readElementText().toStdString()), emoji);
  }
  return names;
}

std::string DebianPackageDate(const std::string& package) {
  const std::filesystem::path changelog = "/usr/share/doc/" + package + "/changelog.Debian.gz";
  if (!std::filesystem::exists(changelog)) return {};
  // The first trailer line: " -- Name <address>  Tue, 15 Mar 2022 10:00:00 +0100".
  std::istringstream lines(Gunzip(changelog));
  static const std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (std::string line; std::getline(lines, line);) {
    // Only the first trailer line is used; the newest entry comes first in the file.
    if (line.rfind(" -- ", 0) != 0) continue;
    // The search starts after ">", so a comma in the maintainer's name is not taken for the comma
    // after the weekday.
    const size_t comma = line.find(", ", line.find(">"));
    if (comma == std::string::npos) return {};
    std::istringstream date(line.substr(comma + 2));
    int day = 0, year = 0;
    std::string month;
    date >> day >> month >> year;
    const auto found = std::find(kMonths.begin(), kMonths.end(), month);
    // Any part that fails to parse gives an empty date, not an error.
    if (found == kMonths.end() || day < 1 || day > 31 || year < 1990) return {};
    char text[40];
    // The month number is the name's position plus one: "Mar" is third in kMonths, so it gives 03.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, static_cast<int>(found - kMonths.begin()) + 1, day);
    return text;
  }
  return {};
}

std::vector<IrregularGroup> LoadIrregularList(const std::filesystem::path& file) {
  std::vector<IrregularGroup> groups;
  std::istringstream lines(ReadWholeFile(file));
  for (std::string line; std::getline(lines, line);) {
    for (const std::string& raw : SplitOn(line, ',')) {
      const std::string value = Trim(raw);
      if (value.empty()) continue;
      // Line breaks do not separate groups: "go, +went, +gone" gives the base "go" with two forms,
      // and the forms may continue on later lines. A "+form" before any base is dropped.
      if (value[0] != '+') {
        groups.push_back({value, {}});
      } else if (!groups.empty()) {
        groups.back().forms.push_back(value.substr(1));
      }
    }
  }
  return groups;
}

std::map<std::pair<std::string, std::string>, std::vector<std::string>> LoadOverrides(const std::filesystem::path& file) {
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> overrides;
  std::istringstream lines(ReadWholeFile(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // "headword part-of-speech", the headword of one or more words.
    std::istringstream head(line.substr(0, colon));
    std::vector<std::string> words;
    // A line reads "headword pos: first, second"; the text before the colon is split into words.
    for (std::string word; head >> word;) words.push_back(word);
    if (words.empty()) continue;
    // The last word is taken as the part of speech only when there are two or more words: "look
    // after v" gives ("look after", "v"), and a single word gives an empty part of speech.
    std::string pos = words.size() > 1 ? words.back() : "";
    if (words.size() > 1) words.pop_back();
    std::string headword;
    for (const auto& word : words) headword += (headword.empty() ? "" : " ") + word;
    // A repeated key appends to the same list rather than replacing it.
    auto& list = overrides[{headword, pos}];
    for (const std::string& part : SplitOn(line.substr(colon + 1), ',')) {
      if (!Trim(part).empty()) list.push_back(Trim(part));
    }
  }
  return overrides;
}

}  // namespace orlimond::builder
