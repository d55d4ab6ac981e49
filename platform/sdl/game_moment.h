#pragma once

#include "platform/engine/time.h"

namespace engine::sdl {

// Moments asked for on the command line are seconds; game time is whole microseconds. A moment is
// reached in the frame whose time equals it, whatever the rounding of the conversion to seconds
// (5 s is reached at 5.000000 s).
inline bool reachedMoment(Micros now, double momentSeconds) {
  constexpr double kSameMoment = 1e-9;
  return toSeconds(now) >= momentSeconds - kSameMoment;
}

}  // namespace engine::sdl
