#pragma once
// The inflected forms of Czech words, made from the suffix rules of Debian's Czech dictionary for
// hunspell (cs_CZ.aff) and the flags its word list (cs_CZ.dic) gives each word. All text is UTF-8.

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace orlimond::builder {

class CzechMorphology {
 public:
  // Throws when either file cannot be read.
  CzechMorphology(const std::filesystem::path& affix, const std::filesystem::path& words);

  // Every form the suffix rules make of `lemma` under the flags the word list gives it, the lemma
  // itself first; only the lemma when the word list does not hold it.
  std::vector<std::string> Forms(const std::string& lemma) const;

 private:
  struct Rule {
    std::u32string strip;
    std::u32string add;
    std::vector<std::u32string> condition;  // one set of letters per place; "^" first negates it
  };

  static bool Matches(const Rule& rule, const std::u32string& word);

  std::map<char32_t, std::vector<Rule>> suffixes_;
  std::unordered_map<std::string, std::vector<std::u32string>> flags_;  // word -> flags of each of its lines
};

std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace orlimond::builder
