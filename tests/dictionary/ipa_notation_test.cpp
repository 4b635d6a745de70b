#include <gtest/gtest.h>

#include "ipa_notation.h"

namespace orlimond::builder {
namespace {

TEST(IpaToNotation, StoresWhatTheWindowConvertsBackIntoTheRightGlyphs) {
  struct Case {
    std::string ipa, stored, glyphs;
  };
  const Case cases[] = {
      {"hˈaʊs", "haus", "haus"},                  // one syllable: no stress mark
      {"kˈat", "kaet", "k@t"},                     // espeak's British "a" is æ
      {"kˈʌp", "kap", "k^p"},
      {"bˈɜːd", "b3:d", "b3:d"},
      {"tʃˈɜːtʃ", "č3:č", "tš3:tš"},
      {"ɹˈɛkɔːd", "§reko:d", "'rekq:d"},
      {"ɹɪkˈɔːd", "ri§ko:d", "ri'kq:d"},          // stress moves before the syllable's onset
      {"ɐbˈaʊt", ".§baut", ".'baut"},
      {"ɛkstɹˈiːm", "ek§stri:m", "ek'strí:m"},     // before the whole cluster that can begin a syllable
      {"ʌŋkˈaɪnd", "ang§kaind", "^ň'kaind"},       // "ŋ" cannot begin one
      {"sˈɪŋə", "§sing.", "'siň."},
      {"ɡˈəʊ", "gou", "g.u"},
      {"wˈɔːɾɚ", "§wo:t.ř", "'wq:t.ř"},
      {"fˈaɪə", "fai.", "fai."},
      {"lˈaɪthaʊs", "§lait haus", "'lait haus"},   // "t" and "h" would read back as "θ"
      {"kˈɒnɡɹɪs", "§kon gris", "'kon gris"},      // "n" and "g" as "ŋ"
  };
  for (const auto& c : cases) {
    const Notation notation = IpaToNotation(c.ipa);
    EXPECT_EQ(notation.stored, c.stored) << c.ipa;
    EXPECT_EQ(notation.glyphs, c.glyphs) << c.ipa;
    EXPECT_TRUE(notation.exact) << c.ipa;
    EXPECT_EQ(notation.unknownSymbols, 0) << c.ipa;
  }
}

TEST(IpaToNotation, ReportsWhatItCannotShow) {
  EXPECT_EQ(IpaToNotation("kˈat☃").unknownSymbols, 1);
}

}  // namespace
}  // namespace orlimond::builder
