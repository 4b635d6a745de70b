// orlimond-deck: writes the words kept for review as an Anki deck. A program of its own, so that
// the terminal game starts without loading SQLite and the zip library.

#include <filesystem>
#include <iostream>
#include <string>

#include "deck/anki_deck.h"
#include "text/code_page.h"
#include "wrapped_text.h"

int main(int argc, char** argv) {
  using namespace orlimond;
  if (argc != 4 || std::string(argv[1]) != "--root") {
    std::cerr << "usage: orlimond-deck --root DIR FILE\n"
                 "  writes the review list of the game folder DIR as an Anki deck FILE (.apkg) and a text\n"
                 "  file beside it (.txt) for Anki's text import\n";
    return 2;
  }
  const std::filesystem::path file = argv[3];
  const std::string problem = deck::ExportAnki(argv[2], file);
  if (!problem.empty()) {
    std::cerr << "orlimond-text: " << apps::ShownText(text::ToUtf8(problem)) << "\n";
    return 1;
  }
  std::cout << "Written " << file.string() << " and " << deck::TextExportPath(file).string() << "\n";
  return 0;
}
