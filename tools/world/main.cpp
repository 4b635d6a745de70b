// orlimond-world: a tool for world authors. Scrambles and unscrambles world list files,
// checks a game folder, and assembles the playable folder from the source form.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "assemble.h"
#include "world/list_file.h"
#include "world/world_check.h"
#include "language/lexicon.h"
#include "language/lexicon_check.h"
#include "language/rule_check.h"
#include "text/letter_case.h"
#include "text/text_file.h"

namespace {

using namespace orlimond;

// Printed to stdout for --help, and to stderr with exit code 2 when the arguments match no
// command.
constexpr const char* kUsage =
    "usage: orlimond-world scramble IN OUT     scramble a plain world list file\n"
    "       orlimond-world unscramble IN OUT   unscramble a scrambled world list file\n"
    "       orlimond-world check ROOT          check the world files and the lexicon of ROOT/Orlimond/data\n"
    "       orlimond-world assemble SRC DEST   make the playable folder DEST from the source SRC\n"
    "       orlimond-world --help | --version\n";

// Keeps line 1 as it is apart from the "encrypted" mark, and passes every other line through.
int Convert(const std::string& in, const std::string& out, bool scramble) {
  auto lines = text::ReadLines(in);
  if (!lines || lines->empty()) {
    std::cerr << in << ": cannot be read or is empty\n";
    return 1;
  }
  // The comparison ignores case, so "ENCRYPTED" counts as scrambled; any other first line counts
  // as plain.
  const bool scrambled = text::EqualsIgnoringCase((*lines)[0], "encrypted");
  // This refuses to scramble twice, and refuses to unscramble a file that is not marked as
  // scrambled.
  if (scramble == scrambled) {
    std::cerr << in << ": is " << (scrambled ? "already scrambled" : "not scrambled") << "\n";
    return 1;
  }
  (*lines)[0] = scramble ? "encrypted" : "plain";
  for (size_t i = 1; i < lines->size(); ++i) {
    std::string& line = (*lines)[i];
    // Stops at the first bad line, before anything is written, so nothing is written to out.
    if (scramble && !world::CanScramble(line)) {
      std::cerr << in << ", line " << i + 1 << ": holds a control character that scrambling would turn into a line end\n";
      return 1;
    }
    line = scramble ? world::ScrambleLine(line) : world::UnscrambleLine(line);
  }
  if (!text::WriteFileAtomically(out, text::JoinLines(*lines))) {
    std::cerr << out << ": cannot be written\n";
    return 1;
  }
  return 0;
}

// Collects the world-file, rule-file and lexicon problems into one list. The lexicon is checked
// only if it loads; otherwise its load error alone is listed. Any problem gives exit code 1.
int Check(const std::string& root) {
  auto errors = world::CheckWorldFiles(root);
  for (auto& problem : language::RuleFileProblems(root)) errors.push_back(std::move(problem));
  if (auto lexicon = language::LoadLexicon(root); !lexicon.lexicon) {
    errors.push_back(lexicon.error);
  } else {
    for (auto& problem : language::LexiconProblems(*lexicon.lexicon)) errors.push_back(std::move(problem));
  }
  for (const auto& error : errors) std::cout << error.Message() << "\n";
  if (errors.empty()) std::cout << "The world has no problems.\n";
  return errors.empty() ? 0 : 1;
}

int Assemble(const std::string& source, const std::string& target) {
  // Problems go to stderr, and the exit code is 0 only when the list is empty.
  const auto problems = tools::AssembleGame(source, target);
  for (const auto& problem : problems) std::cerr << problem << "\n";
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0], the program name, is skipped, so args[0] is the command.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "scramble") return Convert(args[1], args[2], true);
  if (args.size() == 3 && args[0] == "unscramble") return Convert(args[1], args[2], false);
  if (args.size() == 2 && args[0] == "check") return Check(args[1]);
  if (args.size() == 3 && args[0] == "assemble") return Assemble(args[1], args[2]);
  if (args.size() == 1 && args[0] == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << "orlimond-world " << ORLIMOND_VERSION << "\n";
    return 0;
  }
  // A wrong command or argument count exits with 2, unlike the 1 that a failed command returns.
  std::cerr << kUsage;
  return 2;
}
