/*
 * Writes a screen's frame size and touch points to the log, with the style argument selecting the
 * wording.
 */
#include "kit/frame_log.h"

#include "platform/log/log.h"

namespace kit {

void logDesignSpace(const DesignSpace& space, FrameLog style) {
  if (style == FrameLog::TitleAndMap) {
    engine::log("scaleFactorx==%f", static_cast<double>(space.scaleX));
    engine::log("scaleFactory==%f", static_cast<double>(space.scaleY));
  }
  engine::log("Width=%f", static_cast<double>(space.window.width));
  engine::log("Height=%f", static_cast<double>(space.window.height));
}

void logTouchEnded(engine::Point point, FrameLog style) {
  const double x = point.x;
  const double y = point.y;
  if (style == FrameLog::CaseScene) {
    // For the point (3, 4) this gives "x==>3.000000,y==>4.000000"; the other branch gives
    // "X==>3.000000,Y==4.000000", with no arrow head after Y.
    engine::log("x==>%f,y==>%f", x, y);
  } else {
    engine::log("X==>%f,Y==%f", x, y);
  }
}

}  // namespace kit
