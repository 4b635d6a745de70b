#pragma once
// Checks the command rule index against the walk over every rule in file order: for a world's
// rules and many sentences (every key the rules hold, with wildcards filled by items lying
// here, carried, worn or elsewhere, and random keys), every rule whose key matches is a
// candidate of the index, and both searches pick the same rule and leave the same carried mark.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "world/game_state.h"
#include "world/host.h"
#include "language/compiled_rules.h"
#include "language/language_context.h"
#include "language/parser_state.h"
#include "language/rule_index.h"
#include "language/rules.h"
#include "text/delimited_values.h"

namespace orlimond::testing {

// The keys of every rule's key list.
inline std::vector<std::string> RuleKeys(const text::LineList& rules) {
  std::vector<std::string> keys;
  for (std::string_view rule : rules) {
    const std::string list(rule.substr(0, rule.find('/')));
    for (size_t start = 0;;) {
      const size_t end = list.find(':', start);
      keys.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return keys;
}

class RuleIndexCheck {
 public:
  RuleIndexCheck(const world::GameState& world, const language::Lexicon& lexicon, unsigned seed)
      : state_(world), lexicon_(lexicon), index_(world.world), rules_(language::CompileRules(world)), random_(seed) {}

  // Tries every key of the rules as it stands and, for a wildcard key, `fillings` times with
  // its wildcards filled by random items, then `randomKeys` random keys; item places are random each time.
  void Run(int fillings, int randomKeys) {
    const std::vector<std::string> all = RuleKeys(state_.world->commandRules);
    for (const std::string& key : std::set<std::string>(all.begin(), all.end())) {
      for (int i = 0; i < fillings && FilledKey(key) != key; ++i) Try(FilledKey(key));
      Try(key);
    }
    for (int i = 0; i < randomKeys; ++i) Try(RandomKey());
  }

  int comparisons() const { return comparisons_; }
  int rulesFired() const { return rulesFired_; }

 private:
  int RandomInt(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::string Digits(int value, int width) {
    std::string text = std::to_string(value);
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(text.size()))), '0') + text;
  }
  int RandomItem() { return RandomInt(0, state_.ItemCount() + 2); }

  // The key with each wildcard in place of an object replaced by a random item's digits.
  std::string FilledKey(std::string key) {
    for (size_t at : {size_t{3}, size_t{8}}) {
      if (key.size() >= at + 3 && !std::isdigit(static_cast<unsigned char>(key[at]))) {
        key.replace(at, 3, Digits(RandomItem(), 3));
      }
    }
    return key;
  }

  std::string RandomKey() {
    static const std::vector<std::string> kOdd{"hre", "INV", "Any", "x1", "", ":", "12", "9999"};
    std::string key = Digits(RandomInt(0, 999), 3);
    if (!state_.world->commandRules.empty() && RandomInt(0, 1) == 0) {
      key = state_.world->commandRules[static_cast<size_t>(RandomInt(0, static_cast<int>(state_.world->commandRules.size()) - 1))].substr(0, 3);
    }
    const int shape = RandomInt(0, 5);
    if (shape >= 1) key += Digits(RandomItem(), 3);
    if (shape >= 3) key += Digits(RandomInt(0, 12), 2) + Digits(RandomItem(), 3);
    if (shape == 5) key += kOdd[static_cast<size_t>(RandomInt(0, static_cast<int>(kOdd.size()) - 1))];
    return key;
  }

  // Places an object item here, carried, worn or elsewhere.
  void Place(int item) {
    if (!state_.IsItem(item)) return;
    static const int kPlaces[] = {-1, world::kCarried, world::kWorn, 1, 2, 3};
    const int place = kPlaces[RandomInt(0, 5)];
    state_.items[static_cast<size_t>(item)].location = place == -1 ? state_.currentRoom : place;
  }

  void Try(const std::string& key) {
    language::ParserState parser;
    parser.commandKey = key;
    parser.verbCode = static_cast<int>(text::LeadingNumber(key.substr(0, 3)));
    if (RandomInt(0, 9) == 0) parser.verbCode = RandomInt(100, 999);
    parser.objectCount = key.size() >= 11 ? 2 : key.size() >= 6 ? 1 : 0;
    if (RandomInt(0, 9) == 0) parser.objectCount = RandomInt(0, 3);
    for (int n = 1; n <= 2; ++n) {
      const size_t at = n == 1 ? 3 : 8;
      const bool digits = key.size() >= at + 3 && std::isdigit(static_cast<unsigned char>(key[at]));
      parser.slots[static_cast<size_t>(n)].item = digits ? static_cast<int>(text::LeadingNumber(key.substr(at, 3))) : RandomItem();
    }
    state_.currentRoom = RandomInt(0, state_.RoomCount());
    for (int n = 1; n <= 2; ++n) Place(parser.slots[static_cast<size_t>(n)].item);

    world::NullHost host;
    language::LanguageContext scan{state_, lexicon_, parser, host, nullptr, &rules_};
    language::LanguageContext indexed{state_, lexicon_, parser, host, &index_, &rules_};
    std::set<size_t> candidates;
    index_.ForEachCandidate(indexed, [&](size_t rule) {
      candidates.insert(rule);
      return false;
    });
    for (size_t rule = 0; rule < state_.world->commandRules.size(); ++rule) {
      if (language::KeyMatches(scan, rules_.command[rule])) {
        EXPECT_TRUE(candidates.count(rule)) << "key " << key << " matches rule " << rule << " but the index misses it";
      }
    }
    parser.carriedMark = false;
    const auto byScan = language::FindCommandRuleInFileOrder(scan);
    const bool scanMark = parser.carriedMark;
    parser.carriedMark = false;
    const auto byIndex = language::FindCommandRule(indexed);
    EXPECT_EQ(byIndex, byScan) << "key " << key;
    EXPECT_EQ(parser.carriedMark, scanMark) << "key " << key;
    ++comparisons_;
    rulesFired_ += byScan.has_value();
  }

  world::GameState state_;
  const language::Lexicon& lexicon_;
  language::CommandRuleIndex index_;
  language::CompiledRules rules_;
  std::mt19937 random_;
  int comparisons_ = 0;
  int rulesFired_ = 0;
};

}  // namespace orlimond::testing
