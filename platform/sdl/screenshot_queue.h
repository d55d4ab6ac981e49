#pragma once

#include <vector>

#include "platform/engine/time.h"
#include "platform/sdl/desktop_options.h"

namespace engine::sdl {

class Display;

// The --screenshot-at requests still to take, earliest first.
class ScreenshotQueue {
 public:
  explicit ScreenshotQueue(std::vector<DesktopOptions::Screenshot> shots);
  // Takes every screenshot due at game time `now` from the composed window.
  void takeDue(Micros now, Display& display);
  // Says which were never taken because the run ended first.
  void reportMissed(Micros now) const;
  // True once a screenshot that was due could not be made or written.
  bool anyFailed() const { return failed_; }

 private:
  std::vector<DesktopOptions::Screenshot> shots_;
  bool failed_ = false;
};

}  // namespace engine::sdl
