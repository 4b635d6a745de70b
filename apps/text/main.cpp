// orlimond-text: the terminal game, and one-off dictionary look-ups.

#include <iostream>
#include <string>
#include <vector>

#include "dictionary/lookup_json.h"
#include "shell/leftover_files.h"
#include "terminal_play.h"
#include "text/code_page.h"

namespace {

constexpr const char* kUsage =
    "usage: orlimond-text [--root DIR] [--json]\n"
    "       orlimond-text [--root DIR] --lookup en|cz TEXT\n"
    "  --root DIR   the folder that holds the game folder Orlimond (default: the current folder)\n"
    "  --json       one JSON object per line of input, for tools and tests\n"
    "  --lookup     look TEXT up in the English or the Czech-English dictionary and print JSON\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace orlimond;
  const std::vector<std::string> args(argv + 1, argv + argc);
  apps::PlayOptions options;
  std::string lookupLanguage;
  std::string lookupText;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--root" && i + 1 < args.size()) {
      options.root = args[++i];
    } else if (args[i] == "--json") {
      options.json = true;
    } else if (args[i] == "--lookup" && i + 2 < args.size() && (args[i + 1] == "en" || args[i + 1] == "cz")) {
      lookupLanguage = args[++i];
      lookupText = args[++i];
    } else {
      std::cerr << kUsage;
      return args[i] == "--help" ? 0 : 2;
    }
  }
  if (!lookupLanguage.empty()) {
    std::cout << dictionary::LookupJson(options.root, lookupLanguage == "cz", text::FromUtf8(lookupText)) << "\n";
    return 0;
  }
  shell::RemoveLeftoverTemporaries(options.root);
  return apps::Play(options);
}
