/*
 * Reads the story's glossary file into senses, one per accepted line, and a problem text for each
 * rejected line, then picks among a word's senses for a sentence. ParseStoryGlossary cuts the text
 * into lines, Columns splits each line at "|", and ReadSense checks the columns and fills a
 * StorySense. FindStorySense only reads the parsed result.
 */
#include "dictionary/story_glossary.h"

#include <algorithm>

#include "dictionary/data_files.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/trimmed.h"

namespace orlimond::dictionary {
namespace {

constexpr std::string_view kBlanks = " \t";

std::vector<std::string> Columns(std::string_view line) {
  std::vector<std::string> columns;
  for (;;) {
    const size_t bar = line.find('|');
    // A line without "|" gives one column, which ReadSense rejects; a trailing "|" gives an empty
    // last column.
    columns.emplace_back(text::Trimmed(line.substr(0, bar), kBlanks));
    if (bar == std::string_view::npos) return columns;
    line.remove_prefix(bar + 1);
  }
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return text::ToLower(text).find(text::ToLower(part)) != std::string::npos;
}

// The sense from one line's columns, or the reason it is none.
std::string ReadSense(const std::vector<std::string>& columns, StorySense& sense) {
  if (columns.size() < 2 || columns.size() > 5) return "expected 2 to 5 columns separated by \"|\"";
  sense.word = text::ToLower(columns[0]);
  if (sense.word.empty()) return "no word";
  const std::string& part = columns[1];
  // The part of speech is the last space-separated token of the second column and anything before
  // it is the headword. "stand v." gives stand and v.; "n." leaves the word itself as headword.
  const size_t space = part.find_last_of(' ');
  sense.part = space == std::string::npos ? part : part.substr(space + 1);
  sense.headword = space == std::string::npos ? sense.word : std::string(text::Trimmed(std::string_view(part).substr(0, space), kBlanks));
  if (sense.part.empty() || sense.part.back() != '.') return "no part of speech (such as \"n.\") in the second column";
  if (columns.size() > 2) sense.czech = columns[2];
  if (columns.size() > 3) sense.gloss = columns[3];
  if (columns.size() > 4) sense.phrase = text::ToLower(columns[4]);
  if (!sense.phrase.empty() && !ContainsIgnoringCase(sense.phrase, sense.word)) return "the phrase does not hold the word";
  return {};
}

}  // namespace

StoryGlossary ParseStoryGlossary(std::string_view content) {
  StoryGlossary glossary;
  size_t number = 0;
  while (!content.empty()) {
    const size_t end = content.find_first_of("\r\n");
    const std::string_view line = text::Trimmed(content.substr(0, end), kBlanks);
    // Accepts CRLF, CR or LF endings, counting one line per ending. Blank and comment lines are
    // counted too, so problem texts carry the file's own line numbers.
    content.remove_prefix(end == std::string_view::npos ? content.size() : end);
    if (!content.empty() && content.front() == '\r') content.remove_prefix(1);
    if (!content.empty() && content.front() == '\n') content.remove_prefix(1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    StorySense sense;
    if (const std::string why = ReadSense(Columns(line), sense); !why.empty()) {
      glossary.problems.push_back("line " + std::to_string(number) + ": " + why);
    } else {
      glossary.senses.push_back(std::move(sense));
    }
  }
  return glossary;
}

StoryGlossary LoadStoryGlossary(const std::filesystem::path& root) {
  const auto content = ReadReadableBytes(text::ResolvePath(root, kStoryGlossaryFile));
  // A missing or unreadable file yields an empty glossary with no problems.
  return content ? ParseStoryGlossary(*content) : StoryGlossary{};
}

const StorySense* FindStorySense(const StoryGlossary& glossary, std::string_view word, std::string_view sentence) {
  const StorySense* usual = nullptr;
  const StorySense* first = nullptr;
  // A phrase sense whose phrase the sentence holds wins at once, in file order. Otherwise the
  // first phrase-free sense is kept, and failing that the first sense of any kind.
  for (const StorySense& sense : glossary.senses) {
    if (!text::EqualsIgnoringCase(sense.word, word)) continue;
    if (!first) first = &sense;
    if (sense.phrase.empty()) {
      if (!usual) usual = &sense;
    } else if (ContainsIgnoringCase(sentence, sense.phrase)) {
      return &sense;
    }
  }
  return usual ? usual : first;
}

}  // namespace orlimond::dictionary
