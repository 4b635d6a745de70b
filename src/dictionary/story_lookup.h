#pragma once
// Lookups of a word where it stands in the story's text: the sense the story's glossary names
// comes first, marked as the story's; without one, a form in a sentence shows the record of the
// part of speech its neighbours ask for ("standing" in "I am standing": stand, v.).

#include <string>
#include <string_view>

#include "dictionary/lookup.h"
#include "dictionary/story_glossary.h"

namespace orlimond::dictionary {

// Ends the grammar note of the entry that gives the story's sense.
inline constexpr std::string_view kStoryLabel = " (in the story)";

bool IsStorySense(const DictionaryEntry& entry);

// The entry without the story's label, as a lesson or the review list keeps it.
DictionaryEntry WithoutStoryLabel(DictionaryEntry entry);

// LookUpEnglish of `word` (normalised), then the story's order of page 0. `sentence` is the text
// around the word (code page; may be empty). Returns the number of records found.
int LookUpInStory(DictionaryLookup& lookup, std::string_view word, std::string_view sentence);

// The glossary's sense of a word whose lookup left its records on page 0 of `history`: the
// word's own, else that of the first record's headword (or the base a form's record names) that
// has one. Nothing when the glossary names none.
const StorySense* StorySenseOf(const StoryGlossary& glossary, const LookupHistory& history, std::string_view word,
                               std::string_view sentence);

// The position (1 to 9) on page 0 of the record `sense` names, or 0 when the lookup found none.
int StorySenseSlot(const LookupHistory& history, const StorySense& sense);

// The sentence of `text` that holds `word` as a whole word (letter case ignored), or the empty text.
std::string SentenceWith(std::string_view text, std::string_view word);

}  // namespace orlimond::dictionary
