#pragma once

#include <vector>

#include "platform/geometry/geometry.h"

namespace engine {

// One finger. The host reports it in view coordinates (origin top left, y down); the director
// converts.
struct Touch {
  int id = 0;
  Point viewLocation;
  Point glLocation;  // origin bottom left, y up
  Point locationInView() const { return viewLocation; }
};

// The touches of one multi-touch event. The game reads one of them: first().
class TouchSet {
 public:
  explicit TouchSet(std::vector<Touch> touches) : touches_(std::move(touches)) {}
  const Touch& first() const { return touches_.front(); }
  bool empty() const { return touches_.empty(); }
  const std::vector<Touch>& all() const { return touches_; }

 private:
  std::vector<Touch> touches_;
};

}  // namespace engine
