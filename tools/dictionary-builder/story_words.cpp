#include "story_words.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "play/help_page.h"

namespace orlimond::builder {
namespace {

// Fields of the world files that hold text a player reads.
constexpr std::array<std::string_view, 10> kTextFields{"dsc", "nme", "rbt", "at1", "at2", "mtx",
                                                       "nm1", "nm2", "exm", "txt"};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A line with a letter outside ASCII is Czech: the English texts use none.
bool IsCzechLine(const std::string& line) {
  return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC3; });
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

// Letters joined to digits ("17th", "4any") are no word.
void SplitWords(std::string_view text, std::vector<std::string>& words) {
  std::string word;
  bool digits = false;
  for (size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    const bool innerApostrophe = c == '\'' && !word.empty() && i + 1 < text.size() && IsAsciiLetter(text[i + 1]);
    if (IsAsciiLetter(c) || innerApostrophe || (c >= '0' && c <= '9')) {
      digits = digits || (c >= '0' && c <= '9');
      word += c;
      continue;
    }
    if (!digits && (word.size() > 1 || word == "a" || word == "A" || word == "I")) words.push_back(word);
    word.clear();
    digits = false;
  }
}

// The text of a world line "key:value/key:value/…/"; a room's first field is "rm:NN-dsc:text".
void TextFieldsOf(const std::string& line, std::vector<std::string>& words) {
  std::istringstream fields(line);
  for (std::string field; std::getline(fields, field, '/');) {
    if (field.rfind("rm:", 0) == 0 && field.find("-dsc:") != std::string::npos) field = field.substr(field.find("-") + 1);
    const size_t colon = field.find(':');
    if (colon == std::string::npos) continue;
    const std::string_view key(field.data(), colon);
    if (std::find(kTextFields.begin(), kTextFields.end(), key) != kTextFields.end()) {
      SplitWords(std::string_view(field).substr(colon + 1), words);
    }
  }
}

}  // namespace

std::vector<std::string> WordsOfGameLine(const std::string& raw) {
  // A help page's mark of the front ends a line is for is no text.
  std::string line(play::WithoutFrontEndMark(raw));
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  std::vector<std::string> words;
  if (line.empty() || line[0] == '*' || IsCzechLine(line) || line == "plain") return words;
  // A data line without text, such as the end mark "rm:00".
  if (line.find(':') != std::string::npos && line.find(' ') == std::string::npos) return words;
  if (line.back() == '/') {
    TextFieldsOf(line, words);
  } else {
    SplitWords(line[0] == '+' ? std::string_view(line).substr(1) : std::string_view(line), words);
  }
  return words;
}

std::vector<std::string> LoadStoryWords(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (Lower(it->path().extension().string()) == ".dat") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  std::set<std::string> words;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    size_t czech = 0, nonEmpty = 0;
    for (std::string line; std::getline(in, line);) {
      if (IsCzechLine(line)) ++czech;
      if (line.find_first_not_of(" \r") != std::string::npos) ++nonEmpty;
      lines.push_back(std::move(line));
    }
    // A Czech page: even its headings without accents ("Pohyb") are Czech.
    if (2 * czech > nonEmpty) continue;
    for (const std::string& line : lines) {
      for (const std::string& word : WordsOfGameLine(line)) words.insert(Lower(word));
    }
  }
  return {words.begin(), words.end()};
}

}  // namespace orlimond::builder
