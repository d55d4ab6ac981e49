#include "platform/sdl/frame_clock.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {
namespace {

constexpr Micros kLongestStep = 250'000;

}  // namespace

FrameClock::FrameClock(int fps, bool fixedStep)
    : fps_(std::max(fps, 1)), fixed_(fixedStep), lastWall_(wallNow()) {}

Micros FrameClock::wallNow() const {
  const auto counter = SDL_GetPerformanceCounter();
  const auto frequency = SDL_GetPerformanceFrequency();
  return static_cast<Micros>(counter / frequency * kMicrosPerSecond +
                             counter % frequency * kMicrosPerSecond / frequency);
}

Micros FrameClock::nextStep() {
  if (fixed_) {
    // Frame n ends at n/fps seconds exactly, so 300 frames at 60 fps are 5 s, not 4.9998 s.
    const auto end = [this](std::uint64_t n) {
      return static_cast<Micros>((n * kMicrosPerSecond + static_cast<std::uint64_t>(fps_) / 2) /
                                 static_cast<std::uint64_t>(fps_));
    };
    ++frames_;
    return end(frames_) - end(frames_ - 1);
  }
  const Micros now = wallNow();
  const Micros step = std::clamp<Micros>(now - lastWall_, 0, kLongestStep);
  lastWall_ = now;
  return step;
}

void FrameClock::waitForNextFrame() {
  if (fixed_) return;
  const Micros due = lastWall_ + kMicrosPerSecond / fps_;
  const Micros left = due - wallNow();
  if (left > 1000) SDL_Delay(static_cast<Uint32>(left / 1000));
}

}  // namespace engine::sdl
