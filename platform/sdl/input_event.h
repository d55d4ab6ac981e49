#pragma once

#include "platform/geometry/geometry.h"

namespace engine::sdl {

// A window event as the game cares about it, free of SDL so that what the host does with it can be
// tested on its own. Positions are in window coordinates (origin top left).
struct InputEvent {
  enum class Kind {
    Press,    // the left mouse button went down
    Drag,     // the mouse moved (with or without the button down)
    Release,  // the left mouse button came up
    Back,     // Escape, Backspace or a device's Back key (not key repeats)
    Minimised,
    Restored,
    FocusLost,
    FocusGained,
    Quit,  // the window was closed
    Other
  };
  Kind kind = Kind::Other;
  Point window;
};

}  // namespace engine::sdl
