#pragma once
// Files read value by value: values are separated by commas or line breaks, blanks before a
// value are skipped, and a value in double quotes loses its quotes (and may hold commas).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlimond::text {

class DelimitedValues {
 public:
  // Lists skip empty lines; a file of fixed values (the settings) reads an empty line as an
  // empty value, as it reads an empty value between two commas.
  enum class EmptyLines { Skip, AreValues };

  explicit DelimitedValues(std::string content, EmptyLines emptyLines = EmptyLines::Skip)
      : content_(std::move(content)), emptyLines_(emptyLines) {}

  // The next value, or nothing at the end of the content.
  std::optional<std::string> Next();

  // The next value read as a number (its leading number; no digits give 0), or nothing at the end.
  std::optional<long> NextNumber();

  bool AtEnd();

 private:
  void SkipBlanks();
  std::string content_;
  EmptyLines emptyLines_;
  size_t pos_ = 0;
};

std::vector<std::string> ReadAllValues(std::string content, DelimitedValues::EmptyLines emptyLines = DelimitedValues::EmptyLines::Skip);

// The leading whole number of a text: blanks skipped, an optional sign, digits; 0 without digits.
// Values beyond the range of long are clamped.
long LeadingNumber(std::string_view text);

}  // namespace orlimond::text
