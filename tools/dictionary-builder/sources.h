#pragma once
// Readers of the Debian packages the dictionary data is built from. All text is UTF-8.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace orlimond::builder {

// WordNet's four parts of speech, in the order of its file names.
enum class WordClass { Noun, Verb, Adjective, Adverb };
inline constexpr std::array<WordClass, 4> kWordNetClasses{WordClass::Noun, WordClass::Verb, WordClass::Adjective,
                                                         WordClass::Adverb};

// The part-of-speech key of a class in the data: "n", "v", "adj", "adv".
inline const char* ClassKey(WordClass c) {
  static const char* const kKeys[] = {"n", "v", "adj", "adv"};
  return kKeys[static_cast<size_t>(c)];
}

// WordNet's data files read directly: lemmas with their commonest gloss per part of speech,
// the sense-tag counts as a frequency guide, and the exception lists of irregular forms.
class WordNet {
 public:
  static WordNet Load(const std::filesystem::path& folder);

  struct Lemma {
    std::array<bool, 4> present{};
    std::array<std::vector<long>, 4> offsets;  // the synsets of each part of speech, commonest first
    std::array<int, 4> tagCount{};  // how often the lemma was tagged in the sense-tagged corpus
    int TotalTags() const { return tagCount[0] + tagCount[1] + tagCount[2] + tagCount[3]; }
  };

  const Lemma* Find(const std::string& lemma) const;

  // The gloss of the lemma's sense (1 = the commonest), without example sentences; empty when
  // the lemma has no such sense.
  std::string Gloss(const Lemma& lemma, WordClass wordClass, int sense = 1) const;

  // The other words of the lemma's sense (1 = the commonest), such as "intestine" for "gut".
  std::vector<std::string> Synonyms(const Lemma& lemma, WordClass wordClass, int sense) const;

  // Dictionary forms of an inflected word: exception lists, then WordNet's suffix rules.
  std::vector<std::string> BaseForms(const std::string& word) const;

  // form -> base pairs of one exception file (verb.exc, noun.exc, adj.exc).
  const std::multimap<std::string, std::string>& Exceptions(WordClass wordClass) const {
    return exceptions_[static_cast<size_t>(wordClass)];
  }

 private:
  std::unordered_map<std::string, Lemma> lemmas_;
  std::array<std::string, 4> data_;
  std::array<std::multimap<std::string, std::string>, 4> exceptions_;
};

// One translation of FreeDict English-Czech: the part-of-speech tag of its entry ("n", "v",
// "adj", … or empty) and the Czech text.
struct Translation {
  std::string tag;
  std::string czech;
  bool specialised = false;  // noted with its use or register: "věž (v šachu)", "[zast]"
};

// FreeDict's dictd files: headword (exact spelling) -> translations in file order.
std::unordered_map<std::string, std::vector<Translation>> LoadFreeDict(const std::filesystem::path& index,
                                                                       const std::filesystem::path& dictionary);

// SCOWL's English words, each with the smallest size level that lists it.
std::map<std::string, int> LoadScowl(const std::filesystem::path& folder, int largestLevel);

// The words of one SCOWL variety ("american", "british") up to a size level.
std::set<std::string> LoadScowlVariety(const std::filesystem::path& folder, const std::string& variety, int largestLevel);

// CLDR's English text-to-speech names of emoji: name -> emoji (the first in file order).
std::map<std::string, std::string> LoadEmojiNames(const std::filesystem::path& annotations);

// The date ("YYYY-MM-DD") of a Debian package's newest changelog entry; empty when unknown.
std::string DebianPackageDate(const std::string& package);

// A hand-checked irregular forms file: base forms with their "+form" values, in file order.
struct IrregularGroup {
  std::string base;
  std::vector<std::string> forms;
};
std::vector<IrregularGroup> LoadIrregularList(const std::filesystem::path& file);

// Best-first translations: (headword, part of speech) -> translations.
std::map<std::pair<std::string, std::string>, std::vector<std::string>> LoadOverrides(const std::filesystem::path& file);

std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace orlimond::builder
