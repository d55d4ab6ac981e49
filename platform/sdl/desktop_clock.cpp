#include "platform/sdl/desktop_clock.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {
namespace {

// A stall longer than this steps the game by this much only.
constexpr Micros kLongestStep = 250'000;
constexpr Micros kMicrosPerMilli = 1000;

}  // namespace

DesktopClock::DesktopClock(int fps, bool fixedStep) : fps_(std::max(fps, 1)), lastWall_(wallNow()) {
  if (fixedStep) fixed_.emplace(fps_);
}

Micros DesktopClock::wallNow() {
  const auto counter = SDL_GetPerformanceCounter();
  const auto frequency = SDL_GetPerformanceFrequency();
  // Whole seconds and the remainder apart, so that the product cannot overflow.
  return static_cast<Micros>(counter / frequency * kMicrosPerSecond +
                             counter % frequency * kMicrosPerSecond / frequency);
}

Micros DesktopClock::nextStep() {
  if (fixed_) return fixed_->next();
  const Micros now = wallNow();
  const Micros step = std::clamp<Micros>(now - lastWall_, 0, kLongestStep);
  lastWall_ = now;
  return step;
}

void DesktopClock::waitForNextFrame() {
  if (fixed_) return;
  const Micros left = lastWall_ + kMicrosPerSecond / fps_ - wallNow();
  // SDL sleeps in whole milliseconds; less than one is not worth a sleep.
  if (left > kMicrosPerMilli) SDL_Delay(static_cast<Uint32>(left / kMicrosPerMilli));
}

}  // namespace engine::sdl
