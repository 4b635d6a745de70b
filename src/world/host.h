#pragma once
// What the core asks of the front end that runs it (the desktop screens, the terminal game,
// or the null host of tests). A front end shows the state's picture and the room's view
// (ComposeView) after each call into the core; the windows and the victory of a turn come in
// its outcome (play::TurnOutcome).

namespace orlimond::world {

enum class Window { Map, Dictionary, Quit, Load, Save, Menu, Tips, Victory };

// The name of a window as the front ends and their logs spell it ("map", "victory", …).
const char* WindowName(Window window);

class Host {
 public:
  virtual ~Host() = default;

  // The player asked for a window; the front end opens it once the turn is over.
  virtual void OpenWindow(Window window) = 0;

  // Starts the two-second timer after which the victory screen replaces the game screen.
  virtual void StartVictoryTimer() = 0;

  // Whether the victory screen has opened (the shared flag reads "EndScreen"): the automatic
  // rules then stop.
  virtual bool VictoryScreenShown() const { return false; }
};

// A host that opens nothing: for tests and tools.
class NullHost : public Host {
 public:
  void OpenWindow(Window) override {}
  void StartVictoryTimer() override {}
};

}  // namespace orlimond::world
