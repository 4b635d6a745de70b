/*
 * Each DataFolder owns a directory under the system temp path, named after the running gtest
 * suite, the test and the process id. The directory is wiped on construction and removed on
 * destruction. Tests fill it through Write and WriteBytes and check it with Read. Copying is
 * deleted so that only one object removes the folder.
 */
#pragma once
// A throw-away working folder for dictionary tests, filled with small data files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "text/code_page.h"
#include "text/text_file.h"

namespace orlimond::dictionary {

class DataFolder {
 public:
  DataFolder() {
    // current_test_info is null outside a running test, so a DataFolder must be built inside a
    // test body or fixture.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("orlimond-dictionary-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
             std::to_string(::getpid()));
    // Clears anything left under the same name by an earlier run before the folder is recreated.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~DataFolder() { std::filesystem::remove_all(root_); }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // Writes UTF-8 lines as code-page lines ending in CR LF; the path is spelled in UTF-8.
  void Write(const std::string& relative, const std::vector<std::string>& utf8Lines) const {
    std::vector<std::string> lines;
    for (const auto& line : utf8Lines) lines.push_back(text::FromUtf8(line));
    WriteBytes(relative, text::JoinLines(lines));
  }

  void WriteBytes(const std::string& relative, const std::string& bytes) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // ASSERT_TRUE in a void helper returns only from this helper on failure, and the calling test
    // goes on.
    ASSERT_TRUE(text::WriteFileAtomically(path, bytes)) << path;
  }

  std::string Read(const std::string& relative) const {
    // An unreadable file yields "<missing>", so an expectation of empty content cannot pass by
    // accident.
    return text::ReadFileBytes(root_ / relative).value_or("<missing>");
  }

 private:
  std::filesystem::path root_;
};

}  // namespace orlimond::dictionary
