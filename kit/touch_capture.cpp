/*
 * Reduces a touch event to one GL point, or a default point when the set is empty.
 */
#include "kit/touch_capture.h"

#include "platform/engine/context.h"

namespace kit {

engine::Point captureTouch(const engine::TouchSet& touches) {
  if (touches.empty()) return {};
  const engine::Point view = touches.first().locationInView();
  return engine::context().director().convertToGL(view);
}

}  // namespace kit
