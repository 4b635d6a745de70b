#include "dictionary/tips.h"

#include <algorithm>

#include "world/settings_file.h"
#include "text/delimited_values.h"
#include "text/paths.h"
#include "text/printed_number.h"
#include "text/text_file.h"

namespace orlimond::dictionary {
namespace {

using world::kSettingsValues;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A number that prints back as the same text: no sign but "-", no leading zeros, in range.
bool IsPlainNumber(const std::string& value) {
  const bool negative = !value.empty() && value[0] == '-';
  const std::string digits = negative ? value.substr(1) : value;
  if (digits.empty() || digits.size() > 18 || (digits.size() > 1 && digits[0] == '0')) return false;
  if (negative && digits == "0") return false;
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Read back bare as the same text: not empty, no delimiter, nothing the reader would trim or
// take for an opening quote.
bool ReadsBackBare(const std::string& value) {
  if (value.empty() || IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"') return false;
  return value.find_first_of(",\r\n") == std::string::npos;
}

// A value as the settings file writes it so that it reads back as the same value: numbers in
// their printed form, text bare where it can be, in quotes otherwise. A quoted value cannot
// hold a double quote; such a value (never read from a file) loses its quotes.
std::string WrittenValue(const std::string& value) {
  if (IsPlainNumber(value)) return text::PrintedNumber(text::LeadingNumber(value));
  if (ReadsBackBare(value)) return value;
  std::string quoted = "\"";
  for (char c : value) {
    if (c != '"') quoted += c;
  }
  return quoted + '"';
}

const std::string kNoText;

}  // namespace

std::vector<Tip> ReadTips(const std::filesystem::path& root) {
  std::vector<Tip> tips;
  const auto lines = text::ReadLines(text::ResolvePath(root, kTipsFile));
  if (!lines) return tips;
  for (size_t i = 0; i < lines->size() && tips.size() < kMaxTips; i += 2) {
    tips.push_back({(*lines)[i], i + 1 < lines->size() ? (*lines)[i + 1] : std::string()});
  }
  return tips;
}

bool SaveTipSettings(const std::filesystem::path& root, const std::string& showFlag, long number) {
  const std::vector<std::string> values = world::ReadSettingsValues(root);
  std::vector<std::string> lines;
  for (size_t i = 0; i < kSettingsValues; ++i) {
    if (i == 1) {
      lines.push_back(WrittenValue(showFlag));
    } else if (i == 2) {
      lines.push_back(text::PrintedNumber(number));
    } else {
      lines.push_back(i < values.size() ? WrittenValue(values[i]) : text::PrintedNumber(0));
    }
  }
  return text::WriteFileAtomically(text::ResolvePath(root, world::kSettingsFile), text::JoinLines(lines));
}

TipsOfTheDay TipsOfTheDay::Open(const std::filesystem::path& root) {
  TipsOfTheDay tips(root);
  const std::vector<std::string> values = world::ReadSettingsValues(root);
  // A file without its five values means no tips at start-up, so the box reads "No" and the
  // file is rewritten so.
  tips.showFlag_ = values.size() >= kSettingsValues ? values[1] : "No";
  const long stored = values.size() >= 3 ? text::LeadingNumber(values[2]) : 0;
  tips.tips_ = ReadTips(root);
  // The number is checked against the tips before one is added to it.
  tips.number_ = stored >= 0 && stored < tips.count() ? static_cast<int>(stored) + 1 : 1;
  tips.storedNumber_ = tips.number_;
  tips.saved_ = SaveTipSettings(root, tips.showFlag_, tips.storedNumber_);
  return tips;
}

const std::string& TipsOfTheDay::english() const { return tips_.empty() ? kNoText : tips_[static_cast<size_t>(number_ - 1)].english; }

const std::string& TipsOfTheDay::czech() const { return tips_.empty() ? kNoText : tips_[static_cast<size_t>(number_ - 1)].czech; }

std::string TipsOfTheDay::CounterText() const {
  return "Tip " + text::SignedNumber(number_) + " of " + text::SignedNumber(count());
}

void TipsOfTheDay::Next() { number_ = number_ >= count() ? 1 : number_ + 1; }

void TipsOfTheDay::Previous() { number_ = number_ <= 1 ? std::max(count(), 1) : number_ - 1; }

bool TipsOfTheDay::SetShowOnStart(bool show) {
  showFlag_ = show ? "Yes" : "No";
  saved_ = SaveTipSettings(root_, showFlag_, storedNumber_);
  return saved_;
}

}  // namespace orlimond::dictionary
