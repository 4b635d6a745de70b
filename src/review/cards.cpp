/*
 * Turns the review list into a study session. The due cards of a day are gathered and ordered, and
 * a card is graded through the scheduler, which gives its new memory and due day. A typed answer
 * is checked against the word's English once both are normalised. Grading writes the card back
 * into the list and adds one to that day's review tally, so the list has to be written afterwards
 * to keep the change.
 */
#include "review/cards.h"

#include <algorithm>
#include <tuple>

#include "text/code_page.h"
#include "text/letter_case.h"

namespace orlimond::review {
namespace {

// The code page's letters with accents, and the plain letters they are compared as.
char WithoutAccent(char c) {
  static const std::string accented = text::FromUtf8("áäčďéěëíľĺňóôöŕřšťúůüýžÁÄČĎÉĚËÍĽĹŇÓÔÖŔŘŠŤÚŮÜÝŽ");
  static const std::string plain = "aacdeeeillnooorrstuuuyzAACDEEEILLNOOORRSTUUUYZ";
  // A character found in the accented set becomes the plain letter at the same position in the
  // second string; any other character is kept as it is.
  const size_t at = accented.find(c);
  return at == std::string::npos ? c : plain[at];
}

std::string Normalised(std::string_view answer) {
  std::string words;
  for (char c : answer) {
    const char letter = text::ToLower(WithoutAccent(c));
    const bool mark = letter == '.' || letter == '!' || letter == '?' || letter == '"' || letter == '(' || letter == ')';
    // Whitespace and the end marks each become a single space, never at the start: "The  Key!"
    // gives "the key", and the article is then dropped below, leaving "key".
    if (letter == ' ' || letter == '\t' || mark) {
      if (!words.empty() && words.back() != ' ') words += ' ';
    } else {
      words += letter;
    }
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  // A lead is dropped only when something follows it, so "the" alone stays "the".
  for (std::string_view lead : {"to ", "a ", "an ", "the "}) {
    if (words.starts_with(lead) && words.size() > lead.size()) return words.substr(lead.size());
  }
  return words;
}

}  // namespace

std::vector<DueCard> DueCards(const ReviewList& list, Day today) {
  std::vector<DueCard> due;
  for (size_t i = 0; i < list.words.size(); ++i) {
    for (Direction d : {Direction::EnglishToCzech, Direction::CzechToEnglish}) {
      if (list.words[i].card(d).due <= today) due.push_back({i, d});
    }
  }
  std::stable_sort(due.begin(), due.end(), [&](const DueCard& a, const DueCard& b) {
    const Card& x = list.words[a.word].card(a.direction);
    const Card& y = list.words[b.word].card(b.direction);
    // false sorts before true, so reviewed cards come before new ones; within each group the
    // earliest due day comes first, and the stable sort keeps list order on ties.
    return std::tuple(x.reviews == 0, x.due) < std::tuple(y.reviews == 0, y.due);
  });
  return due;
}

int DueWordCount(const ReviewList& list, Day today) {
  return static_cast<int>(std::count_if(list.words.begin(), list.words.end(), [&](const ReviewWord& w) {
    return w.cards[0].due <= today || w.cards[1].due <= today;
  }));
}

Card GradedCard(const Card& card, Grade grade, Day today, const Scheduler& scheduler) {
  Card next = card;
  // A new card takes its first memory; otherwise the days since its last review drive the model, 0
  // when it was last reviewed the same day.
  next.memory = card.reviews == 0 ? scheduler.First(grade) : scheduler.Next(card.memory, today - card.lastReview, grade);
  // Only a forgotten card that had been reviewed before counts as a lapse.
  if (grade == Grade::Again && card.reviews > 0) ++next.lapses;
  ++next.reviews;
  next.lastReview = today;
  next.due = today + (grade == Grade::Again ? 0 : scheduler.ScheduledDays(next.memory.stability));
  return next;
}

std::array<int, 4> NextIntervals(const Card& card, Day today, const Scheduler& scheduler) {
  std::array<int, 4> days{};
  for (Grade grade : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
    // Grades run 1..4, so Again fills slot 0, and its interval is always 0 days.
    days[static_cast<size_t>(grade) - 1] = GradedCard(card, grade, today, scheduler).due - today;
  }
  return days;
}

int GradeCard(ReviewList& list, const DueCard& due, Grade grade, Day today, const Scheduler& scheduler) {
  // at throws when the word index is out of range.
  Card& card = list.words.at(due.word).card(due.direction);
  card = GradedCard(card, grade, today, scheduler);
  ++list.reviewsPerDay[today];
  return card.due - today;
}

bool AnswerMatches(std::string_view typed, std::string_view english) {
  const std::string answer = Normalised(typed);
  if (answer.empty()) return false;
  size_t start = 0;
  // The loop runs once past the last separator so the final alternative is checked too. An empty
  // alternative normalises to empty and never equals the non-empty answer. For example, "key card;
  // card" is tried as "key card" and then as " card".
  while (start <= english.size()) {
    const size_t end = std::min(english.find_first_of(",;/", start), english.size());
    if (Normalised(english.substr(start, end - start)) == answer) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace orlimond::review
