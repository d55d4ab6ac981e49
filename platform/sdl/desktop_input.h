#pragma once

#include <functional>

#include "platform/geometry/geometry.h"
#include "platform/sdl/input_event.h"

namespace engine {
class HostSession;
}

namespace engine::sdl {

// What window events mean to the game: the left mouse button is one finger (press, drag, release),
// the Back keys are the Back key, minimising or losing focus is the background event and coming
// back the foreground event (each sent once per change).
class DesktopInput {
 public:
  enum class Outcome { Continue, Quit };
  // Window coordinates to the director's view coordinates.
  using ToView = std::function<Point(Point window)>;

  explicit DesktopInput(ToView toView) : toView_(std::move(toView)) {}

  Outcome handle(const InputEvent& event, HostSession& session);
  bool inBackground() const { return minimised_ || unfocused_; }

 private:
  void backgroundChange(HostSession& session, bool wasBackground);

  ToView toView_;
  bool fingerDown_ = false;
  Point lastView_;
  bool minimised_ = false;
  bool unfocused_ = false;
};

}  // namespace engine::sdl
