#pragma once
// The desktop simulator: an SDL2 window of the device's shape, scaled down to
// fit the desktop. The mouse is the finger, Escape is the Android back key,
// typing goes to the focused native field, and harness commands arrive on
// standard input (a reader thread hands the lines to the event thread, which
// runs them). Nothing is drawn and nothing spins while nothing changes: the
// loop sleeps in SDL_WaitEventTimeout until the next event, due timer, held
// harness line, or, only while something animates, the next frame.
#include <istream>
#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace eng {

class Runtime;

class WindowHost {
 public:
  // Whether a window can be opened here: a display is named in the
  // environment and SDL's video starts. The error says why not.
  static Result<void> probeDisplay();

  explicit WindowHost(Runtime& rt);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Runs until the window is closed or `quit`; `script` lines (may be null)
  // run before those from standard input. Answers the exit code.
  int run(std::istream* script, bool readStdin = true);

  // While running: the window's size in window pixels, and a left-button
  // press or release queued as if the desktop had sent it (tests, demos).
  void windowSize(int& w, int& h) const;
  void pushMouseButton(bool down, int windowX, int windowY);

  struct Impl;

 private:
  Runtime& rt_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
