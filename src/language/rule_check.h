#pragma once
// The world check of the rule files: every problem the rule compiler finds in commands.dat
// and beforecom.dat, with its file and line.

#include <filesystem>
#include <vector>

#include "world/load_error.h"

namespace orlimond::language {

// The problems of each rule line as RuleLineProblems reports them. A rule file that cannot be
// read gives none here: world::CheckWorldFiles reports it.
std::vector<world::LoadError> RuleFileProblems(const std::filesystem::path& root);

}  // namespace orlimond::language
