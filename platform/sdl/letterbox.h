#pragma once

#include <algorithm>

#include "platform/geometry/geometry.h"

// Kept free of SDL so that the mapping can be tested on its own.
namespace engine::sdl {

// Where a frame of `frame` points lands in a window of `window` pixels: scaled by the same factor
// on both axes and centred, with bars on the sides that do not fit. Origin top left, y down.
inline Rect letterbox(Size frame, Size window) {
  if (frame.width <= 0 || frame.height <= 0 || window.width <= 0 || window.height <= 0) return {};
  const float scale = std::min(window.width / frame.width, window.height / frame.height);
  const Size shown{frame.width * scale, frame.height * scale};
  return {{(window.width - shown.width) / 2, (window.height - shown.height) / 2}, shown};
}

// A mouse position in window pixels to the director's view coordinates (origin top left, y down, in
// frame points). Points over the bars map outside the frame, where nothing can be hit.
inline Point windowToView(Point pixel, Size frame, Size window) {
  const Rect shown = letterbox(frame, window);
  if (shown.empty()) return pixel;
  return {(pixel.x - shown.origin.x) * frame.width / shown.size.width,
          (pixel.y - shown.origin.y) * frame.height / shown.size.height};
}

}  // namespace engine::sdl
