#include "dictionary/tips.h"

#include <algorithm>

#include "world/settings_file.h"
#include "text/delimited_values.h"
#include "text/paths.h"
#include "text/printed_number.h"
#include "text/text_file.h"

namespace orlimond::dictionary {
namespace {

constexpr size_t kSettingsValues = 5;

bool IsWholeNumber(const std::string& value) {
  size_t pos = value.size() > 1 && value[0] == '-' ? 1 : 0;
  if (pos == value.size()) return false;
  return std::all_of(value.begin() + static_cast<long>(pos), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A value as the settings file writes it: numbers in their printed form, text as it is,
// in quotes when it holds a comma, so that it reads back as one value.
std::string WrittenValue(const std::string& value) {
  if (IsWholeNumber(value)) return text::PrintedNumber(text::LeadingNumber(value));
  return value.find(',') == std::string::npos ? value : '"' + value + '"';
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
  std::vector<std::string> values = world::ReadSettingsValues(root);
  values.resize(kSettingsValues);
  std::vector<std::string> lines;
  for (size_t i = 0; i < kSettingsValues; ++i) {
    if (i == 1) {
      lines.push_back(showFlag);
    } else if (i == 2) {
      lines.push_back(text::PrintedNumber(number));
    } else {
      lines.push_back(values[i].empty() ? text::PrintedNumber(0) : WrittenValue(values[i]));
    }
  }
  return text::WriteFileAtomically(text::ResolvePath(root, world::kSettingsFile), text::JoinLines(lines));
}

TipsOfTheDay TipsOfTheDay::Open(const std::filesystem::path& root) {
  TipsOfTheDay tips(root);
  const std::vector<std::string> values = world::ReadSettingsValues(root);
  // A missing start-up choice reads as "No", so that the box and the file agree.
  tips.showFlag_ = values.size() >= 2 ? values[1] : "No";
  const long stored = values.size() >= 3 ? text::LeadingNumber(values[2]) : 0;
  tips.tips_ = ReadTips(root);
  const long next = stored + 1;
  tips.number_ = next < 1 || next > tips.count() ? 1 : static_cast<int>(next);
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
