#pragma once

#include "kit/design_space.h"
#include "platform/geometry/geometry.h"

namespace kit {

// The log lines a screen writes about its frame, in one of two dialects. The texts are fixed: log
// readers and tests match them exactly.
enum class FrameLog {
  CaseScene,    // window size; touch ends as "x==>%f,y==>%f"
  TitleAndMap,  // scale factors, then window size; touch ends as "X==>%f,Y==%f"
};

// The lines a screen logs once it has read its design space.
void logDesignSpace(const DesignSpace& space, FrameLog style);

// The line a screen logs for the point of an ended touch.
void logTouchEnded(engine::Point point, FrameLog style);

}  // namespace kit
