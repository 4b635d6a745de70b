#pragma once
// The terminal game's host: the windows and the victory of a turn come in its outcome, so the
// host only tells the rules whether the victory has been shown.

#include "world/host.h"

namespace orlimond::apps {

class TextHost : public world::Host {
 public:
  void OpenWindow(world::Window) override {}
  void StartVictoryTimer() override {}
  bool VictoryScreenShown() const override { return victoryShown; }

  bool victoryShown = false;
};

}  // namespace orlimond::apps
