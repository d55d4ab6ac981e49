#pragma once

#include <optional>
#include <span>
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

// The touches of one multi-touch event. The game reads one of them: first(). A single touch is
// held in place, so dispatching one allocates nothing.
class TouchSet {
 public:
  explicit TouchSet(const Touch& touch) : single_(touch) {}
  explicit TouchSet(std::vector<Touch> touches) : many_(std::move(touches)) {}
  const Touch& first() const { return all().front(); }
  bool empty() const { return all().empty(); }
  std::span<const Touch> all() const {
    return single_ ? std::span<const Touch>(&*single_, 1) : std::span<const Touch>(many_);
  }

 private:
  std::optional<Touch> single_;
  std::vector<Touch> many_;
};

}  // namespace engine
