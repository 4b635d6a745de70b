/*
 * Reads Verbant's program path through Registry and starts the program on trimmed, lower-cased
 * text split into words. Every outside effect goes through the settings store and the starter that
 * the caller passes in.
 */
#include "dictionary/dict_find.h"

#include "text/letter_case.h"

namespace orlimond::dictionary {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

void Registry::RegGet() { Setting = store_.Get(Appname, Section, Key).value_or(std::string()); }

void Registry::RegSave() { store_.Set(Appname, Section, Key, Setting); }

void Registry::RegDel() {
  RegGet();
  // A stored empty value reads as no value, so it is left in place.
  if (!Setting.empty()) store_.Remove(Appname, Section, Key);
}

std::string ExternalDictionaryPath(SettingsStore& store) {
  Registry registry(store);
  registry.Appname = "Verbant";
  registry.Section = "set";
  registry.Key = "path";
  registry.RegGet();
  return registry.Setting;
}

std::vector<std::string> ExternalDictionaryArguments(const std::string& text) {
  std::vector<std::string> words;
  size_t pos = 0;
  // Runs of spaces, tabs, CR and LF separate words: " give  up\n" gives "give" and "up". Text made
  // only of separators gives no arguments.
  while (pos < text.size()) {
    while (pos < text.size() && IsSeparator(text[pos])) ++pos;
    const size_t start = pos;
    while (pos < text.size() && !IsSeparator(text[pos])) ++pos;
    if (pos > start) words.push_back(text.substr(start, pos - start));
  }
  return words;
}

LookUpOutcome LookUpExternally(std::string& text, SettingsStore& store, ProgramStarter& starter) {
  size_t first = 0;
  while (first < text.size() && IsSeparator(text[first])) ++first;
  size_t last = text.size();
  while (last > first && IsSeparator(text[last - 1])) --last;
  // The trimmed, lower-cased text is written back before any outcome is decided, so the caller
  // sees it even when nothing starts.
  text = text::ToLower(std::string_view(text).substr(first, last - first));
  if (text.empty()) return LookUpOutcome::Ignored;

  const std::string path = ExternalDictionaryPath(store);
  if (path.empty()) return LookUpOutcome::NoProgram;
  return starter.Start(path, ExternalDictionaryArguments(text)) ? LookUpOutcome::Started : LookUpOutcome::Failed;
}

}  // namespace orlimond::dictionary
