#pragma once
// Noun phrases to items: nouns and adjectives are matched against the item lines, pronouns
// against the objects of the sentence before, and the verb code decides where to look first.

#include <string>
#include <string_view>

#include "language/language_context.h"

namespace orlimond::language {

// Resolves object slots 1 to 3 (the object count is cut to 3): item, scope word, found and
// ambiguous marks; then sets the pronoun referents and makes the items named here, carried
// or worn familiar.
void ResolveObjects(LanguageContext& context);

// The singular of a plural noun: boxes → box, berries → berry, keys → key.
std::string Singular(std::string_view word);

// Whether the item line carries the noun: "nou=" straight after "/" or ":", followed by it.
bool ItemHasNoun(std::string_view line, std::string_view noun);

}  // namespace orlimond::language
