/*
 * Keeps the window size, design scales and last touch point that a screen's placing and touch code
 * read. readDesignSpace() fills the layout fields; until then both scales are 1.
 */
#include "kit/screen_layer.h"

#include "kit/design_sprite.h"
#include "kit/touch_capture.h"
#include "platform/engine/context.h"

namespace kit {

void ScreenLayer::touchesMoved(const engine::TouchSet& touches) {
  touchPoint = captureTouch(touches);
}

void ScreenLayer::touchesEnded(const engine::TouchSet& touches) {
  touchPoint = captureTouch(touches);
  logTouchEnded(touchPoint, log_);
}

void ScreenLayer::readDesignSpace() {
  const DesignSpace space = DesignSpace::current();
  winSize = space.window;
  scaleX = space.scaleX;
  scaleY = space.scaleY;
  logDesignSpace(space, log_);
}

// Rebuilt from the stored fields, not read from the window again, so all placing agrees with the
// last readDesignSpace().
DesignSpace ScreenLayer::designSpace() const {
  DesignSpace space;
  space.scaleX = scaleX;
  space.scaleY = scaleY;
  space.window = winSize;
  return space;
}

engine::Sprite* ScreenLayer::addDesignSprite(const std::string& picture, engine::Point design,
                                             int z) {
  return kit::addDesignSprite(*this, designSpace(), picture, design, z);
}

}  // namespace kit
