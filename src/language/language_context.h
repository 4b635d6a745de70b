#pragma once
// What every operation of the command language reaches: the game's state, the lexicon, the
// parser's sentence values and the front end. The game screen owns all four and builds one
// context for its lifetime.

#include "world/game_state.h"
#include "world/host.h"
#include "language/lexicon.h"
#include "language/parser_state.h"

namespace orlimond::language {

class CommandRuleIndex;
struct CompiledRules;

struct LanguageContext {
  world::GameState& state;
  const Lexicon& lexicon;
  ParserState& parser;
  world::Host& host;
  const CommandRuleIndex* ruleIndex = nullptr;  // the index of the world's command rules, when built
  const CompiledRules* rules = nullptr;         // the state's rules, when the game keeps them
};

// The built-in commands, which the engine plugs in. ExecuteSentence calls Dispatch for a
// sentence that no command rule took, after the command counter (item 8) has been raised.
class BuiltInCommands {
 public:
  virtual ~BuiltInCommands() = default;

  // Runs the built-in command that the analysed sentence selects (context.parser: the
  // command key, verb code, object slots and noun list) and sets context.parser.reply,
  // ending with a failure reply when nothing answered.
  virtual void Dispatch(LanguageContext& context) = 0;
};

}  // namespace orlimond::language
