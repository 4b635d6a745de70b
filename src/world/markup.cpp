/*
 * Turns game markup into styled runs and plain text. RenderMarkup can strip sound cues first, then
 * splits the text at "!p" marks and each paragraph at "!i" … "i!" pairs. PlainText flattens those
 * runs, putting a separator where paragraphs meet. Marks match in any letter case.
 */
#include "world/markup.h"

#include "text/letter_case.h"

namespace orlimond::world {
namespace {

// Marks are found whatever the letter case: "!P" breaks a paragraph like "!p".
size_t FindMark(std::string_view text, std::string_view mark) { return text::FindIgnoringCase(text, mark); }

}  // namespace

std::string RemoveSoundCues(std::string_view text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t open = text.find('<', pos);
    // With no '<' left, close stays npos, so the rest is copied as it is. A '<' with no later '>'
    // is kept along with everything after it.
    const size_t close = open == std::string_view::npos ? open : text.find('>', open + 1);
    if (close == std::string_view::npos) {
      out += text.substr(pos);
      break;
    }
    // The text before the cue is kept, and the cue itself is skipped by moving past its '>'.
    out += text.substr(pos, open - pos);
    pos = close + 1;
  }
  return out;
}

std::vector<StyledRun> RenderMarkup(std::string_view input, bool removeCues) {
  const std::string source = removeCues ? RemoveSoundCues(input) : std::string(input);
  std::string_view text = source;
  std::vector<StyledRun> runs;
  auto add = [&runs](TextStyle style, std::string_view piece) {
    if (!piece.empty()) runs.push_back({style, std::string(piece)});
  };
  while (true) {
    std::string_view paragraph = text;
    std::string_view rest;
    // Only the first "!p" splits this round, and the text after it is handled by the next round.
    if (const size_t mark = FindMark(text, "!p"); mark != std::string_view::npos) {
      paragraph = text.substr(0, mark);
      rest = text.substr(mark + 2);
    }
    while (true) {
      const size_t open = FindMark(paragraph, "!i");
      if (open == std::string_view::npos) break;
      add(TextStyle::Normal, paragraph.substr(0, open));
      paragraph.remove_prefix(open + 2);
      // An "!i" that is never closed highlights the rest of the paragraph.
      const size_t close = FindMark(paragraph, "i!");
      add(TextStyle::Highlight, paragraph.substr(0, close));
      paragraph.remove_prefix(close == std::string_view::npos ? paragraph.size() : close + 2);
    }
    add(TextStyle::Normal, paragraph);
    runs.push_back({TextStyle::ParagraphEnd, "\n"});
    // Text that ends in "!p" leaves rest empty, so "a!p" yields one paragraph end, not two. Empty
    // input still yields a single ParagraphEnd run.
    if (rest.empty()) break;
    text = rest;
  }
  return runs;
}

std::string PlainText(std::string_view text, bool removeCues, std::string_view paragraphSeparator) {
  std::string out;
  bool paragraphEnded = false;
  for (const StyledRun& run : RenderMarkup(text, removeCues)) {
    if (run.style == TextStyle::ParagraphEnd) {
      paragraphEnded = true;
      continue;
    }
    // The separator goes only between text across one or more paragraph ends, so "a!p!pb" gives
    // "a", one separator, then "b". Nothing is added before the first text or after the last.
    if (paragraphEnded && !out.empty()) out += paragraphSeparator;
    paragraphEnded = false;
    out += run.text;
  }
  return out;
}

}  // namespace orlimond::world
