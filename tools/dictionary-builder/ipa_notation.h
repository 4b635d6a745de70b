#pragma once
// espeak-ng's IPA turned into the dictionary's stored transcription notation.

#include <string>
#include <string_view>

namespace orlimond::builder {

struct Notation {
  std::string glyphs;  // the glyph notation the window should show (UTF-8)
  std::string stored;  // the text to store, which the window converts back into `glyphs` (UTF-8)
  bool exact = true;   // false when the notation cannot express the sounds exactly
  int unknownSymbols = 0;
};

// `ipa` is one word as espeak-ng writes it ("hˈaʊs"). Stress moves in front of the syllable's
// onset, and one-syllable words lose it.
Notation IpaToNotation(std::string_view ipa);

}  // namespace orlimond::builder
