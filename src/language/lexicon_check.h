#pragma once
// Checks of the lexicon beyond what the loader refuses: combinations of words that the parser
// would follow for ever.

#include <vector>

#include "world/load_error.h"
#include "language/lexicon.h"

namespace orlimond::language {

// An empty conjunction together with a verb of code 103: a sentence without a verb of its own
// is run behind the previous verb phrase, and when that is empty the sentence starts with the
// empty word, which splits it off again, so the typed line never ends.
std::vector<world::LoadError> LexiconProblems(const Lexicon& lexicon);

}  // namespace orlimond::language
