#pragma once

#include <cstdint>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  float width = 0;
  float height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Axis-aligned box, origin at its bottom-left corner. Borders count as inside; a box with zero
// width or height contains and overlaps nothing, which is how scale 0 takes a node out of play.
struct Rect {
  Point origin;
  Size size;

  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  bool empty() const { return size.width <= 0 || size.height <= 0; }
  bool contains(Point p) const;
  bool intersects(const Rect& other) const;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color3 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend bool operator==(const Color3&, const Color3&) = default;
};

struct Color4 {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color4&, const Color4&) = default;
};

}  // namespace engine
