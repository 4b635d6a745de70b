// Feeds arbitrary typed lines through the whole command language on the small test world:
// every sentence of the line is normalised, tokenized, analysed and executed, and the
// automatic rules run after it, as the turn driver does.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "world/game_state.h"
#include "world/host.h"
#include "world/load_error.h"
#include "world/world_loader.h"
#include "language/compiled_rules.h"
#include "language/language_context.h"
#include "language/lexicon.h"
#include "language/rules.h"
#include "language/sentence.h"

namespace {

using namespace orlimond;

struct World {
  world::GameState state;
  language::Lexicon lexicon;
  language::CompiledRules rules;
};

const World& LoadFixtureWorld() {
  static const World world = [] {
    auto lexicon = language::LoadLexicon(ORLIMOND_FUZZ_WORLD);
    auto loaded = world::LoadWorld(ORLIMOND_FUZZ_WORLD);
    if (!lexicon.lexicon || !loaded.state) {
      std::fprintf(stderr, "cannot load the fuzz world under %s\n", ORLIMOND_FUZZ_WORLD);
      std::abort();
    }
    language::CompiledRules rules = language::CompileRules(*loaded.state);
    return World{std::move(*loaded.state), std::move(*lexicon.lexicon), std::move(rules)};
  }();
  return world;
}

class EchoBuiltIns : public language::BuiltInCommands {
 public:
  void Dispatch(language::LanguageContext& context) override { context.parser.reply = context.parser.commandKey; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const World& world = LoadFixtureWorld();
  world::GameState state = world.state;
  language::ParserState parser;
  world::NullHost host;
  language::LanguageContext context{state, world.lexicon, parser, host, nullptr, &world.rules};
  EchoBuiltIns builtIns;

  std::string text(reinterpret_cast<const char*>(data), size);
  // Every pass consumes a conjunction, so thirty passes end any line.
  for (int pass = 0; pass < language::kMaxTokens; ++pass) {
    try {
      language::ParseSentence(context, text);
      language::ExecuteSentence(context, builtIns);
      parser.repeatAfterTurn = false;
      language::RunAutomaticRules(context);
    } catch (const world::CriticalError&) {
      // A rule that moves the player to a room without a line ends the game; the test
      // world has none, so reaching here is a fault.
      std::abort();
    }
    if (parser.pendingText.empty()) return 0;
    text = parser.pendingText;
  }
  std::abort();  // the sentence loop did not end
}
