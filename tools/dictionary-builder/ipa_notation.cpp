/*
 * Turns an IPA transcription into the game's glyph notation and a stored spelling, counting
 * characters it cannot read. Stress marks are dropped from words with one vowel token and
 * otherwise moved to the start of their syllable's onset. Each token then gets a stored spelling,
 * with a space where neighbouring letters would merge. The stored text is checked by converting it
 * back through ConvertTranscription. If that fails, the glyph text itself is tried, and failing
 * that the result is marked inexact.
 */
#include "ipa_notation.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "dictionary/transcription.h"
#include "text/code_page.h"

namespace orlimond::builder {
namespace {

// Vowel tokens, syllabic consonants included, count syllables; stress marks move across runs of
// consonant tokens.
enum class Kind { Vowel, Consonant, Stress, Other };

struct Symbol {
  std::string_view ipa;
  std::string_view glyphs;
  Kind kind;
};

// Longer IPA sequences before their prefixes.
const std::array kSymbols = std::to_array<Symbol>({
    {"aɪə", "ai.", Kind::Vowel}, {"aʊə", "au.", Kind::Vowel},
    {"aɪ", "ai", Kind::Vowel},   {"aʊ", "au", Kind::Vowel},   {"eɪ", "ei", Kind::Vowel},  {"ɔɪ", "qi", Kind::Vowel},
    {"əʊ", ".u", Kind::Vowel},   {"oʊ", "0u", Kind::Vowel},   {"eə", "e.", Kind::Vowel},  {"ɛə", "e.", Kind::Vowel},
    {"ɪə", "i.", Kind::Vowel},   {"iə", "i.", Kind::Vowel},   {"ʊə", "u.", Kind::Vowel},  {"ɑː", "á:", Kind::Vowel},
    {"ɔː", "q:", Kind::Vowel},   {"oː", "q:", Kind::Vowel},   {"iː", "í:", Kind::Vowel},  {"uː", "ú:", Kind::Vowel},
    {"ɜː", "3:", Kind::Vowel},   {"ɝ", "3:ř", Kind::Vowel},   {"ɚ", ".ř", Kind::Vowel},   {"ɑ", "á:", Kind::Vowel},
    {"ɔ", "q", Kind::Vowel},     {"ɜ", "3:", Kind::Vowel},    {"æ", "@", Kind::Vowel},    {"a", "@", Kind::Vowel},
    {"ʌ", "^", Kind::Vowel},     {"ɒ", "o", Kind::Vowel},     {"ɛ", "e", Kind::Vowel},    {"e", "e", Kind::Vowel},
    {"ɪ", "i", Kind::Vowel},     {"i", "i", Kind::Vowel},     {"ᵻ", "i", Kind::Vowel},    {"ʊ", "u", Kind::Vowel},
    {"u", "u", Kind::Vowel},     {"ə", ".", Kind::Vowel},     {"ɐ", ".", Kind::Vowel},    {"o", "0", Kind::Vowel},
    {"n̩", ",n", Kind::Vowel},    {"l̩", ",l", Kind::Vowel},    {"m̩", ",m", Kind::Vowel},
    {"tʃ", "tš", Kind::Consonant}, {"dʒ", "dž", Kind::Consonant}, {"ʃ", "š", Kind::Consonant},
    {"ʒ", "ž", Kind::Consonant},   {"θ", "ť", Kind::Consonant},   {"ð", "ď", Kind::Consonant},
    {"ŋ", "ň", Kind::Consonant},   {"ɹ", "r", Kind::Consonant},   {"r", "r", Kind::Consonant},
    {"ɾ", "t", Kind::Consonant},   {"ɡ", "g", Kind::Consonant},   {"g", "g", Kind::Consonant},
    {"x", "k", Kind::Consonant},   {"ç", "h", Kind::Consonant},   {"ɫ", "l", Kind::Consonant},
    {"b", "b", Kind::Consonant},   {"d", "d", Kind::Consonant},   {"f", "f", Kind::Consonant},
    {"h", "h", Kind::Consonant},   {"j", "j", Kind::Consonant},   {"k", "k", Kind::Consonant},
    {"l", "l", Kind::Consonant},   {"m", "m", Kind::Consonant},   {"n", "n", Kind::Consonant},
    {"p", "p", Kind::Consonant},   {"s", "s", Kind::Consonant},   {"t", "t", Kind::Consonant},
    {"v", "v", Kind::Consonant},   {"w", "w", Kind::Consonant},   {"z", "z", Kind::Consonant},
    {"ˈ", "'", Kind::Stress},      {"ˌ", "", Kind::Other},        {"ʔ", "", Kind::Other},
    {"ː", ":", Kind::Other},       {"-", "", Kind::Other},
});

// Consonant clusters (in glyph notation) that may begin an English syllable.
const std::set<std::string> kOnsets = {
    "pl", "bl", "kl", "gl", "fl", "sl", "pr", "br", "tr", "dr", "kr", "gr", "fr", "ťr", "šr", "sw", "tw", "kw",
    "dw", "sp", "st", "sk", "sm", "sn", "pj", "bj", "tj", "dj", "kj", "gj", "mj", "nj", "fj", "vj", "hj", "lj",
    "sj", "spl", "spr", "str", "skr", "skw", "spj", "stj", "skj",
};

struct Token {
  std::string glyphs;
  Kind kind;
};

// At each position the first matching table entry is taken, and the table's order makes it the
// longest match. Entries with empty glyphs, such as secondary stress, are consumed without a
// token.
std::vector<Token> Tokenise(std::string_view ipa, int& unknown) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < ipa.size()) {
    const auto symbol = std::find_if(kSymbols.begin(), kSymbols.end(), [&](const Symbol& s) {
      return ipa.substr(i, s.ipa.size()) == s.ipa;
    });
    if (symbol != kSymbols.end()) {
      if (!symbol->glyphs.empty()) tokens.push_back({std::string(symbol->glyphs), symbol->kind});
      i += symbol->ipa.size();
      continue;
    }
    // Skip one unknown UTF-8 character.
    ++unknown;
    // Steps past the lead byte and then all continuation bytes (10xxxxxx), so a multi-byte
    // character counts once.
    ++i;
    while (i < ipa.size() && (static_cast<unsigned char>(ipa[i]) & 0xC0) == 0x80) ++i;
  }
  return tokens;
}

