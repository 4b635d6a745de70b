#pragma once
// The terminal game's host: it notes the windows a line asks for and the victory timer,
// and the terminal game acts on them once the line has been processed.

#include <vector>

#include "world/host.h"
#include "world/control_flags.h"
#include "text/letter_case.h"

namespace orlimond::apps {

class TextHost : public world::Host {
 public:
  explicit TextHost(const world::ControlFlags& flags) : flags_(flags) {}

  void OpenWindow(world::Window window) override { windows.push_back(window); }
  void StartVictoryTimer() override { victory = true; }
  // The victory has been shown once the shared flag names its screen.
  bool VictoryScreenShown() const override { return text::EqualsIgnoringCase(flags_.lblOpWin, world::kEndScreen); }

  void Clear() {
    windows.clear();
    victory = false;
  }

  std::vector<world::Window> windows;
  bool victory = false;

 private:
  const world::ControlFlags& flags_;
};

}  // namespace orlimond::apps
