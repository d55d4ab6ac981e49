/*
 * Converts between design units and window pixels, scaling each axis on its own.
 */
#include "platform/host/design_space.h"

#include "platform/engine/node.h"

namespace engine {

Point designToView(Point design, Size window) {
  // Flips y: design 0 lands on window.height.
  return {design.x * window.width / kDesignSize.width,
          (kDesignSize.height - design.y) * window.height / kDesignSize.height};
}

Point designPositionOf(const Node& node, Size window) {
  const Point world =
      node.parent() ? node.parent()->convertToWorldSpace(node.position()) : node.position();
  // No flip here; the window's sides divide, so neither may be zero.
  return {world.x * kDesignSize.width / window.width, world.y * kDesignSize.height / window.height};
}

}  // namespace engine
