#pragma once
// The parser's values for the sentence being run and the few that outlive it (pronoun
// referents, the first candidate of the last noun phrase). One instance per game screen.

#include <array>
#include <string>
#include <vector>

#include "language/lexicon.h"

namespace orlimond::language {

inline constexpr int kWordSlots = 61;      // word and class slots 0 … 60
inline constexpr int kMaxTokens = 30;      // a sentence yields tokens 0 … 29
inline constexpr int kObjectSlots = 30;    // object slots 1 … 30
inline constexpr int kResolvedObjects = 3; // only the first three are resolved
inline constexpr int kMaxNouns = 50;
inline constexpr int kMaxCandidates = 40;

// Tokens of the typed text and their word classes.
struct CommandWords {
  std::array<std::string, kWordSlots> tokens;
  std::array<std::string, kWordSlots> classes;
  std::array<bool, kWordSlots> abbreviated{};  // carries the abbreviation marker until expansion
  int last = 0;
};

// The words of the current sentence, after the conjunction split and the rewrites.
struct SentenceWords {
  std::array<std::string, kWordSlots> words;
  std::array<std::string, kWordSlots> classes;
  int last = 0;
};

struct NounEntry {
  int position = 0;
  std::string text;
};

struct ObjectSlot {
  std::string phrase;
  int firstPosition = 0;
  int headPosition = 0;
  int item = 0;
  std::string scope;  // "here", "inv", "worn", "elsewhere", "notfound", "nonexistent noun", …
  bool found = false;
  bool ambiguous = false;
  std::vector<int> choices;  // the different items an ambiguous phrase may mean
};

struct Candidate {
  int item = 0;
  bool valid = false;
};

struct ParserState {
  // Normalisation and tokens.
  std::string quotedText;  // emptied by the turn driver at the start of each typed line
  CommandWords commandWords;

  // Sentence structure.
  SentenceWords sentence;
  std::string echo;
  std::string pendingText;  // the words after the first conjunction
  int verbPosition = 0;
  std::string verb;
  int particlePosition = 0;
  std::string particle;
  std::string verbPhrase;
  std::vector<NounEntry> nouns;
  std::array<ObjectSlot, kObjectSlots + 1> slots;  // slots 1 … 30; entry 0 unused
  int objectCount = 0;
  bool hasPreposition = false;  // a preposition stands between objects 1 and 2
  int prepositionPosition = 0;
  std::string preposition;
  int verbCode = world::kNoVerbCode;
  int prepositionNumber = 0;
  std::string commandKey;
  std::string parseTrace;

  // Noun phrases. The candidate list's first entry outlives the slot and the sentence: a
  // pronoun may only be resolved while it holds an item.
  std::array<Candidate, kMaxCandidates> candidates;
  int candidateCount = 0;
  std::array<int, 3> pronounReferents{};  // referents 1 and 2; entry 0 unused

  // Rules.
  std::string reply;
  bool carriedMark = false;      // set by a "=ri" condition that found its item carried
  bool repeatAfterTurn = false;  // an automatic rule moved the player; the driver clears it

  // The item number of object slot n (1 … 3), 0 beyond the object count.
  int ObjectItem(int n) const { return n >= 1 && n <= objectCount ? slots[static_cast<size_t>(n)].item : 0; }
};

}  // namespace orlimond::language
