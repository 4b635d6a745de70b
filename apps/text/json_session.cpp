/*
 * Drives the tool mode without touching streams. ReadToolLine gives a bounded, converted line, and
 * IsUndoLine picks out "/undo". Open creates the session and returns the first state, and Line
 * runs either an undo or a turn. Both return StateJson of the resulting state. Line dereferences
 * session_, so it needs an Open that succeeded.
 */
#include "json_session.h"

#include "json_state.h"
#include "play/typed_line.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "bounded_line.h"
#include "wrapped_text.h"

namespace orlimond::apps {

// Letter case is ignored, so "/UNDO" also takes a turn back.
bool IsUndoLine(const std::string& codePageLine) { return text::EqualsIgnoringCase(codePageLine, "/undo"); }

bool ReadToolLine(std::istream& in, std::string& codePageLine, std::string& notice) {
  size_t dropped = 0;
  notice.clear();
  // The line is cut at kMaxTypedLength bytes while still UTF-8, before it is converted to the code
  // page.
  if (!ReadBoundedLine(in, codePageLine, play::kMaxTypedLength, dropped)) return false;
  // The notice tells how many bytes were kept.
  if (dropped > 0) notice = CutLineNotice(codePageLine.size());
  codePageLine = text::FromUtf8(codePageLine);
  return true;
}

std::optional<std::string> JsonSession::Open(const std::filesystem::path& root, std::vector<std::string>& notices,
                                             play::GameSession::Begin begin, bool keepAutomatically) {
  session_.emplace(root, host_, keepAutomatically);
  const auto opened = session_->Open(begin);
  if (!opened.ok) {
    notices.push_back(ShownText(text::ToUtf8(opened.error.Message())));
    // A failed open leaves no session behind, so a later Open starts from scratch.
    session_.reset();
    return std::nullopt;
  }
  // A save that could not be used is only a notice; the game still opens.
  if (opened.saveError) notices.push_back(ShownText(text::ToUtf8(opened.saveError->Message())));
  won_ = opened.outcome.victory;
  return StateJson(game().state(), opened.outcome.windows, opened.outcome.victory);
}

std::string JsonSession::Line(const std::string& codePageLine) {
  play::TurnOutcome outcome;
  if (IsUndoLine(codePageLine)) {
    session_->UndoTurn();
  } else {
    outcome = session_->RunTurn(codePageLine);
  }
  // After an undo, outcome stays default-constructed, so won_ and the windows come from an empty
  // TurnOutcome.
  won_ = outcome.victory;
  return StateJson(game().state(), outcome.windows, outcome.victory);
}

}  // namespace orlimond::apps
