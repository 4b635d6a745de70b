#include "json_session.h"

#include "json_state.h"
#include "play/typed_line.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "bounded_line.h"
#include "wrapped_text.h"

namespace orlimond::apps {

bool IsUndoLine(const std::string& codePageLine) { return text::EqualsIgnoringCase(codePageLine, "/undo"); }

bool ReadToolLine(std::istream& in, std::string& codePageLine, std::string& notice) {
  size_t dropped = 0;
  notice.clear();
  if (!ReadBoundedLine(in, codePageLine, play::kMaxTypedLength, dropped)) return false;
  if (dropped > 0) notice = CutLineNotice(codePageLine.size());
  codePageLine = text::FromUtf8(codePageLine);
  return true;
}

std::optional<std::string> JsonSession::Open(const std::filesystem::path& root, std::vector<std::string>& notices) {
  auto loaded = play::Game::Load(root, host_);
  if (!loaded.game) {
    notices.push_back(ShownText(text::ToUtf8(loaded.error.Message())));
    return std::nullopt;
  }
  if (loaded.saveError) notices.push_back(ShownText(text::ToUtf8(loaded.saveError->Message())));
  game_ = std::move(loaded.game);
  won_ = loaded.outcome.victory;
  return StateJson(game_->state(), loaded.outcome.windows, loaded.outcome.victory);
}

std::string JsonSession::Line(const std::string& codePageLine) {
  play::TurnOutcome outcome;
  if (IsUndoLine(codePageLine)) {
    game_->UndoTurn();
  } else {
    outcome = game_->RunTurn(codePageLine);
  }
  won_ = outcome.victory;
  return StateJson(game_->state(), outcome.windows, outcome.victory);
}

}  // namespace orlimond::apps
