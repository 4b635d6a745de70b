/*
 * Runs the game. Load builds a Game from the data files and, when asked, a saved game or the quick
 * save. RunTurn takes a typed line through cleaning, Czech and learner rewrites, parsing and
 * execution, one sentence per pass through the parser's pending text. RecordTurn puts each reply
 * into the shared history and the command log, and AfterTurn runs the automatic rules after each
 * sentence. BeginOutcome and FinishOutcome bracket every turn, comparing room, score and history
 * before and after to fill the TurnOutcome. EngineBuiltIns answers sentences no rule took, adding
 * a Czech hint or a spelling offer.
 */
#include "play/game.h"

#include <algorithm>
#include <optional>

#include "play/built_in_commands.h"
#include "play/czech_reply.h"
#include "play/learner_forms.h"
#include "play/load_image.h"
#include "play/object_commands.h"
#include "play/spelling_suggestion.h"
#include "play/typed_line.h"
#include "play/which_answer.h"
#include "world/engine_codes.h"
#include "world/room_description.h"
#include "world/tagged_line.h"
#include "world/transcript.h"
#include "world/world_loader.h"
#include "language/compiled_rules.h"
#include "language/language_context.h"
#include "language/lexicon.h"
#include "language/near_words.h"
#include "language/parser_state.h"
#include "language/rule_index.h"
#include "language/rules.h"
#include "language/sentence.h"
#include "saves/save_file.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::play {
namespace {

// A world whose automatic rules move the player on every pass would repeat the after-turn
// step for ever; after this many repeats the turn goes on.
constexpr int kMaxAfterTurnRepeats = 100;
// Every sentence of a line uses up at least one conjunction of its at most 30 words, unless
// the lexicon makes the empty word a conjunction; then the loop stops here.
constexpr int kMaxSentencesPerLine = language::kMaxTokens;
constexpr const char* kEndlessLineReply =
    "I have stopped here: that line kept giving me more sentences than it has words. ";

// The analysed sentence as the built-in commands read it.
SentenceFacts FactsOf(const language::ParserState& parser) {
  // The first three parser slots are copied. Slots beyond objectCount get item 0 but keep their
  // other fields.
  SentenceFacts facts;
  facts.commandKey = parser.commandKey;
  facts.verbCode = parser.verbCode;
  facts.objectCount = parser.objectCount;
  for (int n = 1; n <= 3; ++n) {
    const language::ObjectSlot& slot = parser.slots[static_cast<size_t>(n)];
    facts.objects[static_cast<size_t>(n - 1)] = {n <= parser.objectCount ? slot.item : 0, slot.scope, slot.found,
                                                 slot.ambiguous, slot.phrase, slot.choices};
  }
  for (const auto& noun : parser.nouns) facts.nouns.push_back(noun.text);
  // strayWords counts words that are neither verb, determiner nor adverb and lie outside every
  // object's span from first word to head. For example, with the verb at 0 and one object at 1 to
  // 2, words 3 and 4 are stray unless their class contains one of those markers.
  for (int i = 0; i <= parser.sentence.last; ++i) {
    const std::string& wordClass = parser.sentence.classes[static_cast<size_t>(i)];
    if (wordClass.find("*vb") != std::string::npos || wordClass.find("*det") != std::string::npos ||
        wordClass.find("*adv") != std::string::npos) {
      continue;
    }
    bool inObject = false;
    for (int n = 1; n <= std::min(parser.objectCount, 3); ++n) {
      const language::ObjectSlot& slot = parser.slots[static_cast<size_t>(n)];
      inObject = inObject || (slot.item != 0 && i >= slot.firstPosition && i <= slot.headPosition);
    }
    if (!inObject) ++facts.strayWords;
  }
  return facts;
}

class EngineBuiltIns : public language::BuiltInCommands {
 public:
  EngineBuiltIns(const std::filesystem::path& root, const language::Lexicon& lexicon) : root_(root), lexicon_(lexicon) {}

