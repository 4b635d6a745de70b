/*
 * Runs the /review card loop and the /progress table on the terminal. review::ReviewSession holds
 * the cards, their direction and their next intervals. RunReview shows each card through AskCard,
 * turns the answer into a Grade and hands it back with session.Grade. Text from the review files
 * is in the code page and goes through Utf8 before it is printed. DueWordsLine also closes each
 * finished review.
 */
#include "review_prompt.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>

#include "dictionary/transcription.h"
#include "review/cards.h"
#include "review/progress.h"
#include "review/review_list.h"
#include "review/review_session.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimmed.h"

namespace orlimond::apps {
namespace {

using review::Direction;
using review::Grade;

// Converts to UTF-8 and passes the result through ShownText, so control characters in stored words
// reach the terminal as replacement characters.
std::string Utf8(const std::string& codePage) { return ShownText(text::ToUtf8(codePage)); }

std::string Sounds(const std::string& transcription) {
  std::string sounds;
  for (char glyph : dictionary::ConvertTranscription(transcription)) sounds += dictionary::GlyphFor(glyph).symbol;
  return sounds.empty() ? "" : " [" + sounds + "]";
}

// Gives "1 card", "0 cards" or "3 cards".
std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A grade typed as 1 to 4, Good for Enter alone; nothing when the player stops.
std::optional<Grade> AskGrade(TerminalScreen& screen, bool againAllowed) {
  const std::string prompt = againAllowed ? "1 Again, 2 Hard, 3 Good, 4 Easy (Enter: Good)? "
                                          : "2 Hard, 3 Good, 4 Easy (Enter: Good)? ";
  while (true) {
    const auto answer = screen.Ask(prompt);
    if (!answer) return std::nullopt;
    const std::string typed = text::ToLower(text::Trimmed(*answer));
    if (typed == "q") return std::nullopt;
    if (typed.empty()) return Grade::Good;
    // A digit is taken as the Grade's own value, the same numbering RunReview uses to index
    // NextIntervals at grade minus 1: "3" gives Good and index 2. Again is refused after a
    // correctly typed answer.
    if (typed.size() == 1 && typed[0] >= (againAllowed ? '1' : '2') && typed[0] <= '4') {
      return static_cast<Grade>(typed[0] - '0');
    }
    screen.PrintPlain(againAllowed ? "Type 1, 2, 3 or 4 (q stops the review)." : "Type 2, 3 or 4 (q stops the review).");
  }
}

// One card: nothing when the player stops.
std::optional<Grade> AskCard(TerminalScreen& screen, const review::ReviewWord& word, Direction direction) {
  // English to Czech: the player turns the card with Enter and grades it themselves.
  if (direction == Direction::EnglishToCzech) {
    screen.PrintPlain("  " + Utf8(word.english) + Sounds(word.transcription));
    if (!word.sentence.empty()) screen.PrintPlain("  \"" + Utf8(word.sentence) + "\"");
    const auto turn = screen.Ask("(Enter shows the Czech) ");
    if (!turn || text::ToLower(text::Trimmed(*turn)) == "q") return std::nullopt;
    screen.PrintPlain("  = " + Utf8(word.czech));
    return AskGrade(screen, true);
  }
  screen.PrintPlain("  " + Utf8(word.czech));
  const auto typed = screen.Ask("In English: ");
  if (!typed) return std::nullopt;
  // Czech to English: a matching answer is graded from 2 up, and a wrong one is Again without
  // asking.
  if (review::AnswerMatches(*typed, word.english)) {
    screen.PrintPlain("  Right: " + Utf8(word.english) + Sounds(word.transcription));
    return AskGrade(screen, false);
  }
  // q stops the review only when it is not the right answer itself.
  if (text::ToLower(text::Trimmed(*typed)) == "q") return std::nullopt;
  screen.PrintPlain("  Not quite: " + Utf8(word.english) + Sounds(word.transcription) + " (it comes back later).");
  if (!word.sentence.empty()) screen.PrintPlain("  \"" + Utf8(word.sentence) + "\"");
  return Grade::Again;
}

}  // namespace

std::string DueWordsLine(const std::filesystem::path& root) {
  const auto loaded = review::LoadReviewList(root);
  std::string line = loaded.problem.empty() ? "" : ShownText(text::ToUtf8(loaded.problem)) + "\n";
  // With an empty list only any problem is returned, and with no problem that is an empty string.
  if (loaded.list.words.empty()) return line;
  const int due = review::DueWordCount(loaded.list, review::Today());
  return line + "Words to review today: " + std::to_string(due) + (due > 0 ? " (type /review)." : ".");
}

void RunReview(TerminalScreen& screen, const std::filesystem::path& root) {
  review::ReviewSession session(root, review::Today());
  if (!session.problem().empty()) screen.PrintPlain(Utf8(session.problem()));
  // Done before the first card: an empty list and a list with nothing due get different messages.
  if (session.done()) {
    screen.PrintPlain(session.list().words.empty() ? "No words to review yet: words you look up (?WORD) come here."
                                                   : "No words are due today.");
    return;
  }
  screen.PrintPlain("Review: " + Plural(static_cast<int>(session.remaining()), "card", "cards") +
                    ". Grade how well you knew each; q stops.");
  while (!session.done()) {
    std::cout << "\n";
    const auto grade = AskCard(screen, session.word(), session.direction());
    if (!grade) break;
    // The interval for the chosen grade is read before Grade is called, from the intervals offered
    // for the current card.
    const int days = session.NextIntervals()[static_cast<size_t>(*grade) - 1];
    // A grade that could not be written ends the review without the summary.
    if (const std::string problem = session.Grade(*grade); !problem.empty()) {
      screen.PrintPlain(Utf8(problem));
      return;
    }
    screen.PrintPlain("  Next: " + review::WhenDue(days) + ".");
  }
  screen.PrintPlain("\nReviewed " + Plural(session.reviewed(), "card", "cards") + ". " + DueWordsLine(root));
}

void ShowProgress(const TerminalScreen& screen, const std::filesystem::path& root) {
  // Progress over the last 7 days, which is the span of the per-day rows.
  const review::Progress progress = review::LoadProgress(root, review::Today(), 7);
  if (!progress.problem.empty()) screen.PrintPlain(Utf8(progress.problem));
  char row[96];
  std::string table;
  const auto add = [&](const char* label, int value) {
    // The label is left-aligned in 28 columns and the count right-aligned in 6. snprintf cuts the
    // text rather than overflow the 96-byte row.
    std::snprintf(row, sizeof row, "  %-28s %6d\n", label, value);
    table += row;
  };
  add("Words met in the story", progress.wordsMet);
  add("Words looked up", progress.lookedUp);
  add("In review (reviewed once)", progress.inReview);
  add("Known (both ways, over 21 d)", progress.known);
  add("Due today", progress.dueToday);
  table += "  Reviews per day, last 7 days:\n";
  for (const auto& [day, count] : progress.reviewsPerDay) {
    std::snprintf(row, sizeof row, "    %s %4d", review::DayText(day).c_str(), count);
    // One # per review, at most 40: 55 reviews draw 40, and none draws no bar.
    table += row + (count > 0 ? " " + std::string(static_cast<size_t>(std::min(count, 40)), '#') : "") + "\n";
  }
  // The table goes straight to std::cout; the screen is used here only for a problem line.
  std::cout << table;
}

}  // namespace orlimond::apps
