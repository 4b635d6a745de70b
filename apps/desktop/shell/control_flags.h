#pragma once
// The values by which the desktop's windows tell each other where the player came from and
// what must happen next. The control store owns one instance for the life of the program; the
// core knows none of them.

#include <string>

namespace orlimond::desktop {

// Texts the writers of lblOpWin, lblHidden and lblLoaded use.
inline constexpr const char* kIntroScreen = "IntroScreen";
inline constexpr const char* kBegiScreen = "BegiScreen";
inline constexpr const char* kGameEnvironment = "GameEnvironment";
inline constexpr const char* kEndScreen = "EndScreen";
inline constexpr const char* kHiddenLoad = "Load";

struct ControlFlags {
  std::string lblOpWin = "opened win";  // which screen is up
  std::string lblHidden;                // the load handshake
  std::string lblLoaded = "no";         // "yes": type "refresh" after a load
  std::string lblFromWhere = "Label2";  // where the about window returns: "Intro" or "Game"
  bool chkTipShown = false;             // the tips window has been shown since the title screen
  bool lexorapresent = false;           // the language-learning product's data file exists
};

}  // namespace orlimond::desktop
