/*
 * Fills gaps in an English-to-Czech translation map, in three passes that write into the same map
 * and each return a log. Two passes add entries only for SCOWL words that have none and are not
 * learner-core headwords; the mend pass rewrites the entries of "-ly" adverbs. A derivation runs
 * from the English word to its WordNet adjective base, then to the base's one-word Czech
 * adjectives, then to a Czech adverb or "-ost" noun among the morphology's forms, and finally
 * through the spelling check. Each pass reads the map as it grows.
 */
#include "gap_translations.h"

#include <algorithm>

namespace orlimond::builder {
namespace {

// Compares bytes, so a UTF-8 ending like "ý" must match its whole byte sequence.
bool EndsWith(const std::string& s, const std::string& ending) {
  return s.size() >= ending.size() && s.compare(s.size() - ending.size(), ending.size(), ending) == 0;
}

// Only ASCII a-z passes; the empty string fails.
bool IsLowerWord(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Lower-cases first, so capitalised spellings still find core headwords.
bool InCore(const LearnerCore& core, const std::string& word) { return core.byHeadword.count(LowerAscii(word)) > 0; }

bool Has(const WordNet::Lemma& lemma, WordClass c) { return lemma.present[static_cast<size_t>(c)]; }

// Sums senses over all word classes: one noun sense and one verb sense give 2.
size_t SenseCount(const WordNet::Lemma& lemma) {
  size_t count = 0;
  for (const auto& offsets : lemma.offsets) count += offsets.size();
  return count;
}

// The adjectives an "-ly" or "-ness" word may be made of, likeliest first.
std::vector<std::string> DerivationBases(const WordNet& wordNet, const std::string& word, bool adverb) {
  // Drops "ly" or "ness"; callers pass only such words. "simply" gives stem "simp", then "simple";
  // "basically" gives "basical", then "basic".
  const std::string stem = word.substr(0, word.size() - (adverb ? 2 : 4));
  std::vector<std::string> tried{stem};
  if (EndsWith(stem, "i")) tried.push_back(stem.substr(0, stem.size() - 1) + "y");  // happiness, angrily
  if (adverb) {
    tried.push_back(word.substr(0, word.size() - 1) + "e");                     // gently, simply
    if (EndsWith(stem, "ical")) tried.push_back(stem.substr(0, stem.size() - 2));  // basically
  }
  std::vector<std::string> bases;
  for (const std::string& base : tried) {
    const WordNet::Lemma* lemma = wordNet.Find(base);
    if (lemma && Has(*lemma, WordClass::Adjective)) bases.push_back(base);
  }
  return bases;
}

// The one-word adjective translations of a word, the core's first, at most two.
std::vector<std::string> AdjectiveTranslations(const GapSources& sources, const FreeDictEntries& freeDict,
                                               const std::string& word) {
  std::vector<std::string> found;
  // Core translations are offered first, so they win the two places.
  const auto add = [&](const std::string& czech) {
    const bool adjective = EndsWith(czech, "ý") || EndsWith(czech, "í");
    if (found.size() < 2 && adjective && czech.find(' ') == std::string::npos &&
        std::find(found.begin(), found.end(), czech) == found.end()) {
      found.push_back(czech);
    }
  };
  if (const auto core = sources.core.byHeadword.find(word); core != sources.core.byHeadword.end()) {
    for (size_t index : core->second) {
      if (sources.core.entries[index].classKey != "adj") continue;
      for (const std::string& czech : sources.core.entries[index].translations) add(czech);
    }
  }
  if (const auto entry = freeDict.find(word); entry != freeDict.end()) {
    for (const Translation& t : entry->second) {
      if (t.tag == "adj" || t.tag.empty()) add(t.czech);
    }
  }
  return found;
}

// The adverb ("rychle") or the noun of quality ("rychlost") that the Czech dictionary's suffix
// rules make of an adjective; a negative one ("nevděčný") through its positive. Empty when the
// rules make none.
std::string DeriveCzech(const CzechMorphology& morphology, const std::string& adjective, bool adverb) {
  std::string prefix, positive = adjective;
  // A word that starts with "ne" and has a single morphology form is derived through its positive,
  // with "ne" put back on the result.
  if (morphology.Forms(adjective).size() == 1 && adjective.rfind("ne", 0) == 0) {
    prefix = "ne";
    positive = adjective.substr(2);
  }
  for (const std::string& form : morphology.Forms(positive)) {
    if (form == positive) continue;
    if (adverb ? IsCzechAdverbOf(form, positive) : EndsWith(form, "ost")) return prefix + form;
  }
  return {};
}

// Whether an untagged Czech translation has the ending of an adjective or an infinitive where
// that part of speech is wanted ("letecká nemoc" translates no adjective).
bool LooksLike(const std::string& czech, const std::string& classKey) {
  const std::string word = czech.substr(0, czech.find(' '));
  if (classKey == "adj") return EndsWith(word, "ý") || EndsWith(word, "í");
  if (classKey == "v") return EndsWith(word, "t") || EndsWith(word, "ti") || EndsWith(word, "ci");
  return true;
}

}  // namespace

// Compares endings only, not stems, so callers pass it only forms the morphology lists for that
// adjective.
bool IsCzechAdverbOf(const std::string& word, const std::string& adjective) {
  const bool ofAdjective = EndsWith(adjective, "ý") || EndsWith(adjective, "í");
  return ofAdjective && !EndsWith(word, "ý") && (EndsWith(word, "e") || EndsWith(word, "ě") || EndsWith(word, "y"));
}

// SCOWL's map order makes the log alphabetical. The first base yielding any accepted derivation
// ends the search; all of that base's derivations are added, tagged "adv" or "n", and the log
// names the first.
std::vector<std::string> AddDerivedTranslations(const GapSources& sources, FreeDictEntries& freeDict) {
  std::vector<std::string> added;
  for (const auto& [word, level] : sources.scowl) {
    if (!IsLowerWord(word) || freeDict.count(word) || InCore(sources.core, word)) continue;
    const bool adverb = EndsWith(word, "ly"), noun = EndsWith(word, "ness");
    const WordNet::Lemma* lemma = sources.wordNet.Find(word);
    if ((!adverb && !noun) || !lemma || !Has(*lemma, adverb ? WordClass::Adverb : WordClass::Noun)) continue;
    std::vector<std::string> czech;
    for (const std::string& base : DerivationBases(sources.wordNet, word, adverb)) {
      for (const std::string& adjective : AdjectiveTranslations(sources, freeDict, base)) {
        const std::string derived = DeriveCzech(sources.morphology, adjective, adverb);
        // An empty FirstRejected result means the spelling check accepted the word.
        if (!derived.empty() && sources.spelling.FirstRejected(derived).empty() &&
            std::find(czech.begin(), czech.end(), derived) == czech.end()) {
          czech.push_back(derived);
        }
      }
      if (!czech.empty()) break;
    }
    if (czech.empty()) continue;
    for (const std::string& c : czech) freeDict[word].push_back({adverb ? "adv" : "n", c});
    added.push_back(word + ":" + czech.front());
  }
  return added;
}

// Only words WordNet lists as adverbs and not as adjectives change, so a word that is both keeps
// its adjective translations. Rewritten translations keep their `specialised` flag.
std::vector<std::string> MendAdverbTranslations(const GapSources& sources, FreeDictEntries& freeDict) {
  std::vector<std::string> changed;
  for (auto& [word, translations] : freeDict) {
    if (!IsLowerWord(word) || !EndsWith(word, "ly") || InCore(sources.core, word)) continue;
    const WordNet::Lemma* lemma = sources.wordNet.Find(word);
    if (!lemma || !Has(*lemma, WordClass::Adverb) || Has(*lemma, WordClass::Adjective)) continue;
    std::vector<Translation> kept;
    for (Translation t : translations) {
      const bool adjective = t.czech.find(' ') == std::string::npos && (t.tag.empty() || t.tag == "adj" || t.tag == "adv") &&
                             LooksLike(t.czech, "adj");
      if (adjective) {
        const std::string adverb = DeriveCzech(sources.morphology, t.czech, true);
        if (!adverb.empty() && sources.spelling.FirstRejected(adverb).empty()) {
          changed.push_back(word + ":" + adverb);
          t = {"adv", adverb, t.specialised};
        }
      }
      // Drops duplicates a rewrite creates, keeping the first: "morální" beside "morálně" leaves
      // one "morálně", and the log still records the rewrite.
      const auto same = [&](const Translation& k) { return k.czech == t.czech; };
      if (std::none_of(kept.begin(), kept.end(), same)) kept.push_back(t);
    }
    translations = std::move(kept);
  }
  // The map is unordered, so the log is sorted to be repeatable.
  std::sort(changed.begin(), changed.end());
  return changed;
}

// Classes go in kWordNetClasses order and synonyms in WordNet's order. The first synonym with
// fitting translations gives up to `most` of them, retagged with the class key, and the first
// class that yields any wins. Entries written here are read for later words, so translations can
// pass along a chain of one-sense synonyms.
std::vector<std::string> AddSynonymTranslations(const GapSources& sources, int largestLevel, size_t most,
                                                FreeDictEntries& freeDict) {
  std::vector<std::string> added;
  for (const auto& [word, level] : sources.scowl) {
    if (level > largestLevel || word.size() < 3 || !IsLowerWord(word) || freeDict.count(word) || InCore(sources.core, word)) {
      continue;
    }
    // A word of one sense only: WordNet's first sense of a word of more may be a rare one
    // ("cutlery" as a cutting tool).
    const WordNet::Lemma* lemma = sources.wordNet.Find(word);
    // Non-empty BaseForms marks an inflected form, which is kept out like the hand-listed
    // irregular ones.
    if (!lemma || SenseCount(*lemma) != 1 || !sources.wordNet.BaseForms(word).empty() || sources.irregularBase.count(word)) {
      continue;
    }
    for (WordClass c : kWordNetClasses) {
      const std::string key = ClassKey(c);
      std::vector<Translation> found;
      for (const std::string& synonym : sources.wordNet.Synonyms(*lemma, c, 1)) {
        const WordNet::Lemma* other = sources.wordNet.Find(synonym);
        const auto entry = freeDict.find(synonym);
        if (synonym == word || !other || SenseCount(*other) != 1 || entry == freeDict.end()) continue;
        for (const Translation& t : entry->second) {
          // A tagged translation needs exactly this class's key; an untagged one must look the
          // part.
          const bool fits = t.tag.empty() ? LooksLike(t.czech, key) : t.tag == key;
          if (found.size() < most && fits) found.push_back({key, t.czech, t.specialised});
        }
        if (!found.empty()) {
          added.push_back(word + ":" + synonym);
          break;
        }
      }
      if (found.empty()) continue;
      freeDict[word] = found;
      break;
    }
  }
  return added;
}

}  // namespace orlimond::builder
