#pragma once

#include <SDL.h>

#include "platform/engine/geometry.h"

namespace engine {
class HostSession;
}

namespace engine::sdl {

class Display;

// Turns window events into what the game understands: the left mouse button as one finger (press,
// drag, release), Escape and Backspace as the Back key, minimising or losing focus as the
// background event and coming back as the foreground event.
class DesktopInput {
 public:
  enum class Outcome { Continue, Quit };

  Outcome handle(const SDL_Event& event, HostSession& session, const Display& display);
  bool inBackground() const { return minimised_ || unfocused_; }

 private:
  void windowEvent(const SDL_WindowEvent& event, HostSession& session);
  void releaseFinger(HostSession& session);

  bool fingerDown_ = false;
  Point lastView_;
  bool minimised_ = false;
  bool unfocused_ = false;
};

}  // namespace engine::sdl
