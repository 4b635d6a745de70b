// English lookups on a dictionary of 20,000 headwords, with the files warm in the page cache.
// Set ORLIMOND_DICTIONARY_ROOT to the folder holding a built "Dictionary" (the builder's
// --words 20000 output) to measure the real data; otherwise a data set of the same size and
// shape is generated: about 28,000 seven-line records split by first letter as English words are.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "dictionary/lookup.h"

namespace {

using namespace orlimond;

// How many of 1,000 English headwords begin with each letter a … z.
constexpr int kInitialShare[26] = {60, 55, 95, 60, 40, 45, 35, 40, 35, 8, 8, 35, 55,
                                   20, 25, 75, 5, 55, 115, 55, 25, 15, 30, 1, 3, 2};

std::filesystem::path SyntheticData() {
  const auto root = std::filesystem::temp_directory_path() / "orlimond-dictionary-benchmark";
  if (std::filesystem::exists(root / "Dictionary/irregverbs.dat")) return root;
  std::mt19937 random(20000);
  std::vector<std::string> files(26);
  auto word = [&](char first, size_t length) {
    std::string w(1, first);
    while (w.size() < length) w += static_cast<char>('a' + random() % 26);
    return w;
  };
  for (int letter = 0; letter < 26; ++letter) {
    const char first = static_cast<char>('a' + letter);
    const int headwords = kInitialShare[letter] * 20;
    std::vector<std::string> names;
    for (int i = 0; i < headwords; ++i) names.push_back(word(first, 4 + random() % 7));
    if (first == 's') names.insert(names.end(), {"stop", "stopped", "stope"});
    if (first == 'g') names.push_back("go");
    if (first == 'h') names.insert(names.end(), {"house", "houses"});
    std::sort(names.begin(), names.end());
    std::string& out = files[static_cast<size_t>(letter)];
    for (const auto& name : names) {
      for (unsigned record = 0, count = 1 + random() % 2; record < count; ++record) {
        out += name + "\r\nn.\r\n" + word('p', 12) + ", " + word('d', 9) + ", " + word('s', 8) + "\r\n" +
               "a " + word('t', 10) + " of " + word('s', 12) + " that " + word('w', 9) + " the " + word('h', 14) + "\r\n" +
               "-\r\n" + name + ".br.wav|" + word('h', 6) + "\r\n\r\n";
      }
    }
  }
  std::filesystem::create_directories(root / "Dictionary/Eng");
  for (int letter = 0; letter < 26; ++letter) {
    std::ofstream(root / "Dictionary/Eng" / (std::string(1, static_cast<char>('a' + letter)) + ".dat"), std::ios::binary)
        << files[static_cast<size_t>(letter)];
  }
  std::ofstream(root / "Dictionary/irreg.dat", std::ios::binary) << "man,+men\r\nmouse,+mice\r\ngood,+better,+best\r\n";
  std::string verbs;
  for (int i = 0; i < 150; ++i) verbs += word('v', 6) + ",+" + word('p', 5) + ",+" + word('q', 6) + "\r\n";
  std::ofstream(root / "Dictionary/irregverbs.dat", std::ios::binary) << verbs << "go,+went,+gone\r\n";
  return root;
}

std::filesystem::path DataRoot() {
  const char* given = std::getenv("ORLIMOND_DICTIONARY_ROOT");
  return given ? std::filesystem::path(given) : SyntheticData();
}

void LookUpEnglish(benchmark::State& state, const std::string& word) {
  dictionary::DictionaryLookup lookup(DataRoot());
  lookup.LookUpEnglish(word);  // warms the files
  for (auto _ : state) benchmark::DoNotOptimize(lookup.LookUpEnglish(word));
  state.counters["matches"] = lookup.history().matchCount;
}

// "stopped": three scans of the largest file; "houses": three scans; "went": two scans and the
// base form's file; "zzzz": a miss in the smallest file.
BENCHMARK_CAPTURE(LookUpEnglish, stopped, std::string("stopped"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpEnglish, houses, std::string("houses"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpEnglish, went, std::string("went"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpEnglish, miss, std::string("zzzz"))->Unit(benchmark::kMicrosecond);

}  // namespace
