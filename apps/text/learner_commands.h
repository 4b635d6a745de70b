#pragma once
// Lines the terminal game answers itself, without a turn: they begin with "?" or "/", which no
// world's words can, so they never take a command from the story.
//   ?WORD              looks the word up (English, or Czech when no English word matches)
//   /say               reads the room aloud, or the latest reply; typed again, stops
//   /say TEXT          reads the text aloud
//   /say slow|normal   chooses the pace (remembered) and reads
//   /hear WORD         plays the word's recording, or speaks it (kept for next time)
//   /hear              the same for the word looked up last
//   /review            reviews the looked-up words due today (review_prompt.h)
//   /progress          shows the words met, looked up, in review and known
//   /                  lists these

#include <filesystem>
#include <string>

#include "world/game_state.h"
#include "speech/read_aloud_choice.h"
#include "speech/speech.h"
#include "terminal_screen.h"

namespace orlimond::apps {

class LearnerCommands {
 public:
  explicit LearnerCommands(std::filesystem::path root);

  // True when the code-page line was one of these lines and has been answered on the screen.
  bool Handle(const std::string& line, const world::GameState& state, const TerminalScreen& screen);

  // The game's latest replies (code-page markup): a word looked up is kept with its sentence
  // from them or from the room's description.
  void SetLatestReplies(std::string markup) { latestReplies_ = std::move(markup); }
  // Those replies and the room's description.
  std::string RecentText(const world::GameState& state) const;

  // The line that tells the player about them.
  static const char* const kIntroduction;

 private:
  void LookUp(const std::string& word, const world::GameState& state, const TerminalScreen& screen);
  void Say(const std::string& rest, const world::GameState& state, const TerminalScreen& screen);
  void Hear(const std::string& word, const TerminalScreen& screen);
  // Why nothing can be read aloud, or nothing when it can.
  std::string WhyNotReadAloud();

  std::filesystem::path root_;
  std::string latestReplies_;
  std::string lastLookedUp_;  // the headword of the latest English lookup
  speech::Reader reader_;
  speech::Pace pace_ = speech::LoadPace();
  speech::ReadAloudChoice choice_;
  bool toldNoSound_ = false;
};

}  // namespace orlimond::apps
