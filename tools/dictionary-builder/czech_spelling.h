#pragma once
// The Czech spell check of translations, with Debian's Czech dictionary for hunspell.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orlimond::builder {

class CzechSpelling {
 public:
  // Throws when the dictionary cannot be loaded.
  explicit CzechSpelling(const std::filesystem::path& affix, const std::filesystem::path& words);
  ~CzechSpelling();
  CzechSpelling(const CzechSpelling&) = delete;
  CzechSpelling& operator=(const CzechSpelling&) = delete;

  // The first word of a UTF-8 translation that the dictionary rejects, or the empty text. The
  // English headword itself passes: a name stays as it is ("Agnes, ženské jméno").
  std::string FirstRejected(const std::string& translation, const std::string& headword = {}) const;

  // The dictionary forms the spell checker's stemming gives a single word.
  std::vector<std::string> Stems(const std::string& word) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orlimond::builder
