/*
 * Gathers the rule compiler's complaints about every record of commands.dat and beforecom.dat.
 * Command records are checked as command rules and the others as automatic ones, and each
 * complaint is tagged with its file name and line.
 */
#include "language/rule_check.h"

#include "language/compiled_rules.h"
#include "world/list_file.h"

namespace orlimond::language {

std::vector<world::LoadError> RuleFileProblems(const std::filesystem::path& root) {
  std::vector<world::LoadError> errors;
  for (const auto& [format, kind] : {std::pair{&world::kCommandsFile, RuleKind::Command},
                                     std::pair{&world::kBeforeCommandsFile, RuleKind::Automatic}}) {
    const auto read = world::ReadListFile(root, *format);
    if (!read.file) continue;
    for (size_t i = 0; i < read.file->records.size(); ++i) {
      for (auto& problem : RuleLineProblems(read.file->records[i], kind)) {
        // recordLines[i] is the file line where record i stands.
        errors.push_back({std::string(format->name), read.file->recordLines[i], std::move(problem)});
      }
    }
  }
  return errors;
}

}  // namespace orlimond::language
