#pragma once

#include <optional>

#include "platform/engine/time.h"
#include "platform/host/frame_clock.h"

namespace engine::sdl {

// How much game time each frame steps. Real time: the wall time since the last frame, capped so
// that a stall (a dragged window, a debugger) does not fire a burst of catch-up timers. Fixed step:
// the headless runner's frames of exactly 1/fps (they add up without drift) and no waiting, so a
// script plays frame for frame as it does there.
class DesktopClock {
 public:
  DesktopClock(int fps, bool fixedStep);

  Micros nextStep();
  // Sleeps until the next frame is due (real time only).
  void waitForNextFrame();

 private:
  static Micros wallNow();

  int fps_;
  std::optional<FrameClock> fixed_;  // set for a fixed-step run
  Micros lastWall_ = 0;
};

}  // namespace engine::sdl
