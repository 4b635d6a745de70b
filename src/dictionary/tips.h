#pragma once
// Tips of the day: pairs of lines in Orlimond/data/tips.dat, English then Czech. Each opening
// shows the tip after the one shown last and stores its number, with the start-up choice, as
// values 3 and 2 of the settings file.

#include <filesystem>
#include <string>
#include <vector>

namespace orlimond::dictionary {

inline constexpr const char* kTipsFile = "Orlimond/data/tips.dat";
inline constexpr size_t kMaxTips = 50;

struct Tip {
  std::string english;
  std::string czech;
};

// At most 50 tips; a last English line without its Czech line gets an empty Czech tip.
// A missing file gives none.
std::vector<Tip> ReadTips(const std::filesystem::path& root);

// Rewrites the settings file with `showFlag` as value 2 and `number` as value 3, values 1, 4
// and 5 as they were (missing ones as 0). The old file stays until the new one is complete.
bool SaveTipSettings(const std::filesystem::path& root, const std::string& showFlag, long number);

class TipsOfTheDay {
 public:
  // Reads the settings and the tips, moves on to the tip after the one stored and stores its
  // number.
  static TipsOfTheDay Open(const std::filesystem::path& root);

  // 1 … count(); 1 also when there are no tips.
  int number() const { return number_; }
  int count() const { return static_cast<int>(tips_.size()); }
  // Empty when there are no tips.
  const std::string& english() const;
  const std::string& czech() const;
  // "Tip  3 of  12": each number with its own leading blank.
  std::string CounterText() const;

  // Browsing wraps around and stores nothing.
  void Next();
  void Previous();

  // "Yes" ticks the box, "No" clears it; any other text leaves it clear and is written back as read.
  const std::string& showFlag() const { return showFlag_; }
  bool showTicked() const { return showFlag_ == "Yes"; }
  // Stores "Yes" or "No" with the number shown at opening.
  bool SetShowOnStart(bool show);

  bool saved() const { return saved_; }

 private:
  explicit TipsOfTheDay(std::filesystem::path root) : root_(std::move(root)) {}

  std::filesystem::path root_;
  std::vector<Tip> tips_;
  int number_ = 1;
  int storedNumber_ = 1;
  std::string showFlag_;
  bool saved_ = false;
};

}  // namespace orlimond::dictionary