  // The built-in reply comes first and the Czech hint is appended to it. A spelling offer replaces
  // the whole reply only when there is no Czech hint, no earlier offer in this line, the room is
  // lit and the sentence was not understood.
  void Dispatch(language::LanguageContext& context) override {
    BuiltInContext builtIns{context.state, context.host, root_};
    const SentenceFacts facts = FactsOf(context.parser);
    context.parser.reply = DispatchBuiltIn(builtIns, facts);
    const std::string czech = CzechReplyHint(root_, context.lexicon, context.parser.commandWords, facts);
    context.parser.reply += czech;
    // Czech gets its own hint; one offer a line, and none in the dark, which answers everything.
    if (!czech.empty() || !suggestion.empty() || context.state.dark || !facts.NotUnderstood()) return;
    if (const auto offer = SuggestSpelling(Known(), context.state, context.parser.commandWords, context.parser.quotedText)) {
      context.parser.reply = offer->Reply();
      // The offered command is kept here, and RunTurn copies it into offered_ at the end of the
      // line.
      suggestion = offer->command;
    }
  }

  std::string suggestion;  // offered by the line under way

 private:
  // The words a slip is corrected to, gathered when the first line needs them: most starts
  // never do.
  const language::KnownWords& Known() {
    // The word list is built on the first call and reused after that.
    if (!known_) known_.emplace(lexicon_, ReadOtherWords(root_));
    return *known_;
  }

  // root_ refers to the Game's root_, and lexicon_ refers to the Language's own lexicon.
  const std::filesystem::path& root_;
  const language::Lexicon& lexicon_;
  std::optional<language::KnownWords> known_;
};

}  // namespace

struct Game::Language {
  Language(language::Lexicon loaded, language::CommandRuleIndex index, const world::GameState& state,
           const std::filesystem::path& root)
      : lexicon(std::move(loaded)),
        ruleIndex(std::move(index)),
        rules(language::CompileRules(state)),
        builtIns(root, lexicon) {}

  // Declared before builtIns, which keeps a reference to it, so the lexicon is fully built before
  // builtIns is constructed.
  language::Lexicon lexicon;
  language::CommandRuleIndex ruleIndex;
  language::CompiledRules rules;
  language::ParserState parser;
  EngineBuiltIns builtIns;
  // The verb phrase of the last sentence, put before a following sentence that has no verb of its
  // own.
  std::string previousVerbPhrase;
  // Set when a typed line ends in '*'. Each reply then has the parse trace put before it.
  bool analysisMode = false;
  std::optional<WhichQuestion> which;  // the question the last sentence asked, which the next line may answer
};

Game::Game(std::filesystem::path root, world::Host& host) : root_(std::move(root)), log_(root_), host_(host) {}

Game::~Game() = default;

Game::LoadResult Game::Load(const std::filesystem::path& root, world::Host& host) {
  return Load(root, host, Start::New, nullptr);
}

Game::LoadResult Game::Load(const std::filesystem::path& root, world::Host& host, const saves::SaveData& saved) {
  return Load(root, host, Start::Saved, &saved);
}

Game::LoadResult Game::LoadQuickSave(const std::filesystem::path& root, world::Host& host) {
  return Load(root, host, Start::QuickSave, nullptr);
}

