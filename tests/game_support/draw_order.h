#pragma once

// Where a node stands in its parent's draw order, for tests of what shows over what.

#include <cstddef>

#include "platform/engine/node.h"

namespace game_support {

// Position of `child` among `parent`'s children (later draws on top); -1 when it is none of them.
inline int drawIndex(const engine::Node& parent, const engine::Node* child) {
  const auto& children = parent.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace game_support
