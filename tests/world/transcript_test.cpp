/*
 * Tests the transcript built from the turn history. Command lines are marked with '>', reply lines
 * are split at paragraph marks and cut to fit, and each turn ends with a separator line. The tests
 * also cover the styled runs read back from each stored line, markup rendering, sound-cue removal
 * and appending to the newest reply. LineFits is the predicate that decides whether shown text
 * fits one line in a given style. Without one, the 85-character limit the tests describe applies.
 */
#include <gtest/gtest.h>

#include "world/transcript.h"

namespace orlimond::world {
namespace {

using History = std::array<HistoryEntry, kHistorySize>;

// The reply goes into the newest entry under the command "look". Dropping the first line (the
// command) and the last (the separator) leaves only the reply's lines.
std::vector<std::string> Lines(const std::string& reply, const LineFits& fits = {}) {
  History history;
  history[0] = {"look", reply};
  auto lines = fits ? BuildTranscriptLines(history, fits) : BuildTranscriptLines(history);
  return {lines.begin() + 1, lines.end() - 1};  // the reply lines alone
}

// Measures by the character count of the shown text, whatever its style.
LineFits AtMost(size_t characters) {
  return [characters](std::string_view shownText, TextStyle) { return shownText.size() <= characters; };
}

// history[0] is the newest turn and comes first. An entry with an empty command is left out even
// though its reply is not empty, and each turn ends with ">  ".
TEST(Transcript, NewestTurnFirstWithSeparators) {
  History history;
  history[0] = {"take lamp", "Okay."};
  history[1] = {"", "skipped"};
  history[2] = {"look", "A hall.!pI can go north."};
  const std::vector<std::string> expected{">take lamp", "Okay.", ">  ", ">look", "A hall.", "I can go north.", ">  "};
  EXPECT_EQ(BuildTranscriptLines(history), expected);
}

// Cut at the last space that leaves a line within 85 characters; the space is neither the
// end of one line nor the start of the next, and nothing is lost.
TEST(Transcript, LongRepliesAreCutAtTheLastSpaceThatFits) {
  const std::string word9 = "abcdefgh ";  // nine characters
  std::string reply;
  for (int i = 0; i < 22; ++i) reply += word9;
  // 22 words of nine characters, less the final space, give 197 characters.
  reply.pop_back();  // 197 characters
  const auto lines = Lines(reply);
  ASSERT_EQ(lines.size(), 3u);
  // Nine words take 80 characters, and a tenth would make 89, over 85, so the first cut falls
  // after 80. The rest splits into 80 and 35.
  EXPECT_EQ(lines[0].size(), 80u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 85u);
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
    // Joining with one blank restores the reply, so exactly one space was dropped at each cut.
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, reply);
}

TEST(Transcript, CutsAndParagraphs) {
  struct Case {
    std::string reply;
    LineFits fits;
    std::vector<std::string> lines;
  };
  const std::string x85(85, 'x');
  const std::string a80(80, 'a');
  // A trailing "!p" opens no empty line, but a leading one gives an empty first line. Eighty a's,
  // a blank and ten b's make 91 characters, so the cut falls at that blank.
  const Case cases[] = {
      {"!pAfter", {}, {"", "After"}},
      {"Before!p", {}, {"Before"}},
      {"One.!p !pTwo.", {}, {"One.", "", "Two."}},                  // "!p " opens no line with a blank
      {x85 + "yy", {}, {x85, "yy"}},                                // no space: cut after 85
      {" " + x85 + "z", {}, {x85, "z"}},                            // a leading space is dropped
      {a80 + " bbbbbbbbbb!pNext", {}, {a80, "bbbbbbbbbb", "Next"}},
      {"abcdefghij", AtMost(4), {"abcd", "efgh", "ij"}},           // a word wider than the line
      {"!ired balli! and !ia cati!", AtMost(10), {"!ired balli!", "and !ia cati!"}},  // marks take no width
      {"to  the   end", AtMost(7), {"to  the", "end"}},             // spaces between words stay
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.reply, c.fits), c.lines) << c.reply;
}

// A command too wide is cut like a reply, each part a command line; its marks are text.
TEST(Transcript, LongCommandsAreCutIntoCommandLines) {
  History history;
  history[0] = {"say !ihello there friend", "Nobody hears you."};
  const LineFits fits = [](std::string_view shownText, TextStyle style) {
    return shownText.size() <= (style == TextStyle::Echo ? 12u : 40u);
  };
  const std::vector<std::string> expected{">say !ihello", ">there friend", "Nobody hears you.", ">  "};
  EXPECT_EQ(BuildTranscriptLines(history, fits), expected);
}

