#include "czech_morphology.h"

#include <gtest/gtest.h>

#include "data_folder.h"

namespace orlimond::builder {
namespace {

// A few rules in the shape of the Czech affix file: a header line per flag (one with a comment
// after its count), stripping, "0" for nothing, letter sets and their negation, and continuation
// flags after "/" that are dropped.
constexpr const char* kAffixes =
    "SET UTF-8\n"
    "PFX N Y 1\n"
    "PFX N 0 ne .\n"
    "SFX Z Y 4\n"
    "SFX Z a u a\n"
    "SFX Z ka ce ka\n"
    "SFX Z a y [^aeiouk]a\n"
    "SFX Z 0 mi a\n"
    "SFX y Y 1 #comparatives\n"
    "SFX y ý ější/Y [^k]ý\n";

constexpr const char* kWords =
    "5\n"
    "káva/ZN\n"
    "kočka/Z\n"
    "modrý/y\n"
    "pes\n"
    "káva/y\n";

TEST(CzechMorphology, AppliesTheSuffixRulesOfEveryLineOfAWord) {
  dictionary::DataFolder data;
  data.WriteBytes("cs.aff", kAffixes);
  data.WriteBytes("cs.dic", kWords);
  const CzechMorphology morphology(data.root() / "cs.aff", data.root() / "cs.dic");
  using V = std::vector<std::string>;
  const struct {
    const char* lemma;
    V forms;
  } cases[] = {
      {"káva", {"káva", "kávu", "kávy", "kávami"}},       // prefixes are left out; "y" does not fit "á"
      {"kočka", {"kočka", "kočku", "kočce", "kočkami"}},  // "[^aeiouk]a" keeps "kočky" out
      {"modrý", {"modrý", "modrější"}},
      {"pes", {"pes"}},                                    // no flags
      {"nic", {"nic"}},                                    // not in the word list
  };
  for (const auto& c : cases) EXPECT_EQ(morphology.Forms(c.lemma), c.forms) << c.lemma;
}

TEST(CzechMorphology, AMissingFileStopsTheBuild) {
  dictionary::DataFolder data;
  EXPECT_THROW(CzechMorphology(data.root() / "none.aff", data.root() / "none.dic"), std::runtime_error);
}

}  // namespace
}  // namespace orlimond::builder
