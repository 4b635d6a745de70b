#pragma once
// The terminal game's host: the windows and the victory of a turn come in its outcome, so the
// host only tells the rules whether the victory has been shown.

#include "world/host.h"
#include "world/control_flags.h"
#include "text/letter_case.h"

namespace orlimond::apps {

class TextHost : public world::Host {
 public:
  explicit TextHost(const world::ControlFlags& flags) : flags_(flags) {}

  void OpenWindow(world::Window) override {}
  void StartVictoryTimer() override {}
  // The victory has been shown once the shared flag names its screen.
  bool VictoryScreenShown() const override { return text::EqualsIgnoringCase(flags_.lblOpWin, world::kEndScreen); }

 private:
  const world::ControlFlags& flags_;
};

}  // namespace orlimond::apps
