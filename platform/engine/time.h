#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Engine time is an integer count of microseconds so that timers add up exactly (a 1 s clock fires
// at 1, 2, 3 s, never drifting). The game speaks seconds as floats; they are rounded once, here.
using Micros = std::int64_t;

constexpr Micros kMicrosPerSecond = 1'000'000;

inline Micros toMicros(double seconds) {
  return static_cast<Micros>(std::llround(seconds * 1e6));
}
inline double toSeconds(Micros micros) {
  return static_cast<double>(micros) / 1e6;
}

}  // namespace engine
