#pragma once

#include <cstdint>

#include "platform/engine/time.h"

namespace engine {

// Virtual frames of 1/fps s in whole microseconds. Each frame is cut so that the frames add up
// exactly (60 frames of a 60 fps clock are one second: 16666 or 16667 us each), so traces and
// timers show round times however long a run goes.
class FrameClock {
 public:
  explicit FrameClock(int fps) : fps_(fps > 0 ? fps : 60) {}
  // The length of the next frame.
  Micros next() {
    const Micros before = elapsedAfter(frames_);
    ++frames_;
    return elapsedAfter(frames_) - before;
  }

 private:
  Micros elapsedAfter(std::uint64_t frames) const {
    return static_cast<Micros>(frames) * kMicrosPerSecond / fps_;
  }

  int fps_;
  std::uint64_t frames_ = 0;
};

}  // namespace engine
