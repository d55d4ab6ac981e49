/*
 * Derives the per-axis scale from a window size and tests window points against the scaled play
 * band.
 */
#include "kit/design_space.h"

#include "platform/engine/context.h"

namespace kit {

DesignSpace DesignSpace::forWindow(engine::Size window) {
  DesignSpace space;
  space.window = window;
  space.scaleX = window.width / kDesignWidth;
  space.scaleY = window.height / kDesignHeight;
  return space;
}

DesignSpace DesignSpace::current() {
  return forWindow(engine::context().director().winSize());
}

bool DesignSpace::inPlayBand(engine::Point p) const {
  // Taken from the window size, not from scaleX and scaleY. In a 2048 x 1536 window both units are
  // 2, so y must lie strictly between 180 and 1180.
  const float xUnit = window.width / kDesignWidth;
  const float yUnit = window.height / kDesignHeight;
  if (p.x <= xUnit * kPlayBandLeft) return false;
  if (p.x >= xUnit * kPlayBandRight) return false;
  if (p.y <= yUnit * kPlayBandBottom) return false;
  if (p.y >= yUnit * kPlayBandTop) return false;
  return true;
}

}  // namespace kit
