#include "dictionary/lookup_json.h"

#include <algorithm>

#include "text/json.h"

namespace orlimond::dictionary {

std::string SearchJson(DictionaryLookup& lookup, bool czech, std::string_view codePageText) {
  int shown = 0;
  if (!codePageText.empty()) {
    if (czech) {
      shown = std::min(lookup.LookUpCzech(codePageText), LookupHistory::kPositionsPerPage);
    } else {
      // The no-match entry stands in slot 1 when nothing was found.
      shown = std::clamp(lookup.LookUpEnglish(NormaliseEnglishText(codePageText)), 1, LookupHistory::kPositionsPerPage);
    }
  }
  const LookupHistory& history = lookup.history();
  std::string out = "{\"matchCount\": " + std::to_string(history.matchCount) +
                    ", \"currentSlot\": " + std::to_string(history.currentSlot) + ", \"entries\": [";
  for (int position = 1; position <= shown; ++position) {
    const DictionaryEntry& e = history.entries[static_cast<size_t>(history.CurrentPage() * 10 + position)];
    if (position > 1) out += ", ";
    out += "[";
    bool first = true;
    for (const std::string* field : {&e.headword, &e.grammarNote, &e.translation, &e.definition, &e.pictureFile, &e.soundField}) {
      if (!first) out += ", ";
      first = false;
      out += text::JsonString(*field);
    }
    out += "]";
  }
  return out + "]}";
}

std::string LookupJson(const std::filesystem::path& root, bool czech, std::string_view codePageText) {
  // Blanks around the word are no part of it.
  while (!codePageText.empty() && (codePageText.front() == ' ' || codePageText.front() == '\t')) codePageText.remove_prefix(1);
  while (!codePageText.empty() && (codePageText.back() == ' ' || codePageText.back() == '\t')) codePageText.remove_suffix(1);
  DictionaryLookup lookup(root);
  return SearchJson(lookup, czech, codePageText);
}

}  // namespace orlimond::dictionary
