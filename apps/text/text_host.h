#pragma once
// The terminal game's host: it notes the windows a line asks for and the victory timer,
// and the terminal game acts on them once the line has been processed.

#include <vector>

#include "engine/host.h"

namespace orlimond::apps {

class TextHost : public engine::Host {
 public:
  void OpenWindow(engine::Window window) override { windows.push_back(window); }
  void StartVictoryTimer() override { victory = true; }

  void Clear() {
    windows.clear();
    victory = false;
  }

  std::vector<engine::Window> windows;
  bool victory = false;
};

}  // namespace orlimond::apps
