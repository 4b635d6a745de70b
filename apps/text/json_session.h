#pragma once
// The terminal game's tool mode apart from its streams: a new game, then one line of JSON per
// typed line. The terminal game (--json) and the web module both run it.

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "play/game_session.h"
#include "text_host.h"

namespace orlimond::apps {

// The line that takes the last turn back. The slash separates a world line's fields, so no
// word of a world can begin with it.
bool IsUndoLine(const std::string& codePageLine);

// One line of `in` for the tool mode: bounded, its line end dropped, converted to the code
// page. A cut line leaves its notice in `notice` (UTF-8), else that is emptied. False at the
// end of the input.
bool ReadToolLine(std::istream& in, std::string& codePageLine, std::string& notice);

class JsonSession {
 public:
  // Loads a game from the folder that holds the game folder: the state after the load, or
  // nothing when no game could be made. `notices` (UTF-8, shown as a terminal shows them) get
  // why not, or why a save was passed over. `keepAutomatically`: every turn writes the
  // automatic save. Throws world::CriticalError.
  std::optional<std::string> Open(const std::filesystem::path& root, std::vector<std::string>& notices,
                                  play::GameSession::Begin begin = play::GameSession::Begin::New,
                                  bool keepAutomatically = false);

  // The state after one typed line (code page): the undo line takes the last turn back,
  // any other is a turn. Throws world::CriticalError.
  std::string Line(const std::string& codePageLine);

  // The game is won: no line is read after this.
  bool won() const { return won_; }

  play::GameSession& session() { return *session_; }
  play::Game& game() { return session_->game(); }
  TextHost& host() { return host_; }

 private:
  TextHost host_;
  std::optional<play::GameSession> session_;
  bool won_ = false;
};

}  // namespace orlimond::apps
