#pragma once
// DictFind: hands text the player selected to the external dictionary program Verbant, whose
// path Verbant keeps in the per-user settings (application "Verbant", section "set", key "path").
// The settings store and the starting of programs are the front end's: the core only decides
// what to start and with which arguments.

#include <optional>
#include <string>
#include <vector>

namespace orlimond::dictionary {

// Per-user application settings, read and written by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or nothing when there is none.
  virtual std::optional<std::string> Get(const std::string& app, const std::string& section, const std::string& key) const = 0;
  virtual void Set(const std::string& app, const std::string& section, const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& app, const std::string& section, const std::string& key) = 0;
};

// Starts a program without a shell and without waiting for it.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // False when the program could not be started.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// The settings accessor: three names, the value last read or to be written, and the three
// operations on them.
class Registry {
 public:
  explicit Registry(SettingsStore& store) : store_(store) {}

  std::string Appname;
  std::string Section;
  std::string Key;
  std::string Setting;

  // Setting := the stored value, or empty when there is none.
  void RegGet();
  void RegSave();
  // Deletes the key when it holds a value.
  void RegDel();

 private:
  SettingsStore& store_;
};

// Verbant's program path; empty when Verbant has not stored one.
std::string ExternalDictionaryPath(SettingsStore& store);

// The arguments Verbant is started with: the words of the text, one argument each.
std::vector<std::string> ExternalDictionaryArguments(const std::string& text);

enum class LookUpOutcome {
  Ignored,    // nothing selected
  NoProgram,  // Verbant is not installed
  Started,
  Failed,     // the setting names a program that could not be started
};

// Trims the text (code-page bytes) and lowers its letter case in place, then starts Verbant
// on it: the setting is the program, each word a separate argument.
LookUpOutcome LookUpExternally(std::string& text, SettingsStore& store, ProgramStarter& starter);

}  // namespace orlimond::dictionary
