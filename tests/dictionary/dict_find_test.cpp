/*
 * Tests LookUpExternally, which normalises a selected text in place and starts an external
 * dictionary program whose path is read from settings, and the Registry wrapper over the same
 * settings. MemorySettings keeps values in a map keyed by app, section and key, and counts
 * removals. RecordingStarter records each start and returns a chosen result, so no real program
 * runs. Install stores the path under app "Verbant", section "set", key "path", the names the code
 * under test reads.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "dictionary/dict_find.h"
#include "text/code_page.h"

namespace orlimond::dictionary {
namespace {

class MemorySettings : public SettingsStore {
 public:
  using Name = std::tuple<std::string, std::string, std::string>;
  std::optional<std::string> Get(const std::string& app, const std::string& section, const std::string& key) const override {
    const auto found = values.find({app, section, key});
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void Set(const std::string& app, const std::string& section, const std::string& key, const std::string& value) override {
    values[{app, section, key}] = value;
  }
  void Remove(const std::string& app, const std::string& section, const std::string& key) override {
    values.erase({app, section, key});
    // Counts every call, even one that erases nothing, so the Registry test can tell whether a
    // second Remove was issued.
    ++removals;
  }
  std::map<Name, std::string> values;
  int removals = 0;
};

class RecordingStarter : public ProgramStarter {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    starts.push_back({program, arguments});
    return succeed;
  }
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
  };
  std::vector<Call> starts;
  bool succeed = true;
};

class DictFindTest : public ::testing::Test {
 protected:
  void Install(const std::string& path) { settings_.Set("Verbant", "set", "path", path); }
  MemorySettings settings_;
  RecordingStarter starter_;
};

TEST_F(DictFindTest, TrimsAndLowersTheCallersTextAndPassesEachWordAsOneArgument) {
  Install("/opt/verbant/bin/verbant");
  struct Case {
    std::string selected;
    std::string after;
    std::vector<std::string> arguments;
  };
  // The cases expect inner blank runs kept in the text ("rusty  key") but never passed as empty
  // arguments, tab, CR and LF trimmed, and code-page capitals lowered.
  const std::vector<Case> cases{
      {"  Lamp  ", "lamp", {"lamp"}},
      {"Rusty  Key", "rusty  key", {"rusty", "key"}},
      {"Orlimond", "orlimond", {"orlimond"}},
      {"\tDOOR\r\n", "door", {"door"}},
      // Nothing a selection holds is read by a shell.
      {"a;rm -rf ~ $(x) \"q\"", "a;rm -rf ~ $(x) \"q\"", {"a;rm", "-rf", "~", "$(x)", "\"q\""}},
      {text::FromUtf8("ŽLUŤOUČKÝ Kůň"), text::FromUtf8("žluťoučký kůň"), {text::FromUtf8("žluťoučký"), text::FromUtf8("kůň")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    // Cleared for each case so that starts[0] is this case's call.
    starter_.starts.clear();
    std::string text = c.selected;
    EXPECT_EQ(LookUpExternally(text, settings_, starter_), LookUpOutcome::Started);
    EXPECT_EQ(text, c.after);
    ASSERT_EQ(starter_.starts.size(), 1u);
    EXPECT_EQ(starter_.starts[0].program, "/opt/verbant/bin/verbant");
    EXPECT_EQ(starter_.starts[0].arguments, c.arguments);
  }
}

TEST_F(DictFindTest, StartsNothingForABlankSelectionOrWithoutTheSetting) {
  std::string blank = "   ";
  Install("/opt/verbant/bin/verbant");
  // A blank selection is trimmed to empty and Ignored before the setting matters.
  EXPECT_EQ(LookUpExternally(blank, settings_, starter_), LookUpOutcome::Ignored);
  EXPECT_EQ(blank, "");

  settings_.values.clear();
  std::string word = " Lamp";
  // Without the setting the text is still trimmed and lowered before NoProgram is returned.
  EXPECT_EQ(LookUpExternally(word, settings_, starter_), LookUpOutcome::NoProgram);
  EXPECT_EQ(word, "lamp");

  Install("");
  // An empty path counts as no program, and none of the three calls started anything.
  EXPECT_EQ(LookUpExternally(word, settings_, starter_), LookUpOutcome::NoProgram);
  EXPECT_TRUE(starter_.starts.empty());
}

TEST_F(DictFindTest, AProgramThatCannotStartIsReported) {
  Install("/nowhere/verbant");
  starter_.succeed = false;
  std::string text = "lamp";
  EXPECT_EQ(LookUpExternally(text, settings_, starter_), LookUpOutcome::Failed);
  // A failed start is not remembered: each call tries again, so two starts are recorded.
  EXPECT_EQ(LookUpExternally(text, settings_, starter_), LookUpOutcome::Failed);
  EXPECT_EQ(starter_.starts.size(), 2u);
}

TEST_F(DictFindTest, RegistryReadsWritesAndDeletesByItsThreeNames) {
  Registry registry(settings_);
  registry.Appname = "Verbant";
  registry.Section = "set";
  registry.Key = "path";
  registry.RegGet();
  // RegGet with nothing stored leaves Setting empty.
  EXPECT_EQ(registry.Setting, "");

  registry.Setting = "/usr/bin/verbant";
  registry.RegSave();
  EXPECT_EQ(ExternalDictionaryPath(settings_), "/usr/bin/verbant");

  registry.Setting.clear();
  registry.RegDel();
  // RegDel puts the stored value back into Setting even though Setting was cleared just before.
  EXPECT_EQ(registry.Setting, "/usr/bin/verbant");
  EXPECT_EQ(ExternalDictionaryPath(settings_), "");
  registry.RegDel();  // nothing left to delete
  // Only the first RegDel reached Remove, so the count stays at one.
  EXPECT_EQ(settings_.removals, 1);
}

}  // namespace
}  // namespace orlimond::dictionary
