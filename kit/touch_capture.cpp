#include "kit/touch_capture.h"

#include "platform/engine/context.h"

namespace kit {

engine::Point captureTouch(const engine::TouchSet& touches) {
  if (touches.empty()) return {};
  const engine::Point view = touches.first().locationInView();
  return engine::context().director().convertToGL(view);
}

void logTouchEnded(engine::Point point, TouchEndLog style) {
  const double x = point.x;
  const double y = point.y;
  if (style == TouchEndLog::CaseScene) {
    engine::log("x==>%f,y==>%f", x, y);
  } else {
    engine::log("X==>%f,Y==%f", x, y);
  }
}

}  // namespace kit
