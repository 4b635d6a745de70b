#pragma once
// Translations for English words that FreeDict lacks, made of what the other sources know: an
// adverb in "-ly" or a noun in "-ness" through its adjective's Czech and the Czech dictionary's
// own derivations, a word of one sense through a synonym of one sense. All text is UTF-8.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "czech_morphology.h"
#include "czech_spelling.h"
#include "learner_core.h"
#include "sources.h"

namespace orlimond::builder {

struct GapSources {
  const std::map<std::string, int>& scowl;  // word -> SCOWL size level
  const WordNet& wordNet;
  const LearnerCore& core;
  const CzechSpelling& spelling;
  const CzechMorphology& morphology;
  const std::map<std::string, std::string>& irregularBase;  // hand-listed irregular form -> base
};

using FreeDictEntries = std::unordered_map<std::string, std::vector<Translation>>;

// "ungratefulness" of "ungrateful" ("nevděčný") as "nevděčnost", "candidly" of "candid"
// ("upřímný") as "upřímně". Adds to `freeDict` and returns "word:czech" of each word added.
std::vector<std::string> AddDerivedTranslations(const GapSources& sources, FreeDictEntries& freeDict);

// An adverb in "-ly" that WordNet knows as no adjective, given an adjective's Czech ("morally":
// "morální"): the adverb the Czech dictionary's rules make of it ("morálně") takes its place.
// Returns "word:czech" of each adverb made.
std::vector<std::string> MendAdverbTranslations(const GapSources& sources, FreeDictEntries& freeDict);

// Words of one sense up to `largestLevel` that share it with a word of one sense FreeDict
// translates: "assaulter" as "attacker". Inflected forms stay out ("bones" is no "castanets").
// Returns "word:synonym" of each word added.
std::vector<std::string> AddSynonymTranslations(const GapSources& sources, int largestLevel, size_t most,
                                                FreeDictEntries& freeDict);

// "rychle" of "rychlý", "tiše" of "tichý".
bool IsCzechAdverbOf(const std::string& word, const std::string& adjective);

}  // namespace orlimond::builder
