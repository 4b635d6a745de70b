#pragma once
// The desktop side of DictFind: Verbant's setting from the per-user settings that QSettings
// keeps (on Linux the file ~/.config/Verbant.conf, group [set], key path), and the program
// started detached, without a shell.

#include <functional>

#include <QString>

#include "dictionary/dict_find.h"

namespace orlimond::desktop {

class QtSettingsStore : public dictionary::SettingsStore {
 public:
  std::optional<std::string> Get(const std::string& app, const std::string& section, const std::string& key) const override;
  void Set(const std::string& app, const std::string& section, const std::string& key, const std::string& value) override;
  void Remove(const std::string& app, const std::string& section, const std::string& key) override;
};

class DetachedStarter : public dictionary::ProgramStarter {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
};

class ExternalDictionary {
 public:
  ExternalDictionary();

  // Sends the selected text to Verbant; a program that does not start is reported.
  dictionary::LookUpOutcome LookUp(const QString& selected);
  // Verbant's setting names a program.
  bool IsSet();

  // How a failed start is reported; an information box unless replaced.
  std::function<void(const QString& message)> reportFailure;

  static const QString kFailureMessage;

 private:
  QtSettingsStore settings_;
  DetachedStarter starter_;
};

}  // namespace orlimond::desktop