TEST(Transcript, HighlightCarriesOverACut) {
  // The highlighted name starts near the width limit, so the cut falls inside it.
  const std::string reply = "Okay, I take " + std::string(60, 'x') + " !ithe very long golden key of the tower doori!.";
  History history;
  history[0] = {"take key", reply};
  const auto lines = BuildTranscriptLines(history);
  const auto runs = TranscriptLineRuns(lines, 2);
  ASSERT_FALSE(runs.empty());
  // The second reply line opens still highlighted, because a line with a closing mark and no
  // opening one is read as highlighted up to that mark.
  EXPECT_EQ(runs[0].style, TextStyle::Highlight);
}

TEST(Transcript, LineKindsAndStyles) {
  // Line kinds: an echo of a command, a reply with a stray '!' and a sound cue, a separator, and a
  // '>' line that is not a separator.
  const std::vector<std::string> lines{">look", "A !iredi!! hall <bell>", ">  ", "> odd reply"};
  EXPECT_EQ(TranscriptLineRuns(lines, 0), (std::vector<StyledRun>{{TextStyle::Echo, "look"}}));
  const std::vector<StyledRun> reply{{TextStyle::Normal, "A "},
                                     {TextStyle::Highlight, "red"},
                                     {TextStyle::Normal, "! hall <bell>"},
                                     {TextStyle::ParagraphEnd, "\n"}};
  // The '!' after the closing mark stays text, the cue "<bell>" stays in the transcript, and a
  // reply line ends with a ParagraphEnd run.
  EXPECT_EQ(TranscriptLineRuns(lines, 1), reply);
  EXPECT_EQ(TranscriptLineRuns(lines, 2), (std::vector<StyledRun>{{TextStyle::Echo, "  "}}));
  EXPECT_EQ(TranscriptLineRuns(lines, 3), (std::vector<StyledRun>{{TextStyle::Echo, " odd reply"}}));
  // An index past the last line gives no runs.
  EXPECT_TRUE(TranscriptLineRuns(lines, 4).empty());
}

TEST(Transcript, ScrollRange) {
  EXPECT_EQ(LastScrollPosition(std::vector<std::string>(12)), 0);
  EXPECT_EQ(LastScrollPosition(std::vector<std::string>(13)), 0);
  // The last position is the line count minus 13, never below zero: 30 lines give 17.
  EXPECT_EQ(LastScrollPosition(std::vector<std::string>(30)), 17);
}

TEST(Transcript, NeverMoreThanFourHundredAndOneLines) {
  History history;
  // Each reply holds many paragraph marks, so the full history would give far more lines than the
  // cap.
  for (auto& entry : history) entry = {"say", std::string(30, 'x') + std::string(25, '!') + "!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p"};
  EXPECT_EQ(BuildTranscriptLines(history).size(), 401u);
}

TEST(Markup, SoundCuesAreRemovedFromDescriptionsOnly) {
  EXPECT_EQ(RemoveSoundCues("A bell <bell.wav>rings."), "A bell rings.");
  EXPECT_EQ(RemoveSoundCues("Less < than"), "Less < than");
  // With true, sound cues and marks are removed and a paragraph mark becomes a line break.
  EXPECT_EQ(PlainText("Hall.<x>!pI can go !inorthi!.", true), "Hall.\nI can go north.");
  const auto runs = RenderMarkup("!iopen", false);
  EXPECT_EQ(runs[0].style, TextStyle::Highlight);  // no closing mark: the rest is highlighted
}

TEST(Markup, MarksAreFoundWhateverTheirLetterCase) {
  struct Case {
    std::string markup;
    std::vector<StyledRun> runs;
  };
  const Case cases[] = {
      {"One.!PTwo.",
       {{TextStyle::Normal, "One."}, {TextStyle::ParagraphEnd, "\n"}, {TextStyle::Normal, "Two."}, {TextStyle::ParagraphEnd, "\n"}}},
      {"A !Iredi! hall",
       {{TextStyle::Normal, "A "}, {TextStyle::Highlight, "red"}, {TextStyle::Normal, " hall"}, {TextStyle::ParagraphEnd, "\n"}}},
      {"A !iredI! hall",
       {{TextStyle::Normal, "A "}, {TextStyle::Highlight, "red"}, {TextStyle::Normal, " hall"}, {TextStyle::ParagraphEnd, "\n"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(RenderMarkup(c.markup, false), c.runs) << c.markup;
  // "!P" splits transcript lines just as "!p" does.
  EXPECT_EQ(Lines("Before!PAfter"), (std::vector<std::string>{"Before", "After"}));
  const std::vector<std::string> lines{"keyI! lies here."};  // a highlight continued from the line before
  EXPECT_EQ(TranscriptLineRuns(lines, 0)[0], (StyledRun{TextStyle::Highlight, "key"}));
}

TEST(AppendToLatestReply, AddsAParagraph) {
  GameState state;
  state.history[0] = {"take all", "Done."};
  AppendToLatestReply(state, "My hands are quite full.");
  // The added text follows "!p " and a blank; a blank after the mark opens no line with a blank.
  EXPECT_EQ(state.history[0].reply, "Done.!p My hands are quite full.");
}

}  // namespace
}  // namespace orlimond::world