// Moves each stress mark in front of the longest consonant cluster before it that can begin a syllable.
void MoveStressBeforeOnsets(std::vector<Token>& tokens) {
  // Each stress mark only moves backward, so the loop never meets the same mark twice.
  for (size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != Kind::Stress) continue;
    // Finds the run of consonants right before the mark; a vowel before it leaves the run empty
    // and the mark stays.
    size_t start = k;
    while (start > 0 && tokens[start - 1].kind == Kind::Consonant) --start;
    size_t onset = k;
    if (start == 0) {
      onset = 0;  // the word's first consonants all belong to its first syllable
    } else {
      // Tries clusters from longest to shortest: for "n", "t", "r" before the mark, "ntr" is not
      // listed but "tr" is, so the mark lands before "t". One consonant always starts a syllable
      // unless it is "ň"; if nothing fits, the mark stays put.
      for (size_t from = start; from < k; ++from) {
        std::string cluster;
        for (size_t j = from; j < k; ++j) cluster += tokens[j].glyphs;
        if (k - from == 1 ? tokens[from].glyphs != "ň" : kOnsets.count(cluster) > 0) {
          onset = from;
          break;
        }
      }
    }
    const Token stress = tokens[k];
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k));
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(onset), stress);
  }
}

// The stored spelling of one glyph token; `next` is the glyph text that follows it.
std::string StoredToken(const std::string& glyphs, const std::string& next) {
  static const std::vector<std::pair<std::string, std::string>> kSpellings = {
      {"á:", "a:"}, {"@", "ae"}, {"í:", "i:"}, {"ú:", "u:"}, {"q:", "o:"}, {"š", "sh"}, {"ť", "th"}, {"ď", "dh"},
      {"ž", "zh"},  {"ň", "ng"}, {"'", "§"},  {".u", "ou"}, {"tš", "č"},  {"qi", "oi"}
  };
  // Stored as "^" before a glyph starting with "i", "u", "e" or ".", and as "a" otherwise,
  // including at the word's end.
  if (glyphs == "^") {
    const char first = next.empty() ? ' ' : next[0];
    return std::string("iue.").find(first) == std::string::npos ? "a" : "^";
  }
  for (const auto& [from, to] : kSpellings) {
    if (glyphs == from) return to;
  }
  return glyphs;
}

// True for the pairs the stored spellings use as digraphs: "th", "sh", "dh", "zh" and "ng".
bool JoinAsOne(char last, char next) {
  return (next == 'h' && std::string_view("tsdz").find(last) != std::string_view::npos) || (last == 'n' && next == 'g');
}

}  // namespace

Notation IpaToNotation(std::string_view ipa) {
  Notation notation;
  std::vector<Token> tokens = Tokenise(ipa, notation.unknownSymbols);
  // Counts vowel tokens, so a diphthong or triphthong counts as one syllable.
  const auto syllables = std::count_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Kind::Vowel; });
  if (syllables <= 1) {
    std::erase_if(tokens, [](const Token& t) { return t.kind == Kind::Stress; });
  } else {
    MoveStressBeforeOnsets(tokens);
  }
  for (size_t i = 0; i < tokens.size(); ++i) {
    // `next` is read after the stress marks have moved, so it may be the stress glyph.
    const std::string stored = StoredToken(tokens[i].glyphs, i + 1 < tokens.size() ? tokens[i + 1].glyphs : "");
    // Two sounds whose letters would read as one ("t" and "h" of "lighthouse" as θ) stand apart.
    if (!notation.stored.empty() && !stored.empty() && JoinAsOne(notation.stored.back(), stored.front())) {
      notation.glyphs += ' ';
      notation.stored += ' ';
    }
    notation.glyphs += tokens[i].glyphs;
    notation.stored += stored;
  }
  // True when ConvertTranscription turns the given stored text back into exactly the glyph text.
  const auto converts = [&](const std::string& stored) {
    return dictionary::ConvertTranscription(text::FromUtf8(stored)) == text::FromUtf8(notation.glyphs);
  };
  if (!converts(notation.stored)) {
    // Keeps the glyph text when it already converts to itself; otherwise keeps the stored text and
    // flags it inexact.
    if (converts(notation.glyphs)) {
      notation.stored = notation.glyphs;
    } else {
      notation.exact = false;
    }
  }
  return notation;
}

}  // namespace orlimond::builder
