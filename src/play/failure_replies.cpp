/*
 * Builds the fallback reply for a sentence that no rule or built-in command answered.
 * ChooseFailureReply starts from a generic answer and tests a fixed list of conditions in order,
 * each match overwriting the reply, so later rows take precedence. Helpers word the not-here,
 * which-one and article-free phrases. A list of scenery words read from a data file turns some
 * replies into a plain refusal or an examine text. Every call ends by lowering the command counter
 * item's location by one.
 */
#include "play/failure_replies.h"

#include "play/pronoun_example.h"
#include "world/engine_codes.h"
#include "world/item_names.h"
#include "world/tagged_line.h"
#include "text/delimited_values.h"
#include "text/letter_case.h"
#include "text/paths.h"
#include "text/text_file.h"

namespace orlimond::play {
namespace {

// The first of the sentence's two first nouns that is a word of the scenery, or empty.
std::string OtherWordOf(const std::filesystem::path& root, const SentenceFacts& sentence) {
  // The file is read again on every call, and when it cannot be read no noun counts as scenery.
  auto content = text::ReadFileBytes(text::ResolvePath(root, kOtherWordsFile));
  if (!content) return {};
  text::DelimitedValues values(std::move(*content));
  while (auto value = values.Next()) {
    // The outer loop runs over the file's values, so when both nouns are listed, the one whose
    // value comes first in the file is returned.
    for (size_t i = 0; i < sentence.nouns.size() && i < 2; ++i) {
      if (text::EqualsIgnoringCase(*value, sentence.nouns[i])) return text::ToLower(sentence.nouns[i]);
    }
  }
  return {};
}

bool ScopeIn(const ObjectFacts& object, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (object.scopeWord == word) return true;
  }
  return false;
}

bool NotFound(const ObjectFacts& object) { return ScopeIn(object, {"notfound", "nonexistent noun"}); }

// The phrase without one leading article, each tested once in this order.
std::string PhraseWithoutArticle(std::string phrase) {
  // Each article is tried once, in this order. "the a key" loses both "the " and "a ", but "a the
  // key" loses only "a " and stays "the key".
  for (std::string_view article : {"the ", "a ", "an ", "some "}) {
    if (text::StartsWithIgnoringCase(phrase, article)) phrase.erase(0, article.size());
  }
  return phrase;
}

std::string NotHere(const world::GameState& state, const ObjectFacts& object, bool otherWord) {
  // A scenery word gets a flat refusal instead of a reply naming the item.
  if (otherWord) return "I can't.";
  const std::string name = world::ReplyName(state, object.item);
  // Items tagged plu:1 take "aren't".
  return world::HasTag(state.ItemLine(object.item), "plu:1") ? "I can't, because " + name + " aren't here."
                                                      : "I can't, because " + name + " isn't here.";
}

// "Which card do you mean, the birthday card or the key card?" when the choices are known.
std::string WhichDoYouMean(const world::GameState& state, const ObjectFacts& object) {
  std::string question = "Which " + PhraseWithoutArticle(object.phrase) + " do you mean";
  std::vector<std::string> names;
  for (int item : object.choices) {
    // Choices that are not valid items are skipped. With fewer than two names left, the question
    // only asks for more detail.
    if (state.IsItem(item)) names.push_back(world::DefiniteName(state, item));
  }
  if (names.size() < 2) return question + "? Be more specific.";
  for (size_t i = 0; i < names.size(); ++i) {
    // With three names A, B and C the loop adds ", A", ", B" and " or C", which gives "Which card
    // do you mean, A, B or C?".
    question += (i == 0 ? ", " : i + 1 == names.size() ? " or " : ", ") + names[i];
  }
  return question + "?";
}

}  // namespace

