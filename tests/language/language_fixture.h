/*
 * Shared scaffolding for the language tests. The lexicon and world are cached in function statics.
 * A host and a built-in command set record what reaches them. A base fixture gives each test its
 * own world copy, parser state, compiled rules, and a LanguageContext that ties them together,
 * with helpers that read and move items by number.
 */
#pragma once
// The small world and lexicon under fixtures/, loaded once; every test works on a fresh copy
// of the world's state.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "world/engine_codes.h"
#include "world/game_state.h"
#include "world/host.h"
#include "world/world_loader.h"
#include "language/compiled_rules.h"
#include "language/language_context.h"
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "language/sentence.h"

namespace orlimond::language::testing {

inline const char* kFixtureRoot = "fixtures";

// Items of the fixture world.
enum Item {
  // Values index GameState::items directly; kCounter reuses the engine's command-counter item,
  // whose location the rule tests read as a count of executed sentences.
  kCounter = world::kCommandCounterItem, kLamp = 10, kRedKey = 11, kBrassKey = 12, kMatches = 13, kGuard = 14, kWoman = 15,
  kBerries = 16, kSafe = 17, kKeyboard = 18, kCoat = 19, kCoin = 20, kGlass = 21, kDoor = 22, kLitLamp = 23
};

// Records opened windows and started victory timers; tests set victoryShown themselves to stand
// for the victory screen being up.
class RecordingHost : public world::Host {
 public:
  void OpenWindow(world::Window window) override { windows.push_back(window); }
  void StartVictoryTimer() override { ++victoryTimers; }
  bool VictoryScreenShown() const override { return victoryShown; }

  std::vector<world::Window> windows;
  int victoryTimers = 0;
  bool victoryShown = false;
};

// Records what reached the built-in commands and answers with a fixed reply.
class RecordingBuiltIns : public BuiltInCommands {
 public:
  // Keeps the command key so tests can check which sentences fell through to the built-ins and in
  // what order.
  void Dispatch(LanguageContext& context) override {
    keys.push_back(context.parser.commandKey);
    context.parser.reply = "built-in";
  }
  std::vector<std::string> keys;
};

inline const Lexicon& FixtureLexicon() {
  // Loaded on first call only; a failed load throws, so a test fails at once instead of
  // dereferencing an empty result.
  static const Lexicon lexicon = [] {
    auto loaded = LoadLexicon(kFixtureRoot);
    if (!loaded.lexicon) throw std::runtime_error(loaded.error.Message());
    return *loaded.lexicon;
  }();
  return lexicon;
}

inline const world::GameState& FixtureWorld() {
  // The cached state is const; tests copy it, as in state = FixtureWorld(), to start again from
  // the loaded world.
  static const world::GameState world = [] {
    auto loaded = world::LoadWorld(kFixtureRoot);
    if (!loaded.state) throw std::runtime_error(loaded.error.Message());
    return *loaded.state;
  }();
  return world;
}

class LanguageTest : public ::testing::Test {
 protected:
  void Parse(std::string_view text) { ParseSentence(context, text); }
  int Location(int item) const { return state.items[static_cast<size_t>(item)].location; }
  void Put(int item, int location) { state.items[static_cast<size_t>(item)].location = location; }
  void Meet(int item) { state.items[static_cast<size_t>(item)].seen = world::kNoticed; }

  // Members initialise in declaration order: rules compile from state, and context is built from
  // state, parser and host, so these must stay above context.
  world::GameState state = FixtureWorld();
  ParserState parser;
  RecordingHost host;
  CompiledRules rules = CompileRules(state);
  // The null argument leaves out a rule index; tests reassign rules and parser and reuse this
  // context, which therefore works on the members themselves.
  LanguageContext context{state, FixtureLexicon(), parser, host, nullptr, &rules};
};

// A lexicon from lines written here, each list closed by "*end".
inline Lexicon MakeLexicon(std::vector<std::string> words, std::vector<std::string> verbs = {}) {
  // Both lists get the terminator the loaded files end with, so an empty verb list becomes just
  // "*end".
  words.push_back("*end");
  verbs.push_back("*end");
  return Lexicon{std::move(words), std::move(verbs)};
}

}  // namespace orlimond::language::testing
