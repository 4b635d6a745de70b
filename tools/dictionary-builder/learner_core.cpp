/*
 * Reads hand-written pipe-separated tables into CoreEntry records and indexes them by lower-cased
 * headword. LoadLearnerCore reads each file line by line, skips blank and "#" lines, and passes
 * the rest to ParseLine, which splits and checks the fields and throws a runtime_error naming the
 * file, line and text at the first bad field. Entries keep file order across all files, and
 * byHeadword holds indices into that vector.
 */
#include "learner_core.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace orlimond::builder {
namespace {

// A part of speech outside this set is rejected by ParseLine.
const std::set<std::string> kClasses = {"n", "v", "adj", "adv", "pron", "prep", "conj", "det", "num", "interj"};

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Each part is trimmed of blanks, tabs and carriage returns.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(Trim(part));
  // getline yields no empty last part after a trailing separator, so it is added here:
  // "run|v|běžet|" gives four fields with an empty sense, which leaves sense at its default 1.
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

CoreEntry ParseLine(const std::string& line, const std::string& file, int number) {
  const auto fail = [&](const std::string& why) {
    return std::runtime_error(file + ", line " + std::to_string(number) + ": " + why + ": " + line);
  };
  const auto fields = Split(line, '|');
  if (fields.size() < 3 || fields.size() > 4) throw fail("expected 3 or 4 fields separated by |");
  CoreEntry entry;
  entry.file = file;
  entry.line = number;
  entry.headword = fields[0];
  entry.classKey = fields[1];
  if (entry.headword.empty()) throw fail("no headword");
  if (entry.headword.find('\t') != std::string::npos || entry.headword.find("  ") != std::string::npos) {
    throw fail("the words of a headword are separated by single blanks");
  }
  if (!kClasses.count(entry.classKey)) throw fail("unknown part of speech \"" + entry.classKey + "\"");
  for (const std::string& czech : Split(fields[2], ',')) {
    if (czech.empty()) throw fail("empty translation");
    entry.translations.push_back(czech);
  }
  // A three-field line and an empty fourth field both keep the default sense 1; "-" and "=text"
  // both set it to 0.
  const std::string sense = fields.size() == 4 ? fields[3] : "";
  if (sense == "-") {
    entry.sense = 0;
  } else if (!sense.empty() && sense[0] == '=') {
    entry.sense = 0;
    entry.definition = Trim(sense.substr(1));
    if (entry.definition.empty()) throw fail("empty definition");
  } else if (!sense.empty()) {
    // Only digits are allowed, so a sign such as "+2" is rejected here and "0" is rejected by the
    // check below.
    if (sense.find_first_not_of("0123456789") != std::string::npos) throw fail("sense is not a number, - or =text");
    entry.sense = std::stoi(sense);
    if (entry.sense < 1) throw fail("senses count from 1");
  }
  return entry;
}

}  // namespace

// Only the bytes A to Z are changed, so the bytes of UTF-8 letters such as Czech ones pass through
// unchanged.
std::string LowerAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

LearnerCore LoadLearnerCore(const std::vector<std::filesystem::path>& files) {
  LearnerCore core;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const std::string name = file.filename().string();
    // Every physical line is counted, comments included, so messages point at the real line in the
    // file.
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      // Drops the carriage return of CRLF files before the line is checked and parsed.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (Trim(line).empty() || Trim(line)[0] == '#') continue;
      core.entries.push_back(ParseLine(line, name, number));
      // Equal headwords that differ only in ASCII case share one key, and each repeat appends its
      // index rather than replacing the earlier one.
      core.byHeadword[LowerAscii(core.entries.back().headword)].push_back(core.entries.size() - 1);
    }
  }
  return core;
}

}  // namespace orlimond::builder
