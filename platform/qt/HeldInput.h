// A run holds the program's one thread: clicks and keys that reach a window meanwhile wait, and
// would be handled when the run ends as if they were made afterwards (a second click on a run
// button would start a second run). At the end of a run they are dropped instead; every other
// waiting event (repaints, a close request from the window's frame) still runs.
#pragma once

namespace platform::qt {

// Asks the window system for every event it has sent so far and runs the waiting events, without
// the mouse, key, wheel, touch and input-method events among them.
void discardHeldInput();

// Discards the held input when it goes out of scope, unless an exception is leaving the scope.
class HeldInputDiscarder {
 public:
  HeldInputDiscarder();
  ~HeldInputDiscarder();
  HeldInputDiscarder(const HeldInputDiscarder&) = delete;
  HeldInputDiscarder& operator=(const HeldInputDiscarder&) = delete;

 private:
  int exceptionsAtStart_;
};

}  // namespace platform::qt
