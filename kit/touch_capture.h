#pragma once

#include "platform/engine/touch.h"
#include "platform/geometry/geometry.h"

namespace kit {

// The first thing every touch handler does: one touch of the event, its view location converted to
// GL coordinates (window points, origin bottom left).
engine::Point captureTouch(const engine::TouchSet& touches);

}  // namespace kit
