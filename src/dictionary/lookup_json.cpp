/*
 * Runs one dictionary search and prints the page it leaves on display as one JSON line. LookupJson
 * trims the text and hands a fresh DictionaryLookup to SearchJson. SearchJson chooses the Czech,
 * story or plain English lookup and takes from its return value how many entries to print. It
 * reads those entries, matchCount and currentSlot from the lookup's history.
 */
#include "dictionary/lookup_json.h"

#include <algorithm>

#include "dictionary/story_lookup.h"
#include "text/json.h"

namespace orlimond::dictionary {
namespace {

std::string EntryJson(const DictionaryEntry& e) {
  std::string out = "[";
  bool first = true;
  // The six fields go out in the order of DictionaryEntry's members, each as a JSON string,
  // separated by ", ".
  for (const std::string* field : {&e.headword, &e.grammarNote, &e.translation, &e.definition, &e.pictureFile, &e.soundField}) {
    if (!first) out += ", ";
    first = false;
    out += text::JsonString(*field);
  }
  return out + "]";
}

int SearchEnglish(DictionaryLookup& lookup, std::string_view codePageText, StorySentence story) {
  const std::string text = NormaliseEnglishText(codePageText);
  return story ? LookUpInStory(lookup, text, *story) : lookup.LookUpEnglish(text);
}

}  // namespace

std::string SearchJson(DictionaryLookup& lookup, bool czech, std::string_view codePageText, StorySentence story) {
  // Returns before any lookup runs, so the history is left untouched.
  if (codePageText.empty()) return "{\"matchCount\": 0, \"currentSlot\": 0, \"entries\": []}";
  const int found = czech ? lookup.LookUpCzech(codePageText) : SearchEnglish(lookup, codePageText, story);
  const LookupHistory& history = lookup.history();
  if (found == 0) {
    // English leaves the no-match entry on its page; Czech leaves the page as it was.
    DictionaryEntry noMatch;
    noMatch.translation = kNoMatchTranslation;
    noMatch.definition = std::string(kNoMatchDefinition);
    // The no-match entry is built here rather than read from the history, so both directions give
    // the same reply.
    return "{\"matchCount\": 0, \"currentSlot\": 1, \"entries\": [" + EntryJson(noMatch) + "]}";
  }
  const int shown = std::min(found, LookupHistory::kPositionsPerPage);
  std::string out = "{\"matchCount\": " + std::to_string(history.matchCount) +
                    ", \"currentSlot\": " + std::to_string(history.currentSlot) + ", \"entries\": [";
  for (int position = 1; position <= shown; ++position) {
    if (position > 1) out += ", ";
    // Reads the page that holds currentSlot. With currentSlot 23, page 2's positions 1 to shown
    // are slots 21 onward; a found of 12 still prints only 9 entries.
    out += EntryJson(history.entries[static_cast<size_t>(history.CurrentPage() * 10 + position)]);
  }
  return out + "]}";
}

std::string LookupJson(const std::filesystem::path& root, bool czech, std::string_view codePageText, StorySentence story) {
  // Blanks around the word are no part of it.
  while (!codePageText.empty() && (codePageText.front() == ' ' || codePageText.front() == '\t')) codePageText.remove_prefix(1);
  while (!codePageText.empty() && (codePageText.back() == ' ' || codePageText.back() == '\t')) codePageText.remove_suffix(1);
  DictionaryLookup lookup(root);
  return SearchJson(lookup, czech, codePageText, story);
}

}  // namespace orlimond::dictionary
