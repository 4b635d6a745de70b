/*
 * Spells each window's name for front ends and logs. A value outside the enum falls out of the
 * switch to an empty name.
 */
#include "world/host.h"

namespace orlimond::world {

const char* WindowName(Window window) {
  switch (window) {
    case Window::Map: return "map";
    case Window::Dictionary: return "dictionary";
    case Window::Quit: return "quit";
    case Window::Load: return "load";
    case Window::Save: return "save";
    case Window::Menu: return "menu";
    case Window::Tips: return "tips";
    case Window::Victory: return "victory";
  }
  return "";
}

}  // namespace orlimond::world