// When the game files fail to load, only the error is returned. A save that fails to apply still
// yields a game, with saveError set.
Game::LoadResult Game::Load(const std::filesystem::path& root, world::Host& host, Start start, const saves::SaveData* saved) {
  LoadResult result;
  LoadedFiles files = LoadGameFiles(root);
  if (!files.state || !files.lexicon) {
    result.error = files.error;
    return result;
  }
  std::unique_ptr<Game> game(new Game(root, host));
  game->state_ = std::move(*files.state);
  game->showTipsAtStart_ = files.showTipsAtStart;
  game->language_ = std::make_unique<Language>(std::move(*files.lexicon), std::move(*files.ruleIndex), game->state_,
                                               game->root_);
  if (start == Start::Saved) {
    result.saveError = saves::ApplySaveData(game->state_, *saved, "the saved game");
    // After a load the quick save holds the loaded game; it is storage only, so a failure
    // here stops nothing.
    if (!result.saveError) {
      try {
        saves::WriteQuickSave(root, game->state_);
      } catch (const world::CriticalError&) {
      }
    }
  } else if (start == Start::QuickSave) {
    result.saveError = saves::ReadQuickSave(root, game->state_);
  }
  // The automatic rules run once before the first line, and the start room is then noticed and
  // shown. The outcome this produces is handed back and cleared.
  game->AfterTurn();
  world::NoticeRoom(game->state_);
  world::ShowRoomPicture(game->state_);
  result.outcome = std::move(game->outcome_);
  game->outcome_ = {};
  result.game = std::move(game);
  return result;
}

TurnOutcome Game::RunTurn(std::string_view typedText) {
  Language& lang = *language_;
  language::ParserState& parser = lang.parser;
  language::LanguageContext context{state_, lang.lexicon, parser, outcomeHost_, &lang.ruleIndex, &lang.rules};
  std::string typed = CleanTypedLine(typedText);
  // Enter alone or "yes" after a "Did you mean …?" runs the command offered; any line ends the offer.
  if (!offered_.empty() && TakesSuggestion(typed)) typed = offered_;
  offered_.clear();
  // Cleared so that an offer made during the last line cannot be handed on a second time.
  lang.builtIns.suggestion.clear();
  // A turn that records nothing (an empty line, the silent refresh) is no step of its own.
  world::PlayState before = state_.play();
  BeginOutcome();
  AppendToLog(typed);
  parser.quotedText.clear();
  parser.commandWords = {};
  parser.pendingText.clear();
  std::string lastReply;

  // Each pass handles one sentence: the typed line first, then the pendingText the parser left.
  // The loop ends when nothing is pending, the game is won, the line is stopped, or after
  // kMaxSentencesPerLine passes. An empty line still runs AfterTurn once.
  for (int pass = 0;; ++pass) {
    if (state_.returnCode == world::kReturnVictory || state_.returnCode == world::kReturnStopLine) break;
    if (pass == kMaxSentencesPerLine) {
      RecordTurn(parser.pendingText, kEndlessLineReply, true);
      parser.pendingText.clear();
      break;
    }
    if (!typed.empty() || !parser.pendingText.empty()) {
      std::string sentence;
      bool borrowedVerb = false;
      if (!parser.pendingText.empty()) {
        const std::string taken = std::move(parser.pendingText);
        parser.pendingText.clear();
        // The pending text is parsed first only to learn whether it has a verb. Without one, it is
        // run after the previous sentence's verb phrase.
        language::ParseSentence(context, taken);
        if (parser.verbCode == world::kNoOwnVerb) {
          borrowedVerb = true;
          sentence = lang.previousVerbPhrase + " " + taken;
        } else {
          sentence = taken;
          if (!sentence.empty() && sentence.back() == ' ') sentence.pop_back();
        }
      } else {
        sentence = WithPlainVerb(EnglishOfCzechCommand(typed));
        lang.analysisMode = !sentence.empty() && sentence.back() == '*';
        if (lang.analysisMode) sentence.pop_back();
        // The question asked by the last sentence is dropped here for every sentence, so only the
        // very next sentence can answer it.
        if (lang.which) {
          if (auto answered = CompleteWithAnswer(lang.lexicon, *lang.which, sentence)) sentence = *answered;
        }
      }
      lang.which.reset();
      std::string englishForm;
      // englishForm holds the reordered or redirected wording, which is shown to the learner after
      // the reply.
      if (auto reordered = EnglishOrder(lang.lexicon, sentence)) {
        sentence = *reordered;
        englishForm = FirstSentenceForm(lang.lexicon, sentence);
      }
      language::ParseSentence(context, sentence);
      if (auto toPerson = ToThePerson(context)) {
        sentence = *toPerson;
        englishForm = FirstSentenceForm(lang.lexicon, sentence);
        language::ParseSentence(context, sentence);
      }
      if (auto swapped = RuleAsMeant(context)) englishForm = *swapped;
      language::ExecuteSentence(context, lang.builtIns);
      lang.which = AskedWhich(parser);
      if (!lang.which) lang.which = AskedWhat(parser);
      if (!englishForm.empty()) parser.reply += EnglishFormNote(englishForm);
      // "buy fish and chips": a second object that only repeats the first reply is not answered twice.
      const bool repeated = borrowedVerb && parser.reply == lastReply;
      lastReply = parser.reply;
      // A sentence with the silent key records nothing and takes its count back from the command
      // counter, as a failure reply does.
      if (parser.commandKey != world::kSilentKey) {
        parser.reply += " ";
        if (!repeated) RecordTurn(parser.echo, lang.analysisMode ? parser.parseTrace + parser.reply : parser.reply, true);
      } else if (state_.IsItem(world::kCommandCounterItem)) {
        world::ItemState& counter = state_.items[world::kCommandCounterItem];
        counter.location = world::Clamp16(static_cast<long>(counter.location) - 1);
      }
    }
    lang.previousVerbPhrase = parser.verbPhrase;
    AfterTurn();
    // AfterTurn runs after every pass, and again while the rules ask for it, at most
    // kMaxAfterTurnRepeats extra times.
    for (int repeat = 0; parser.repeatAfterTurn && repeat < kMaxAfterTurnRepeats; ++repeat) AfterTurn();
    if (!host_.VictoryScreenShown()) world::NoticeRoom(state_);
    if (parser.pendingText.empty()) break;
  }
  // The state from before the line is pushed for undo only when a reply was recorded.
  if (recorded_ > 0) undo_.Push(std::move(before));
  offered_ = lang.builtIns.suggestion;
  outcome_.suggestion = offered_;
  return FinishOutcome(typed);
}

