#pragma once

#include <cstdint>

#include "platform/engine/time.h"

namespace engine::sdl {

// How much game time each frame steps. Real time: the wall time since the last frame, capped so
// that a stall (a dragged window, a debugger) does not fire a burst of catch-up timers. Fixed step:
// exactly 1/fps per frame, summed without rounding drift, and no waiting, for runs that must be
// repeatable.
class FrameClock {
 public:
  FrameClock(int fps, bool fixedStep);

  Micros nextStep();
  // Sleeps until the next frame is due (real time only).
  void waitForNextFrame();

 private:
  Micros wallNow() const;

  int fps_;
  bool fixed_;
  std::uint64_t frames_ = 0;
  Micros lastWall_ = 0;
};

}  // namespace engine::sdl
