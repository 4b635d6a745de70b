/*
 * Looks for one combination in the loaded lists: an empty word that is a conjunction, together
 * with a verb phrase whose looked-up code is world::kNoOwnVerb. It reports at most one problem,
 * placed at the conjunction's line of the word list.
 */
#include "language/lexicon_check.h"

#include <string>

namespace orlimond::language {
namespace {

std::string_view EntryText(std::string_view line) { return line.starts_with('+') ? line.substr(1) : line; }

// The file line of the first empty conjunction, or 0.
int EmptyConjunctionLine(const Lexicon& lexicon) {
  // The empty text must be listed once and only under "*conj"; another section or a second listing
  // gives a different class and no report.
  if (ClassOf(lexicon, "") != "*conj") return 0;
  std::string_view section;
  for (size_t i = 0; i < lexicon.words().size(); ++i) {
    std::string_view line = lexicon.words()[i];
    // Headers are compared as written here, while ClassOf lowercases section names.
    if (line.starts_with('*')) {
      section = line;
    } else if (section == "*conj" && EntryText(line).empty()) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// The file line of a verb phrase whose code is world::kNoOwnVerb, or 0.
int NoOwnVerbLine(const Lexicon& lexicon) {
  for (size_t i = 0; i < lexicon.verbs().size(); ++i) {
    std::string_view line = lexicon.verbs()[i];
    if (line.starts_with('*')) continue;
    // The code is looked up by text, so a duplicate phrase gets the code of its first line.
    if (VerbCodeOf(lexicon, EntryText(line)) == world::kNoOwnVerb) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

std::vector<world::LoadError> LexiconProblems(const Lexicon& lexicon) {
  std::vector<world::LoadError> problems;
  const int conjunction = EmptyConjunctionLine(lexicon);
  // The verb list is scanned only once an empty conjunction has been found.
  if (conjunction == 0) return problems;
  const int verb = NoOwnVerbLine(lexicon);
  if (verb == 0) return problems;
  problems.push_back({kWordListFile, conjunction,
                      "an empty conjunction, with the verb code " + std::to_string(world::kNoOwnVerb) + " of verbs.dat line " + std::to_string(verb) +
                          ", splits a sentence without a verb off again and again: a typed line such as "
                          "\"and\" and a word that is no verb would never end"});
  return problems;
}

}  // namespace orlimond::language