std::string ChooseFailureReply(world::GameState& state, const std::filesystem::path& root, const SentenceFacts& sentence) {
  const std::string otherNoun = OtherWordOf(root, sentence);
  const bool otherWord = !otherNoun.empty();
  const int v = sentence.verbCode;
  const ObjectFacts& one = sentence.Object(1);
  const ObjectFacts& two = sentence.Object(2);
  const bool twoObjects = sentence.objectCount == 2;
  auto lineOf = [&state](const ObjectFacts& object) { return state.ItemLine(object.item); };
  auto name = [&state](const ObjectFacts& object) { return world::ReplyName(state, object.item); };
  const std::string pickUp = "First, I will have to pick ";

  // Each row below overwrites the reply when its test holds, so a later row wins. A NotFound
  // object overrides a pick-up hint, and an unclear pronoun overrides both.
  std::string reply = "I don't understand.";
  if (v != world::kNoVerbCode && one.item != 0) reply = "I can't do that.";
  if (one.item > 0 && one.scopeWord == "elsewhere" && !one.ambiguous) reply = NotHere(state, one, otherWord);
  if (v == world::kUseVerb && ScopeIn(one, {"here", "inv"})) reply = "Use " + name(one) + " how? To do what? Please be more specific.";
  if (twoObjects && two.item > 0 && two.scopeWord == "elsewhere" && !two.ambiguous) reply = NotHere(state, two, otherWord);
  if (v == world::kNoVerbCode && sentence.objectCount != 0) reply = "Sorry, I don't understand the command at all.";
  if (v == world::kNoVerbCode && sentence.objectCount == 0) reply = "Sorry, I don't understand that. Maybe if you try different words...";
  if (v == world::kNoVerbCode && sentence.objectCount == 1 && one.item > 0) {
    reply = "Sorry, I don't understand that. Maybe if you try different words...";
  }
  // The pick-up hint needs a hold-group verb aimed at an item tagged get:1 that lies in the
  // current room and is named unambiguously.
  if (world::InVerbGroups(v, world::kHoldGroup, world::kHoldGroup) && one.item > 0 && state.IsItem(one.item) &&
      state.items[static_cast<size_t>(one.item)].location == state.currentRoom && world::HasTag(lineOf(one), "get:1") &&
      one.scopeWord == "here" && !one.ambiguous) {
    reply = pickUp + name(one) + " up, I think.";
  }
  // For the second object only the scope, the ambiguity and the get:1 tag are checked, not the
  // verb.
  if (twoObjects && two.item > 0 && two.scopeWord == "here" && !two.ambiguous && world::HasTag(lineOf(two), "get:1")) {
    reply = pickUp + name(two) + " up, I think.";
  }
  if (world::InVerbGroups(v, world::kWearGroup, world::kWearGroup) && !world::HasTag(lineOf(one), "wer:1") && !one.ambiguous && ScopeIn(one, {"here", "inv"})) {
    reply = "I can't put " + name(one) + " on, sorry!";
  }
  if (world::InVerbGroups(v, world::kTakeOffGroup, world::kTakeOffGroup) && world::HasTag(lineOf(one), "wer:1") && !one.ambiguous && one.scopeWord != "worn") {
    reply = "I can't take " + name(one) + (world::HasTag(lineOf(one), "plu:1") ? " off. I am not wearing them." : " off. I am not wearing it.");
  }
  if (one.ambiguous && ScopeIn(one, {"inv", "here", "worn"})) reply = WhichDoYouMean(state, one);
  if (twoObjects && two.ambiguous && ScopeIn(two, {"inv", "here", "worn"})) reply = WhichDoYouMean(state, two);
  if (v == world::kGoToVerb && one.ambiguous) reply = WhichDoYouMean(state, one);
  if (NotFound(one)) reply = "I don't know what you're talking about.";
  if (NotFound(two)) reply = "I don't know what you're talking about.";
  if (otherWord && v != world::kNoVerbCode && NotFound(one)) reply = "I can't.";
  if (otherWord && v != world::kNoVerbCode && NotFound(two)) reply = "I can't.";
  if (v != world::kNoVerbCode && one.item == 2) reply = "Please, be more specific.";
  for (const ObjectFacts* object : {&one, &two}) {
    if (object->scopeWord != "UnclearPronounReference") continue;
    // Only "him" and "her" get the "who" wording. The example is left out when PronounExample
    // returns empty text.
    const bool person = text::EqualsIgnoringCase(object->phrase, "him") || text::EqualsIgnoringCase(object->phrase, "her");
    const std::string example = PronounExample(state, object->phrase);
    reply = std::string(person ? "I'm not sure who you mean by " : "I'm not sure what you mean by ") +
            text::ToUpper(object->phrase) + ". Please use the name" + (example.empty() ? "." : ", for example " + example + ".");
  }
  // Examining a scenery word is the last row, so it beats every other reply.
  if (otherWord && v == world::kExamineVerb) {
    reply = "I look at the " + otherNoun + ". I can't see anything special.";
  }

  // The command counter item keeps its count in its location. A sentence that fails takes its
  // count back, and the result passes through Clamp16.
  if (state.IsItem(world::kCommandCounterItem)) {
    world::ItemState& counter = state.items[static_cast<size_t>(world::kCommandCounterItem)];
    counter.location = world::Clamp16(static_cast<long>(counter.location) - 1);
  }
  return reply;
}

}  // namespace orlimond::play
