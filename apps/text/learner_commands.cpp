#include "learner_commands.h"

#include <algorithm>

#include "dictionary/lookup.h"
#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "review/looked_up.h"
#include "world/room_description.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "wrapped_text.h"

namespace orlimond::apps {
namespace {

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string EntryLine(const dictionary::DictionaryEntry& entry, bool czech) {
  std::string line = "  " + text::ToUtf8(entry.headword);
  std::string sounds;
  if (!czech) {
    for (char glyph : dictionary::ConvertTranscription(dictionary::SplitSoundField(entry.soundField).transcription)) {
      sounds += dictionary::GlyphFor(glyph).symbol;
    }
  }
  if (!sounds.empty()) line += " [" + sounds + "]";
  line += (czech ? " = " : "  ") + text::ToUtf8(entry.translation);
  if (!entry.definition.empty()) line += " - " + text::ToUtf8(entry.definition);
  return line;
}

}  // namespace

const char* const LearnerCommands::kIntroduction =
    "?WORD looks a word up (English or Czech), /say reads aloud (again: stop; /say slow, /say normal), /undo "
    "takes the last turn back, /review goes through the words you looked up, /progress shows how many you "
    "know, / lists these.";

LearnerCommands::LearnerCommands(std::filesystem::path root, std::ostream& out) : root_(std::move(root)), out_(out) {}

bool LearnerCommands::Handle(const std::string& line, const world::GameState& state) {
  const std::string typed = Trim(line);
  if (typed.empty()) return false;
  if (typed[0] == '?') {
    LookUp(Trim(typed.substr(1)), state);
    return true;
  }
  if (typed[0] != '/') return false;
  const std::string command = text::ToLower(typed);
  if (command == "/say" || text::StartsWithIgnoringCase(command, "/say ")) {
    Say(Trim(typed.substr(4)), state);
  } else {
    out_ << kIntroduction << "\n";
  }
  return true;
}

void LearnerCommands::LookUp(const std::string& word, const world::GameState& state) {
  if (word.empty()) {
    out_ << "Type the word after the question mark: ?lamp\n";
    return;
  }
  dictionary::DictionaryLookup lookup(root_);
  const int english = lookup.LookUpEnglish(dictionary::NormaliseEnglishText(word));
  bool czech = false;
  int found = english;
  if (english == 0) {
    found = lookup.LookUpCzech(text::ToLower(word));
    czech = found > 0;
  }
  if (found == 0) {
    out_ << "  " << ShownText(text::ToUtf8(word)) << ": no match found\n";
    return;
  }
  const auto& history = lookup.history();
  const int shown = std::min(found, dictionary::LookupHistory::kPositionsPerPage);
  for (int position = 1; position <= shown; ++position) {
    out_ << ShownText(EntryLine(history.entries[static_cast<size_t>(position)], czech)) << "\n";
  }
  const std::string problem = review::RecordLookedUp(root_, history.entries[1], czech, word, RecentText(state));
  if (!problem.empty()) out_ << ShownText(text::ToUtf8(problem)) << "\n";
}

std::string LearnerCommands::RecentText(const world::GameState& state) const {
  return latestReplies_ + "!p" + world::ComposeView(state).text;
}

void LearnerCommands::Say(const std::string& rest, const world::GameState& state) {
  const std::string lower = text::ToLower(rest);
  std::string toRead = rest;
  if (lower == "slow" || lower == "normal") {
    pace_ = lower == "slow" ? speech::Pace::Slow : speech::Pace::Normal;
    if (!speech::SavePace(pace_)) out_ << "(The pace could not be remembered.)\n";
    toRead.clear();
    reader_.Stop();
  } else if (rest.empty() && reader_.reading()) {
    reader_.Stop();
    return;
  }
  if (!speech::SpeechAvailable()) {
    out_ << "(Reading aloud needs espeak-ng, which this game was built without.)\n";
    return;
  }
  reader_.Read(toRead.empty() ? choice_.Next(state) : toRead, pace_);
}

}  // namespace orlimond::apps
