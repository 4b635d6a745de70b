#pragma once
// The distinct English words of the story the player has been shown (room descriptions and
// replies), kept across games in the player's folder beside the review list: a header line,
// then one word a line, in lower case, in the code page.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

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
  // Looked up by a view of the text, with no string made for a word already there.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
  };
  std::unordered_set<std::string, Hash, std::equal_to<>> words_;
  std::string problem_;
};

}  // namespace orlimond::review
