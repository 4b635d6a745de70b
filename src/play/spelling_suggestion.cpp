/*
 * Builds "Did you mean …?" offers. SuggestSpelling walks the tokens of the first sentence and
 * replaces each unknown word with the nearest known word, giving weight to the names of things in
 * view, which WordsInView gathers once per call. Any unknown word with no near word drops the
 * whole offer. Suggestion::Reply turns the result into the question shown, TakesSuggestion reads
 * the next line as an answer, and ReadOtherWords loads the world's extra word list.
 */
#include "play/spelling_suggestion.h"

#include <algorithm>

#include "play/failure_replies.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::play {
namespace {

// The token that stands in the command words where quoted text was typed; the text itself arrives
// separately as quotedText.
constexpr std::string_view kQuotePlace = "-direct-";

// Letters only (a hyphen or an apostrophe inside): numbers, codes and marks are left as typed.
bool LooksLikeAWord(std::string_view token) {
  // Bytes from 0x80 up pass, so words with code-page letters are checked too; a digit or other
  // mark anywhere leaves the token as typed.
  return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80 || c == '-' || c == '\'';
  });
}

// The values of one tag of an item line ("nou=" after "/" or ":").
void AddTagValues(std::string_view line, std::string_view tag, std::vector<std::string>& out) {
  for (size_t at = line.find(tag); at != std::string_view::npos; at = line.find(tag, at + 1)) {
    // The tag must begin a field, so "nou=" inside a longer tag name is skipped. Example:
    // "a:nou=lamp/adj=old" gives "lamp" for "nou=".
    if (at == 0 || (line[at - 1] != '/' && line[at - 1] != ':')) continue;
    const size_t start = at + tag.size();
    // A value runs to the next "/" or the end of the line; an empty value adds nothing.
    const size_t end = std::min(line.find('/', start), line.size());
    if (end > start) out.push_back(text::ToLower(line.substr(start, end - start)));
  }
}

std::string Quoted(const std::vector<std::string>& words) {
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    // "and" goes only before the last word: three words give "a", "b" and "c".
    if (i > 0) out += i + 1 == words.size() ? " and " : ", ";
    out += "\"" + words[i] + "\"";
  }
  return out;
}

}  // namespace

std::string Suggestion::Reply() const {
  std::string shown;
  const size_t quote = command.find('"');
  // Only the part before the first quote is put in capitals, so the quoted text keeps its letters;
  // with no quote, substr(0, npos) takes the whole command.
  shown = text::ToUpper(command.substr(0, quote));
  if (quote != std::string::npos) shown += command.substr(quote);
  return std::string("I don't know the word") + (unknown.size() > 1 ? "s " : " ") + Quoted(unknown) + ". Did you mean " +
         shown + "? (Press Enter, or type YES.)";
}

std::vector<std::string> WordsInView(const world::GameState& state) {
  std::vector<std::string> words;
  for (int item = 1; item <= state.ItemCount(); ++item) {
    const world::ItemState& thing = state.items[static_cast<size_t>(item)];
    const bool inView = thing.location == state.currentRoom || thing.location == world::kCarried ||
                        thing.location == world::kWorn;
    // Hidden items are skipped whether carried, worn or in the room.
    if (!inView || thing.hidden) continue;
    AddTagValues(state.ItemLine(item), "nou=", words);
    AddTagValues(state.ItemLine(item), "adj=", words);
  }
  return words;
}

std::optional<Suggestion> SuggestSpelling(const language::KnownWords& known, const world::GameState& state,
                                          const language::CommandWords& words, std::string_view quotedText) {
  Suggestion suggestion;
  std::vector<std::string> inView;
  bool inViewFound = false;
  for (int i = 0; i <= words.last; ++i) {
    const auto at = static_cast<size_t>(i);
    // Only the first sentence is offered; tokens after a conjunction are dropped from the command.
    if (words.classes[at] == "*conj") break;
    std::string word = words.tokens[at];
    if (word == kQuotePlace) {
      // The quoted text goes back in its place; one that could be read as markup is not offered.
      if (quotedText.find('!') != std::string_view::npos) return std::nullopt;
      word = "\"" + std::string(quotedText) + "\"";
    } else if (LooksLikeAWord(word) && !known.Knows(word)) {
      // The view words are gathered only at the first unknown word and reused for the rest.
      if (!inViewFound) {
        inView = WordsInView(state);
        inViewFound = true;
      }
      const auto nearest = known.Nearest(word, i == 0, words.classes[at], inView);
      // One unknown word with no near word drops the whole offer, so a half-corrected command is
      // never offered.
      if (!nearest) return std::nullopt;
      suggestion.unknown.push_back(word);
      word = *nearest;
    }
    // An empty token adds neither a word nor a space.
    if (word.empty()) continue;
    if (!suggestion.command.empty()) suggestion.command += ' ';
    suggestion.command += word;
  }
  // When every word is known there is nothing to correct, so no offer is made.
  if (suggestion.unknown.empty()) return std::nullopt;
  return suggestion;
}

bool TakesSuggestion(std::string_view typed) {
  const size_t start = typed.find_first_not_of(' ');
  // A line that is empty or all spaces takes the offer, like Enter alone.
  if (start == std::string_view::npos) return true;
  std::string answer = text::ToLower(typed.substr(start));
  while (!answer.empty() && (answer.back() == ' ' || answer.back() == '.' || answer.back() == '!')) answer.pop_back();
  return answer == "yes" || answer == "y";
}

std::vector<std::string> ReadOtherWords(const std::filesystem::path& root) {
  std::vector<std::string> words;
  auto content = text::ReadFileBytes(text::ResolvePath(root, kOtherWordsFile));
  // A file that cannot be read gives an empty list rather than an error; empty values in the file
  // are skipped.
  if (!content) return words;
  text::DelimitedValues values(std::move(*content));
  while (auto value = values.Next()) {
    if (!value->empty()) words.emplace_back(*value);
  }
  return words;
}

}  // namespace orlimond::play