TurnOutcome Game::ClickInventory() {
  offered_.clear();
  undo_.Push(state_.play());
  BeginOutcome();
  const std::string reply = ListInventory(state_);
  RecordTurn("inventory", reply, false);
  AppendToLog("IVENTORY CLICK");
  AppendToLog(reply);
  AppendToLog("--------------------");
  return FinishOutcome("inventory");
}

void Game::BeginOutcome() {
  outcome_ = {};
  recorded_ = 0;
  start_.room = state_.currentRoom;
  start_.score = state_.score;
  // The latest reply is kept so that FinishOutcome can find text added to it by a turn that
  // recorded no new entry.
  start_.latestReply = state_.history[0].reply;
  TakeRoomSnapshot(state_, roomBefore_);
}

TurnOutcome Game::FinishOutcome(std::string_view typed) {
  // history[0] is the newest entry, so the fresh entries are copied oldest first, at most the size
  // of the history.
  const int fresh = std::min(recorded_, world::kHistorySize);
  for (int i = fresh - 1; i >= 0; --i) outcome_.replies.push_back(state_.history[static_cast<size_t>(i)]);
  const std::string& latest = state_.history[0].reply;
  // With no new entry, only the added text is reported. If the reply was "You wait." and is now
  // "You wait. A bell rings.", addedToReply is " A bell rings.".
  if (fresh == 0 && latest != start_.latestReply && !state_.history[0].command.empty()) {
    const std::string& before = start_.latestReply;
    outcome_.addedToReply = latest.compare(0, before.size(), before) == 0 ? latest.substr(before.size()) : latest;
  }
  outcome_.movedRoom = state_.currentRoom != start_.room;
  TakeRoomSnapshot(state_, roomAfter_);
  outcome_.roomChanged = RoomChangedVisibly(roomBefore_, roomAfter_);
  // A line that is empty or only spaces, or any recorded "l", "look" or "look around", counts as
  // asking for the room.
  outcome_.askedForRoom = typed.find_first_not_of(' ') == std::string_view::npos;
  for (const world::HistoryEntry& entry : outcome_.replies) {
    const std::string command = text::ToLower(entry.command);
    if (command == "l" || command == "look" || command == "look around") outcome_.askedForRoom = true;
  }
  outcome_.scoreChange = state_.score - start_.score;
  return std::move(outcome_);
}

