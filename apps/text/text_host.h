#pragma once
// The terminal game's host: it notes the windows a line asks for and the victory timer,
// and the terminal game acts on them once the line has been processed.

#include <vector>

#include "engine/host.h"
#include "shell/control_flags.h"
#include "text/letter_case.h"

namespace orlimond::apps {

class TextHost : public engine::Host {
 public:
  explicit TextHost(const shell::ControlFlags& flags) : flags_(flags) {}

  void OpenWindow(engine::Window window) override { windows.push_back(window); }
  void StartVictoryTimer() override { victory = true; }
  // The victory has been shown once the shared flag names its screen.
  bool VictoryScreenShown() const override { return text::EqualsIgnoringCase(flags_.lblOpWin, shell::kEndScreen); }

  void Clear() {
    windows.clear();
    victory = false;
  }

  std::vector<engine::Window> windows;
  bool victory = false;

 private:
  const shell::ControlFlags& flags_;
};

}  // namespace orlimond::apps
