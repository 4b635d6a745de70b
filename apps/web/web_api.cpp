// The web module's API: plain C functions over one game in progress. Text goes in and out as
// UTF-8; answers are JSON, the game's state in the form the terminal game's tool mode prints.
// A returned text stays valid until the next call.

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/lesson.h"
#include "dictionary/lookup.h"
#include "dictionary/lookup_json.h"
#include "dictionary/story_lookup.h"
#include "dictionary/tips.h"
#include "dictionary/transcription.h"
#include "help_pages.h"
#include "json_session.h"
#include "json_state.h"
#include "play/leftover_files.h"
#include "play/screen_texts.h"
#include "saves/map_notes.h"
#include "saves/save_load.h"
#include "review/looked_up.h"
#include "review/progress.h"
#include "review/review_session.h"
#include "text/code_page.h"
#include "text/json.h"
#include "text/platform.h"
#include "world/load_error.h"
#include "world/room_description.h"

namespace {

using namespace orlimond;

struct Module {
  std::filesystem::path root;
  std::unique_ptr<apps::JsonSession> session;
  std::string answer;
  std::string notice;
  std::optional<dictionary::TipsOfTheDay> tips;  // as the last opening of the tips left them
  std::optional<review::ReviewSession> review;   // the review the panel goes through
};

Module& The() {
  static Module module;
  return module;
}

const char* Answer(std::string text) {
  The().answer = std::move(text);
  return The().answer.c_str();
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Utf8String(const std::string& utf8) { return text::JsonUtf8String(utf8); }

std::string Notices(const std::vector<std::string>& notices) {
  std::string out = "[";
  for (const auto& notice : notices) out += (out.size() > 1 ? ", " : "") + Utf8String(notice);
  return out + "]";
}

std::string StateOf(play::Game& game) { return apps::StateJson(game.state(), {}, false); }

// Runs `body`, answering the critical error's message in place of a crash.
template <typename Body>
const char* Guarded(Body body) {
  try {
    return Answer(body());
  } catch (const world::CriticalError&) {
    return Answer("{\"critical\": " + Utf8String(world::CriticalError::kMessage) + "}");
  }
}

bool Open() { return The().session != nullptr; }

std::string CodePageString(const std::string& codePage) { return Utf8String(text::ToUtf8(codePage)); }

std::string Ipa(const std::string& transcription) {
  std::string symbols;
  for (char glyph : dictionary::ConvertTranscription(transcription)) symbols += dictionary::GlyphFor(glyph).symbol;
  return symbols;
}

// The review's current card and where the review stands.
std::string ReviewJson(const review::ReviewSession& review, const std::string& problem) {
  std::string out = "{\"done\": " + Bool(review.done()) + ", \"remaining\": " + std::to_string(review.remaining()) +
                    ", \"reviewed\": " + std::to_string(review.reviewed()) + ", \"due\": " + std::to_string(review.dueWords()) +
                    ", \"words\": " + std::to_string(review.list().words.size()) + ", \"problem\": " + CodePageString(problem);
  if (review.done()) return out + "}";
  const review::ReviewWord& word = review.word();
  out += ", \"direction\": \"";
  out += review.direction() == review::Direction::EnglishToCzech ? "english" : "czech";
  out += "\", \"english\": " + CodePageString(word.english) + ", \"czech\": " + CodePageString(word.czech) +
         ", \"transcription\": " + Utf8String(Ipa(word.transcription)) + ", \"sentence\": " + CodePageString(word.sentence) +
         ", \"picture\": " + CodePageString(word.picture) + ", \"recording\": " + CodePageString(word.recording) +
         ", \"intervals\": [";
  const auto days = review.NextIntervals();
  for (size_t i = 0; i < days.size(); ++i) out += (i ? ", " : "") + Utf8String(review::ShortInterval(days[i]));
  return out + "]}";
}

}  // namespace

extern "C" {

// The folder that holds the game folder, for the calls that need no game in progress.
void orlimond_use_root(const char* root) { The().root = root; }

// A new game (begin 0), the quick save's (1) or the automatic save's (2) from the folder that
// holds the game folder; keep 1: every turn writes the automatic save.
// {"notices": [...], "state": …}, the state last and null when no game could be made.
const char* orlimond_open(const char* root, int begin, int keep) {
  return Guarded([&] {
    Module& m = The();
    m.root = root;
    m.session = std::make_unique<apps::JsonSession>();
    play::RemoveLeftoverTemporaries(m.root);
    std::vector<std::string> notices;
    const auto start = begin == 2 ? play::GameSession::Begin::Continue
                       : begin == 1 ? play::GameSession::Begin::QuickSave
                                    : play::GameSession::Begin::New;
    auto state = m.session->Open(m.root, notices, start, keep != 0);
    if (!state) m.session.reset();
    return "{\"notices\": " + Notices(notices) + ", \"state\": " + state.value_or("null") + "}";
  });
}

// Whether the automatic save holds a game to continue.
int orlimond_can_continue() { return play::GameSession::CanContinue(The().root) ? 1 : 0; }

// Turns played since the game was last saved to a slot, loaded or opened.
int orlimond_turns_since_save() { return Open() ? The().session->session().turnsSinceSave() : 0; }

// One line of input as the tool mode reads it (UTF-8 bytes, with or without its LF): the
// state line, exactly as the terminal game prints it; empty when no game is open.
const char* orlimond_line(const char* bytes, int length) {
  return Guarded([&]() -> std::string {
    Module& m = The();
    m.notice.clear();
    if (!Open()) return "";
    std::istringstream in(std::string(bytes, static_cast<size_t>(length)));
    std::string line;
    if (!apps::ReadToolLine(in, line, m.notice)) line.clear();
    return m.session->Line(line);
  });
}

// A click on the inventory picture: the list recorded as a turn without running the rules; the
// state line as orlimond_line gives it, empty when no game is open.
const char* orlimond_inventory_click() {
  return Guarded([]() -> std::string {
    if (!Open()) return "";
    const auto outcome = The().session->session().ClickInventory();
    return apps::StateJson(The().session->game().state(), outcome.windows, outcome.victory);
  });
}

// What the last line was told (a cut line), UTF-8; empty when nothing.
const char* orlimond_notice() { return The().notice.c_str(); }

// Whether the game is won.
int orlimond_won() { return Open() && The().session->won() ? 1 : 0; }

// Takes the last turn back: {"undone": bool, "state": …}.
const char* orlimond_undo() {
  if (!Open()) return Answer("{\"undone\": false, \"state\": null}");
  const bool undone = The().session->session().UndoTurn();
  return Answer("{\"undone\": " + Bool(undone) + ", \"state\": " + StateOf(The().session->game()) + "}");
}

// The slots as the save window shows them: [{"label", "empty", "game"} …] for slots 1 … 4.
const char* orlimond_slots() {
  if (!Open()) return Answer("[]");
  const auto slots = The().session->session().Slots(saves::SaveLoadSlots::Mode::Load);
  std::string out = "[";
  for (int slot = 1; slot <= saves::kSlotCount; ++slot) {
    if (slot > 1) out += ", ";
    out += "{\"label\": " + text::JsonString(slots.label(slot)) + ", \"empty\": " + Bool(slots.IsEmpty(slot)) +
           ", \"game\": " + Bool(slots.HoldsGame(slot)) + "}";
  }
  return Answer(out + "]");
}

// Saves the game into slot 1 … 4: {"ok": bool, "problem": text}.
const char* orlimond_save_slot(int slot) {
  return Guarded([&]() -> std::string {
    if (!Open()) return "{\"ok\": false, \"problem\": \"No game is open.\"}";
    const auto saved = The().session->session().SaveToSlot(slot);
    return "{\"ok\": " + Bool(saved.done) + ", \"problem\": " + text::JsonString(saved.problem) + "}";
  });
}

// Loads slot 1 … 4 in place of the game in progress, as the terminal game does:
// {"ok": bool, "problem": text, "state": …}. A slot that cannot be loaded leaves the game.
const char* orlimond_load_slot(int slot) {
  return Guarded([&]() -> std::string {
    if (!Open()) return "{\"ok\": false, \"problem\": \"No game is open.\", \"state\": null}";
    const auto loaded = The().session->session().LoadSlot(slot);
    return "{\"ok\": " + Bool(loaded.done) + ", \"problem\": " + text::JsonString(loaded.problem) +
           ", \"state\": " + StateOf(The().session->game()) + "}";
  });
}

// Writes the quick save: {"ok": bool}.
const char* orlimond_quick_save() {
  return Guarded([]() -> std::string { return "{\"ok\": " + Bool(Open() && The().session->game().WriteQuickSave()) + "}"; });
}

// The map of the game in progress: the current room, the rooms with their names, whether each
// is visited and its note, and the shapes to draw in map units.
const char* orlimond_map() {
  return Guarded([]() -> std::string {
    if (!Open()) return "null";
    const auto session = The().session->session().Map();
    const saves::MapPlan plan = session.Plan();
    std::string out = "{\"current\": " + std::to_string(session.currentRoom()) + ", \"rooms\": [";
    for (int room = 1; room <= plan.RoomCount(); ++room) {
      if (room > 1) out += ", ";
      out += "{\"room\": " + std::to_string(room) + ", \"name\": " + text::JsonString(session.RoomName(room)) +
             ", \"visited\": " + Bool(plan.Visited(room)) + ", \"note\": " + text::JsonString(session.Note(room)) + "}";
    }
    out += "], \"shapes\": [";
    static constexpr const char* kKinds[] = {"line", "filledRect", "outlineRect", "circle", "text"};
    static constexpr const char* kColours[] = {"#000000", "#FFFFFF", "#0B3253", "#C9DDFE", "#808080"};
    bool first = true;
    for (const auto& shape : plan.Shapes()) {
      if (!first) out += ", ";
      first = false;
      out += "{\"kind\": \"" + std::string(kKinds[static_cast<int>(shape.kind)]) + "\", \"colour\": \"" +
             kColours[static_cast<int>(shape.colour)] + "\", \"a\": [" + std::to_string(shape.a.x) + ", " +
             std::to_string(shape.a.y) + "], \"b\": [" + std::to_string(shape.b.x) + ", " + std::to_string(shape.b.y) +
             "], \"radius\": " + std::to_string(shape.radius) + ", \"outline\": " +
             (shape.outline ? "\"" + std::string(kColours[static_cast<int>(*shape.outline)]) + "\"" : "null") +
             ", \"text\": " + text::JsonString(shape.text) + ", \"room\": " + std::to_string(shape.room) +
             ", \"dashed\": " + Bool(shape.dashed) + "}";
    }
    return out + "]}";
  });
}

// Sets one room's note (UTF-8, line breaks as LF) as the map window keeps it: written to the
// quick save and the notes file, and taken by the game. {"ok": bool}.
const char* orlimond_set_note(int room, const char* note) {
  return Guarded([&]() -> std::string {
    if (!Open()) return "{\"ok\": false}";
    auto session = The().session->session().Map();
    std::string box;
    for (char c : text::FromUtf8(note)) box += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (room < 1 || room > session.Plan().RoomCount() || !session.KeepsNote(room) || !saves::NoteFits(box)) {
      return "{\"ok\": false}";
    }
    session.ShowRoom(room);
    session.NotesChanged();
    const bool kept = session.Return(box);
    if (session.changed()) The().session->session().TakeNotes(session.notes());
    return "{\"ok\": " + Bool(kept) + "}";
  });
}

// The tips of the day as a window opens them (the number shown is stored):
// {"number", "show", "tips": [[english, czech] …]}.
const char* orlimond_tips() {
  const auto& tips = The().tips.emplace(dictionary::TipsOfTheDay::Open(The().root));
  std::string out = "{\"number\": " + std::to_string(tips.number()) + ", \"show\": " + Bool(tips.showTicked()) + ", \"tips\": [";
  const auto all = dictionary::ReadTips(The().root);
  for (size_t i = 0; i < all.size(); ++i) {
    if (i > 0) out += ", ";
    out += "[" + text::JsonString(all[i].english) + ", " + text::JsonString(all[i].czech) + "]";
  }
  return Answer(out + "]}");
}

// Whether the tips open when a game starts, stored as the tips window's box does, with the
// number its last opening showed: {"ok": bool}; false also when the tips were never opened.
const char* orlimond_tips_show_at_start(int show) {
  auto& tips = The().tips;
  return Answer(std::string("{\"ok\": ") + Bool(tips && tips->SetShowOnStart(show != 0)) + "}");
}

// The help pages: [[title, text or null] …], UTF-8.
const char* orlimond_help() {
  std::string out = "[";
  for (const auto& page : apps::HelpPages()) {
    if (out.size() > 1) out += ", ";
    const auto content = apps::ReadHelpPage(The().root, page, play::FrontEnd::Web);
    out += "[" + Utf8String(page.title) + ", " + (content ? Utf8String(*content) : "null") + "]";
  }
  return Answer(out + "]");
}

// A dictionary search, English (czech 0) or Czech: the same JSON as orlimond-text --lookup.
// A word of the page's text (story 1) comes with the text it stands in, and the story's sense of
// it in that sentence comes first, as orlimond-text --lookup --sentence gives it.
// With keep 1, the first entry found enters the review list, with its sentence from the room when
// a game is open; a problem with the list is the notice (orlimond_notice). A tool's look-up
// (keep 0) only reads.
const char* orlimond_lookup(int czech, const char* utf8Text, int story, const char* utf8Line, int keep) {
  Module& m = The();
  const std::string typed = text::FromUtf8(utf8Text);
  const std::string sentence = story ? dictionary::SentenceWith(text::FromUtf8(utf8Line), typed) : "";
  dictionary::DictionaryLookup lookup(m.root);
  std::string json = dictionary::SearchJson(lookup, czech != 0, typed,
                                            story ? dictionary::StorySentence(sentence) : std::nullopt);
  m.notice.clear();
  if (keep && lookup.history().matchCount > 0) {
    const std::string shown = m.session ? world::ComposeView(m.session->game().state()).text : "";
    const dictionary::DictionaryEntry entry = dictionary::WithoutStoryLabel(lookup.history().entries[1]);
    const std::string problem = review::RecordLookedUp(m.root, entry, czech != 0, typed, shown);
    m.notice = text::ToUtf8(problem);
  }
  return Answer(std::move(json));
}

// The data files that search reads, relative to the root: ["Dictionary/Eng/w.dat" …]. Asked
// again once they are there, it also names the letter files of irregular forms' bases.
const char* orlimond_lookup_files(int czech, const char* utf8Text) {
  std::string out = "[";
  for (const auto& file : dictionary::SearchDataFiles(The().root, czech != 0, text::FromUtf8(utf8Text))) {
    out += (out.size() > 1 ? ", " : "") + Utf8String(file);
  }
  return Answer(out + "]");
}

// The vocabulary lesson: [[english, grammarNote, definition, czech, pictureFile, soundField] …].
const char* orlimond_lesson() {
  const auto list = dictionary::LoadLessonList(The().root);
  std::string out = "[";
  for (const auto& e : list.entries) {
    if (out.size() > 1) out += ", ";
    out += "[" + text::JsonString(e.english) + ", " + text::JsonString(e.grammarNote) + ", " + text::JsonString(e.definition) +
           ", " + text::JsonString(e.czech) + ", " + text::JsonString(e.pictureFile) + ", " +
           text::JsonString(e.soundField) + "]";
  }
  return Answer(out + "]");
}

// Adds a looked-up entry (its six fields as the look-up gave them, UTF-8) to the lesson, by the
// English (czech 0) or the Czech-English column: {"ok": bool, "problem": text}.
const char* orlimond_lesson_add(int czech, const char* headword, const char* grammarNote, const char* translation,
                                const char* definition, const char* pictureFile, const char* soundField) {
  // The lesson keeps the entry without the mark of the story's sense.
  const dictionary::DictionaryEntry entry = dictionary::WithoutStoryLabel(
      {text::FromUtf8(headword), text::FromUtf8(grammarNote), text::FromUtf8(translation), text::FromUtf8(definition),
       text::FromUtf8(pictureFile), text::FromUtf8(soundField)});
  const auto layout = czech != 0 ? dictionary::EntryLayout::CzechEnglish : dictionary::EntryLayout::English;
  auto list = dictionary::LoadLessonList(The().root);
  const auto refused = [](const char* problem) { return Answer(std::string("{\"ok\": false, \"problem\": \"") + problem + "\"}"); };
  if (dictionary::IsInLesson(list, entry, layout)) return refused("That word is in your lesson already.");
  if (!dictionary::AddToLesson(list, entry, layout)) return refused("Your lesson is full.");
  if (!dictionary::WriteLessonFile(The().root, list)) return refused("The lesson could not be written.");
  return Answer("{\"ok\": true, \"problem\": \"\"}");
}

// A review of the words due today from the review list: ReviewJson of its first card, "done"
// when none is due; a damaged list, put aside, is the problem.
const char* orlimond_review_start() {
  Module& m = The();
  m.review.emplace(m.root, review::Today());
  return Answer(ReviewJson(*m.review, m.review->problem()));
}

// Grades the current card (1 Again … 4 Easy) and writes the list: the next card.
const char* orlimond_review_grade(int grade) {
  Module& m = The();
  if (!m.review || grade < 1 || grade > 4) return Answer("{\"done\": true, \"problem\": \"No card is being reviewed.\"}");
  const std::string problem = m.review->Grade(static_cast<review::Grade>(grade));
  return Answer(ReviewJson(*m.review, problem));
}

// Whether a typed answer (UTF-8) matches the current card's English word.
int orlimond_review_check(const char* typed) {
  const Module& m = The();
  if (!m.review || m.review->done()) return 0;
  return review::AnswerMatches(text::FromUtf8(typed), m.review->word().english) ? 1 : 0;
}

// The words with a card due today.
int orlimond_review_due() {
  const auto loaded = review::LoadReviewList(The().root);
  return review::DueWordCount(loaded.list, review::Today());
}

// The learner's progress: {"met", "lookedUp", "inReview", "known", "due", "perDay": [[date, count] …], "problem"}.
const char* orlimond_progress() {
  const review::Progress progress = review::LoadProgress(The().root, review::Today(), 14);
  std::string days;
  for (const auto& [day, count] : progress.reviewsPerDay) {
    days += std::string(days.empty() ? "" : ", ") + "[" + Utf8String(review::DayText(day)) + ", " + std::to_string(count) + "]";
  }
  return Answer("{\"met\": " + std::to_string(progress.wordsMet) + ", \"lookedUp\": " + std::to_string(progress.lookedUp) +
                ", \"inReview\": " + std::to_string(progress.inReview) + ", \"known\": " + std::to_string(progress.known) +
                ", \"due\": " + std::to_string(progress.dueToday) + ", \"perDay\": [" + days +
                "], \"problem\": " + CodePageString(progress.problem) + "}");
}

// A stored transcription (the part of a sound field after "|", UTF-8) as the IPA symbols of
// the glyphs the dictionary window draws for it, UTF-8.
const char* orlimond_transcription(const char* stored) {
  return Answer(Ipa(text::FromUtf8(stored)));
}

// The story screen's text and the victory screen's, its victory code drawn from `seed`, both
// in the game's markup: {"story": text, "victory": text}.
const char* orlimond_screen_texts(unsigned seed) {
  const std::string victory = std::string(play::kVictoryText) + play::VictoryCode(play::DrawVictoryNumbers(seed));
  return Answer("{\"story\": " + text::JsonString(play::kStoryText) + ", \"victory\": " + text::JsonString(victory) + "}");
}

// The files written, appended to or removed since the last call: ["/path" …].
const char* orlimond_changed_files() {
  std::string out = "[";
  for (const auto& path : text::TakeChangedFiles()) out += (out.size() > 1 ? ", " : "") + Utf8String(path);
  return Answer(out + "]");
}

}  // extern "C"