void Game::RecordTurn(const std::string& echo, const std::string& reply, bool logReply) {
  // Every entry moves down one place and the oldest is dropped, so index 0 always holds the
  // newest.
  for (size_t i = world::kHistorySize - 1; i > 0; --i) state_.history[i] = std::move(state_.history[i - 1]);
  std::string command = echo;
  // The first "-direct-" marker is replaced by a space and the line's quoted text in quotes. With
  // the quoted text hello, the marker becomes  "hello".
  if (const size_t direct = command.find("-direct-"); direct != std::string::npos) {
    command.replace(direct, 8, " \"" + language_->parser.quotedText + "\"");
  }
  state_.history[0] = {command, reply};
  ++recorded_;
  if (logReply) AppendToLog("-----------" + reply);
  state_.turns = world::Clamp16(static_cast<long>(state_.turns) + 1);
}

void Game::AfterTurn() {
  state_.extraText.clear();
  state_.addedText.clear();
  // Cleared before the rules run, so only the rules of this pass can ask for another pass.
  language_->parser.repeatAfterTurn = false;
  CarryCheck(state_);
  language::LanguageContext context{state_, language_->lexicon, language_->parser, outcomeHost_, &language_->ruleIndex,
                                     &language_->rules};
  language::RunAutomaticRules(context);
}

void Game::AppendToLog(const std::string& line) {
  log_.Append(line);
}

bool Game::UndoTurn() {
  world::PlayState before;
  // Returns false when nothing is left to undo. A successful undo also drops any pending spelling
  // offer.
  if (!undo_.Pop(before)) return false;
  offered_.clear();
  Restore(state_, std::move(before));
  return true;
}

bool Game::WriteQuickSave() const { return saves::WriteQuickSave(root_, state_); }

void Game::TakeNotes(const std::vector<std::string>& notes) {
  saves::SetNotes(state_, notes);
  // The notes file is removed once its notes are in the state.
  text::RemoveFile(text::ResolvePath(root_, saves::kNotesFile));
}

std::vector<world::RoomExits> Game::ExitsOfRooms() const {
  const std::vector<int> alternatives = language::AlternativeExitsOfRooms(state_, language_->rules);
  // Probing only reads the state and the parser values it is given.
  world::GameState probe = state_;
  language::ParserState parser;
  const language::LanguageContext context{probe, language_->lexicon, parser, host_, &language_->ruleIndex, &language_->rules};
  const auto ruledOut = language::RuledOutWaysOfRooms(context);
  std::vector<world::RoomExits> exits(alternatives.size());
  // Room 0 stays empty. The current room uses its live exits, and every other room is built by
  // ExitsOfRoom with its entry in alternatives.
  for (size_t room = 1; room < exits.size(); ++room) {
    const int number = static_cast<int>(room);
    exits[room] = number == state_.currentRoom ? world::CurrentExits(state_) : world::ExitsOfRoom(state_, number, alternatives[room]);
    // Ways 1 to 12 that the rules rule out are closed by setting their room to 0. byCommand is
    // then worked out from the ways of index 1 onwards.
    for (size_t way = 1; way <= 12 && room < ruledOut.size(); ++way) {
      if (ruledOut[room][way] && way < exits[room].rooms.size()) exits[room].rooms[way] = 0;
    }
    const std::vector<int> open(exits[room].rooms.begin() + 1, exits[room].rooms.end());
    exits[room].byCommand = world::CommandWayNow(state_, number, open);
  }
  return exits;
}

std::vector<std::string> Game::TranscriptLines() const { return world::BuildTranscriptLines(state_.history); }

}  // namespace orlimond::play
