#pragma once
// The learner's core: hand-checked entries kept beside the builder as a UTF-8 table, one line a
// record, in the order a teacher gives them:
//   headword | part of speech | Czech, Czech, … | sense
// The sense is the number of the WordNet sense whose definition fits the first translation
// (1, the commonest, when left out), "-" for no definition, or "=" and a definition of its own.
// Lines that are empty or begin with "#" are comments. A headword of several words (a phrasal
// verb, a fixed phrase) has them separated by single blanks.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orlimond::builder {

struct CoreEntry {
  std::string headword;
  std::string classKey;  // n v adj adv pron prep conj det num interj
  std::vector<std::string> translations;
  int sense = 1;           // 0: no WordNet sense
  std::string definition;  // the entry's own definition, used instead of WordNet's
  std::string file;  // the table's name, for messages
  int line = 0;

  bool IsPhrase() const { return headword.find(' ') != std::string::npos; }
};

struct LearnerCore {
  std::vector<CoreEntry> entries;                         // in file order
  std::map<std::string, std::vector<size_t>> byHeadword;  // lower-case headword -> entries
};

// Reads the tables in order into one core; a malformed line stops the build with its file and number.
LearnerCore LoadLearnerCore(const std::vector<std::filesystem::path>& files);

// Lower case of an ASCII headword.
std::string LowerAscii(std::string s);

}  // namespace orlimond::builder
