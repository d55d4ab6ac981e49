#pragma once

// Where a player taps a node on a screen whose touch handler tests several boxes in turn: a point
// of the node's box that no other box in play holds, so the tap does exactly one thing.

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/engine/node.h"
#include "platform/geometry/geometry.h"

namespace game_test {

// The window point of `target`'s box nearest its centre that none of `others` contains; none when
// the others cover the whole box (or the box is empty).
inline std::optional<engine::Point> windowPointOnlyOn(
    const engine::Node& target, const std::vector<const engine::Node*>& others) {
  const engine::Rect box = target.boundingBox();
  if (box.empty()) return std::nullopt;
  constexpr int kSteps = 20;
  std::vector<engine::Point> candidates;
  for (int iy = 1; iy < kSteps; ++iy) {
    for (int ix = 1; ix < kSteps; ++ix) {
      candidates.push_back({box.minX() + box.size.width * static_cast<float>(ix) / kSteps,
                            box.minY() + box.size.height * static_cast<float>(iy) / kSteps});
    }
  }
  const engine::Point centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
  const auto distance = [&](engine::Point p) {
    return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y);
  };
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](engine::Point a, engine::Point b) { return distance(a) < distance(b); });
  for (engine::Point p : candidates) {
    const bool covered = std::any_of(others.begin(), others.end(), [&](const engine::Node* other) {
      return other != &target && other->boundingBox().contains(p);
    });
    if (!covered) return p;
  }
  return std::nullopt;
}

}  // namespace game_test
