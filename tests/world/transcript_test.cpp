#include <gtest/gtest.h>

#include "world/transcript.h"

namespace orlimond::world {
namespace {

using History = std::array<HistoryEntry, kHistorySize>;

std::vector<std::string> Lines(const std::string& reply) {
  History history;
  history[0] = {"look", reply};
  auto lines = BuildTranscriptLines(history);
  return {lines.begin() + 1, lines.end() - 1};  // the reply lines alone
}

TEST(Transcript, NewestTurnFirstWithSeparators) {
  History history;
  history[0] = {"take lamp", "Okay."};
  history[1] = {"", "skipped"};
  history[2] = {"look", "A hall.!pI can go north."};
  const std::vector<std::string> expected{">take lamp", "Okay.", ">  ", ">look", "A hall.", "I can go north.", ">  "};
  EXPECT_EQ(BuildTranscriptLines(history), expected);
}

TEST(Transcript, LongRepliesAreCutAtTheLastSpaceWithinEightyFiveCharacters) {
  const std::string word9 = "abcdefgh ";  // nine characters
  std::string reply;
  for (int i = 0; i < 22; ++i) reply += word9;  // 198 characters
  const auto lines = Lines(reply);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 81u);  // up to and including the space at position 81
  EXPECT_EQ(lines[0].back(), ' ');
  EXPECT_EQ(lines[1][0], ' ');  // the space also begins the continuation
  EXPECT_LE(lines[1].size(), 85u);
}

TEST(Transcript, CutsAndParagraphs) {
  struct Case {
    std::string reply;
    std::vector<std::string> lines;
  };
  const std::string x85(85, 'x');
  const Case cases[] = {
      {"!pAfter", {"", "After"}},
      {"Before!p", {"Before"}},
      {x85 + "yy", {x85, "yy"}},                                     // no space: cut after 85
      {" " + x85 + "z", {" " + x85.substr(0, 84), "xz"}},            // a leading space is no place to cut
      {std::string(80, 'a') + " bbbbbbbbbb!pNext", {std::string(80, 'a') + " ", " bbbbbbbbbb", "Next"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.reply), c.lines) << c.reply;
}

TEST(Transcript, HighlightCarriesOverACut) {
  const std::string reply = "Okay, I take " + std::string(60, 'x') + " !ithe very long golden key of the tower doori!.";
  History history;
  history[0] = {"take key", reply};
  const auto lines = BuildTranscriptLines(history);
  const auto runs = TranscriptLineRuns(lines, 2);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].style, TextStyle::Highlight);
}

TEST(Transcript, LineKindsAndStyles) {
  const std::vector<std::string> lines{">look", "A !iredi!! hall <bell>", ">  ", "> odd reply"};
  EXPECT_EQ(TranscriptLineRuns(lines, 0), (std::vector<StyledRun>{{TextStyle::Echo, "look"}}));
  const std::vector<StyledRun> reply{{TextStyle::Normal, "A "},
                                     {TextStyle::Highlight, "red"},
                                     {TextStyle::Normal, "! hall <bell>"},
                                     {TextStyle::ParagraphEnd, "\n"}};
  EXPECT_EQ(TranscriptLineRuns(lines, 1), reply);
  EXPECT_EQ(TranscriptLineRuns(lines, 2), (std::vector<StyledRun>{{TextStyle::Echo, "  "}}));
  EXPECT_EQ(TranscriptLineRuns(lines, 3), (std::vector<StyledRun>{{TextStyle::Echo, " odd reply"}}));
  EXPECT_TRUE(TranscriptLineRuns(lines, 4).empty());
}

TEST(Transcript, ScrollRange) {
  EXPECT_EQ(LastScrollPosition(std::vector<std::string>(12)), 0);
  EXPECT_EQ(LastScrollPosition(std::vector<std::string>(13)), 0);
  EXPECT_EQ(LastScrollPosition(std::vector<std::string>(30)), 17);
}

TEST(Transcript, NeverMoreThanFourHundredAndOneLines) {
  History history;
  for (auto& entry : history) entry = {"say", std::string(30, 'x') + std::string(25, '!') + "!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p!p"};
  EXPECT_EQ(BuildTranscriptLines(history).size(), 401u);
}

TEST(Markup, SoundCuesAreRemovedFromDescriptionsOnly) {
  EXPECT_EQ(RemoveSoundCues("A bell <bell.wav>rings."), "A bell rings.");
  EXPECT_EQ(RemoveSoundCues("Less < than"), "Less < than");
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
  EXPECT_EQ(Lines("Before!PAfter"), (std::vector<std::string>{"Before", "After"}));
  const std::vector<std::string> lines{"keyI! lies here."};  // a highlight continued from the line before
  EXPECT_EQ(TranscriptLineRuns(lines, 0)[0], (StyledRun{TextStyle::Highlight, "key"}));
}

TEST(AppendToLatestReply, AddsAParagraph) {
  GameState state;
  state.history[0] = {"take all", "Done."};
  AppendToLatestReply(state, "My hands are quite full.");
  EXPECT_EQ(state.history[0].reply, "Done.!p My hands are quite full.");
}

}  // namespace
}  // namespace orlimond::world
