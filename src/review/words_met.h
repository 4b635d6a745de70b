#pragma once
// The distinct English words of the story the player has been shown (room descriptions and
// replies), kept across games in the player's folder beside the review list: a header line,
// then one word a line, in lower case, in the code page.

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace orlimond::review {

inline constexpr std::string_view kWordsMetFile = "Lexora/Lessons/Orlimond words met.txt";

class WordsMet {
 public:
  // The player's words; no file is none. A damaged file is told and is not written over.
  static WordsMet Load(const std::filesystem::path& root);

  // Adds the words of game text (markup); true when any was new.
  bool AddText(std::string_view markup);

  size_t size() const { return words_.size(); }
  bool contains(const std::string& word) const { return words_.contains(word); }
  const std::string& problem() const { return problem_; }

  // Replaces the file once its new content is complete (unsynced: it is written with every
  // automatic save); false when it cannot be written or must not be.
  bool Write(const std::filesystem::path& root) const;

 private:
  std::set<std::string> words_;
  std::string problem_;
};

}  // namespace orlimond::review
