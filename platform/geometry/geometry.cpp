/*
 * Tests a box against a point or another box, borders included, so two boxes that share just an
 * edge intersect.
 */
#include "platform/geometry/geometry.h"

namespace engine {

bool Rect::contains(Point p) const {
  if (empty()) return false;
  return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
  if (empty() || other.empty()) return false;
  return other.minX() <= maxX() && other.maxX() >= minX() && other.minY() <= maxY() &&
         other.maxY() >= minY();
}

}  // namespace engine
