/*
 * Answers the lines that begin with "?" or "/" without a turn of the game. Handle trims the line
 * and sends "?" to LookUp, "/say" and "/hear" to Say and Hear, and any other slash line to the
 * introduction. LookUp opens a new dictionary lookup on root_ for each word. It tries the story's
 * English sense, then Czech, then a phrase's words one by one, prints one page of entries at most
 * and records the first in the review list. Say and Hear share reader_, and a bare /hear takes the
 * headword LookUp kept in lastLookedUp_.
 */
#include "learner_commands.h"

#include <algorithm>

#include "dictionary/lookup.h"
#include "dictionary/story_lookup.h"
#include "dictionary/transcription.h"
#include "dictionary/word_media.h"
#include "review/looked_up.h"
#include "speech/spoken_words.h"
#include "world/room_description.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"
#include "text/trimmed.h"
#include "wrapped_text.h"

namespace orlimond::apps {
namespace {

// The lines of an entry after its first start deeper than its headword, so that each entry
// stands out from the next.
constexpr size_t kEntryIndent = 4;

// Builds "  headword [sounds]label = translation - definition". The transcription is shown only
// for English entries, each glyph turned into its display symbol. The brackets and the definition
// part are left out when they would be empty.
std::string EntryLine(const dictionary::DictionaryEntry& entry, bool czech) {
  std::string line = "  " + text::ToUtf8(entry.headword);
  std::string sounds;
  if (!czech) {
    for (char glyph : dictionary::ConvertTranscription(dictionary::SplitSoundField(entry.soundField).transcription)) {
      sounds += dictionary::GlyphFor(glyph).symbol;
    }
  }
  if (!sounds.empty()) line += " [" + sounds + "]";
  if (dictionary::IsStorySense(entry)) line += std::string(dictionary::kStoryLabel);
  line += " = " + text::ToUtf8(entry.translation);
  if (!entry.definition.empty()) line += " - " + text::ToUtf8(entry.definition);
  return line;
}

}  // namespace

const char* const LearnerCommands::kIntroduction =
    "?WORD looks a word up (English or Czech), /say reads aloud (again: stop; /say slow, /say normal), /hear WORD "
    "plays a word, /undo "
    "takes the last turn back, /review goes through the words you looked up, /progress shows how many you "
    "know, / lists these.";

LearnerCommands::LearnerCommands(std::filesystem::path root) : root_(std::move(root)) {}

bool LearnerCommands::Handle(const std::string& line, const world::GameState& state, const TerminalScreen& screen) {
  const std::string typed(text::Trimmed(line));
  if (typed.empty()) return false;
  if (typed[0] == '?') {
    LookUp(std::string(text::Trimmed(std::string_view(typed).substr(1))), state, screen);
    return true;
  }
  if (typed[0] != '/') return false;
  // Only the lowered copy is matched, but the argument is cut from the original, so "/Say Slow"
  // matches as "/say slow" and passes "Slow" on. The offsets 4 and 5 skip "/say" and "/hear". The
  // prefix test with its trailing space keeps "/sayx" from matching.
  const std::string command = text::ToLower(typed);
  if (command == "/say" || text::StartsWithIgnoringCase(command, "/say ")) {
    Say(std::string(text::Trimmed(std::string_view(typed).substr(4))), state, screen);
  } else if (command == "/hear" || text::StartsWithIgnoringCase(command, "/hear ")) {
    Hear(std::string(text::Trimmed(std::string_view(typed).substr(5))), screen);
  } else {
    screen.PrintPlain(kIntroduction);
  }
  return true;
}

void LearnerCommands::LookUp(const std::string& word, const world::GameState& state, const TerminalScreen& screen) {
  if (word.empty()) {
    screen.PrintPlain("Type the word after the question mark: ?lamp");
    return;
  }
  dictionary::DictionaryLookup lookup(root_);
  // A word asked about in play is the story's: its sense there comes first.
  const std::string recent = RecentText(state);
  // The number of English matches, with the word weighed against its sentence in the recent text.
  // Czech is tried, lowercased, only when this is zero.
  const int english = dictionary::LookUpInStory(lookup, word, dictionary::SentenceWith(recent, word));
  bool czech = false;
  int found = english;
  if (english == 0) {
    found = lookup.LookUpCzech(text::ToLower(word));
    czech = found > 0;
  }
  // Each piece goes back through the whole of LookUp, so each word is printed and recorded on its
  // own; pieces hold no space, so this recurses only one level. "boiler  suit" gives "boiler",
  // then an empty piece skipped by end > start, then "suit".
  if (found == 0 && word.find(' ') != std::string::npos) {
    // "boiler suit": no entry for the phrase, so its words one by one.
    screen.PrintParagraph("  " + text::ToUtf8(word) + ": no entry for the whole phrase; its words:", kEntryIndent);
    for (size_t start = 0; start < word.size();) {
      const size_t end = std::min(word.find(' ', start), word.size());
      if (end > start) LookUp(word.substr(start, end - start), state, screen);
      start = end + 1;
    }
    return;
  }
  if (found == 0) {
    screen.PrintParagraph("  " + text::ToUtf8(word) + ": no match found", kEntryIndent);
    return;
  }
  const auto& history = lookup.history();
  // Entries count from 1, so [1] is the first match. Only an English headword is kept, since Hear
  // looks words up in English.
  if (!czech) lastLookedUp_ = history.entries[1].headword;
  const int shown = std::min(found, dictionary::LookupHistory::kPositionsPerPage);
  for (int position = 1; position <= shown; ++position) {
    screen.PrintParagraph(EntryLine(history.entries[static_cast<size_t>(position)], czech), kEntryIndent);
  }
  // The first entry, without its story label, goes to the review list with the typed word and the
  // recent text. A non-empty return is a problem to show.
  const std::string problem = review::RecordLookedUp(root_, dictionary::WithoutStoryLabel(history.entries[1]), czech, word, recent);
  if (!problem.empty()) screen.PrintPlain(ShownText(text::ToUtf8(problem)));
}

// The replies come first, then a paragraph mark, then the room's text.
std::string LearnerCommands::RecentText(const world::GameState& state) const {
  return latestReplies_ + "!p" + world::ComposeView(state).text;
}

void LearnerCommands::Say(const std::string& rest, const world::GameState& state, const TerminalScreen& screen) {
  const std::string lower = text::ToLower(rest);
  std::string toRead = rest;
  // A pace word is saved and stops any reading. With toRead cleared, it then reads the next chosen
  // text at the new pace. It is saved even when reading aloud turns out to be unavailable below.
  if (lower == "slow" || lower == "normal") {
    pace_ = lower == "slow" ? speech::Pace::Slow : speech::Pace::Normal;
    if (!speech::SavePace(pace_)) screen.PrintPlain("(The pace could not be remembered.)");
    toRead.clear();
    reader_.Stop();
  } else if (rest.empty() && reader_.reading()) {
    reader_.Stop();
    return;
  }
  if (const std::string why = WhyNotReadAloud(); !why.empty()) {
    screen.PrintPlain(why);
    return;
  }
  reader_.Read(toRead.empty() ? choice_.Next(state) : toRead, pace_);
}

void LearnerCommands::Hear(const std::string& word, const TerminalScreen& screen) {
  // An empty word takes the last English headword. Where entry [1] has no headword, the asked text
  // stands in for it.
  const std::string asked = word.empty() ? lastLookedUp_ : word;
  if (asked.empty()) {
    screen.PrintPlain("Type the word after /hear: /hear lamp");
    return;
  }
  // The recording of the word's first entry, as the dictionary window plays it; else its speech.
  dictionary::DictionaryLookup lookup(root_);
  lookup.LookUpEnglish(dictionary::NormaliseEnglishText(asked));
  const dictionary::DictionaryEntry& entry = lookup.history().entries[1];
  const std::string headword = entry.headword.empty() ? asked : entry.headword;
  const std::string recorded = dictionary::SplitSoundField(entry.soundField).recordedName;
  const std::string sound = dictionary::ResolveWordSound(root_, recorded.empty() ? headword : recorded);
  // A recording needs only a sound device. Without a recording, the word is spoken by speech
  // synthesis, which WhyNotReadAloud must allow first.
  auto file = sound.empty() ? std::nullopt : dictionary::WordSoundPath(root_, sound);
  if (!file) {
    if (const std::string why = WhyNotReadAloud(); !why.empty()) {
      screen.PrintPlain(why);
      return;
    }
    file = speech::SpokenWordFile(text::ResolvePath(root_, dictionary::kSpokenWordsFolder), headword);
  } else if (!speech::SoundDeviceFound()) {
    screen.PrintPlain("(No sound device: nothing is played.)");
    return;
  }
  // A missing file, an unreadable file and bytes that are not a WAV all end in the same message.
  const auto bytes = file ? text::ReadFileBytes(*file) : std::nullopt;
  auto pcm = bytes ? speech::ParseWav(*bytes) : std::nullopt;
  if (!pcm) {
    screen.PrintPlain("(\"" + text::ToUtf8(headword) + "\" could not be played.)");
    return;
  }
  reader_.Play(std::move(*pcm));
}

// Checks speech first, then the device. toldNoSound_ makes the long explanation appear once and
// the short reminder after that, which is why this method is not const.
std::string LearnerCommands::WhyNotReadAloud() {
  if (!speech::SpeechAvailable()) return "(Reading aloud needs espeak-ng, which this game was built without.)";
  if (speech::SoundDeviceFound()) return {};
  // The reason once; after that a reminder, so that /say never goes unanswered.
  if (toldNoSound_) return "(No sound device: nothing is read aloud.)";
  toldNoSound_ = true;
  return "(Reading aloud needs a sound device, and this computer has none that the game can use. "
         "Everything else works without one.)";
}

}  // namespace orlimond::apps
