#pragma once
// The numbers and texts with a fixed meaning to the engine: items with a role of their own,
// verb codes, command keys and return codes. Worlds use them as they are written here.

#include <array>
#include <string_view>

namespace orlimond::world {

// Items with a role of their own.
inline constexpr int kAllItem = 2;             // "all": take or drop everything
inline constexpr int kCommandCounterItem = 8;  // its location counts the sentences that did something
inline constexpr int kFirstListedItem = 10;    // the inventory lists items from this one on
inline constexpr std::array<int, 3> kItemsNoticedAtStart{1, kAllItem, kFirstListedItem};

// Verb codes: the verb group × 100 and the phrase's place in its group.
inline constexpr int kTakeVerb = 101;         // take
inline constexpr int kNoOwnVerb = 103;        // a sentence after a conjunction that borrows the verb before it
inline constexpr int kDropVerb = 201;         // drop
inline constexpr int kExamineVerb = 301;      // examine
inline constexpr int kNoVerbCode = 399;       // no verb phrase of the lexicon
inline constexpr int kUseVerb = 410;          // use, without saying how
inline constexpr int kGoToVerb = 501;         // go to a place; an ambiguous place keeps its first choice
inline constexpr int kWearVerb = 601;         // put on
inline constexpr int kTakeOffVerb = 701;      // take off
inline constexpr int kLastPlainVerb = 900;    // verbs above it take the next word as a typed code

// Verb groups: codes from group × 100 + 1 to group × 100 + 99.
inline constexpr int kTakeGroup = 1;     // the object is looked for here first
inline constexpr int kDropGroup = 2;     // from here on the object is looked for among what is carried first
inline constexpr int kExamineGroup = 3;  // from here on the object may also be here
inline constexpr int kHoldGroup = 4;     // the object must be carried
inline constexpr int kWearGroup = 6;     // the object is put on
inline constexpr int kTakeOffGroup = 7;  // the object is taken off
constexpr bool InVerbGroups(int code, int firstGroup, int lastGroup) {
  return code > firstGroup * 100 && code < (lastGroup + 1) * 100;
}
constexpr bool FromVerbGroup(int code, int firstGroup) { return code > firstGroup * 100; }

// Command keys of the built-in commands (verb code, then each object's item in three digits).
inline constexpr std::string_view kGoToPlaceKey = "501";         // followed by the place's item
inline constexpr int kGoInKey = 503;                             // go in (exit 11)
inline constexpr int kGoOutKey = 504;                            // go out (exit 12)
inline constexpr int kGoNorthKey = 505;                          // north; up to kGoSouthwestKey, exits 1 to 10
inline constexpr int kGoSouthwestKey = 514;                      // the last compass move
inline constexpr int kGoBackKey = 515;                           // back to the previous room
inline constexpr std::string_view kInventoryKey = "801";         // list what is carried and worn
inline constexpr std::string_view kInventoryItemKey = "101001";  // the same, typed as taking item 1
inline constexpr std::string_view kScoreKey = "802";             // the score and the turns
inline constexpr std::string_view kScoreItemKey = "304003";      // the same, typed with item 3
inline constexpr std::string_view kMapKey = "807";               // the map window
inline constexpr std::string_view kMapItemKey = "304005";        // the same, typed with item 5
inline constexpr std::string_view kMapAndDictionaryKey = "410006";  // the map, then the dictionary window
inline constexpr std::string_view kDictionaryKey = "808";        // the dictionary window
inline constexpr std::string_view kQuitKey = "806";              // the quit window
inline constexpr std::string_view kQuitItemKey = "806004";       // the same, typed with item 4
inline constexpr std::string_view kLoadKey = "803";              // load a saved game
inline constexpr std::string_view kLoadItemKey = "803004";       // the same, typed with item 4
inline constexpr std::string_view kSaveKey = "804";              // save the game
inline constexpr std::string_view kSaveItemKey = "804004";       // the same, typed with item 4
inline constexpr std::string_view kSilentKey = "831";            // a refresh that records nothing and counts nothing

// Return codes a rule leaves in GameState::returnCode.
inline constexpr std::string_view kReturnPlain = "1";        // no effect; every full automatic pass ends with it
inline constexpr std::string_view kReturnShowPicture = "2";  // an automatic rule shows the room's picture
inline constexpr std::string_view kReturnVictory = "3";      // the game is won: the victory timer starts
inline constexpr std::string_view kReturnStopLine = "4";     // the rest of the typed line is dropped
inline constexpr std::string_view kReturnDark = "5";         // the room goes dark at once
inline constexpr std::string_view kReturnLight = "6";        // a command rule lights the room again

}  // namespace orlimond::world
