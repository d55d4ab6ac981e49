#pragma once

// Finding a point to tap inside a node's box that no other node takes, so a test's tap lands on
// what it means to hit whatever lies around it.

#include <optional>

#include "cases/verdict/verdict_scene.h"
#include "platform/geometry/geometry.h"

namespace verdict_test {

// The first point of a grid over `box` (steps of `step` of its width and height, row by row from
// its bottom left) that `isFree` accepts, converted to design units; nullopt when none is.
template <class IsFree>
std::optional<engine::Point> freeDesignPointIn(const VerdictScene& scene, const engine::Rect& box,
                                               float step, IsFree isFree) {
  for (float fy = step; fy < 1; fy += step) {
    for (float fx = step; fx < 1; fx += step) {
      const engine::Point window{box.minX() + box.size.width * fx,
                                 box.minY() + box.size.height * fy};
      if (isFree(window)) return engine::Point{window.x / scene.scaleX, window.y / scene.scaleY};
    }
  }
  return std::nullopt;
}

}  // namespace verdict_test
