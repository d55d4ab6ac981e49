#pragma once

#include "platform/geometry/geometry.h"

namespace engine {

class Node;

// The game's design space: every script coordinate and every dumped position is given in it.
constexpr Size kDesignSize{1024, 768};

// Design units (origin bottom left, 1024 x 768) to view coordinates of a window (origin top left).
Point designToView(Point design, Size window);

// Where a node's anchor lies in design units, whatever the window size.
Point designPositionOf(const Node& node, Size window);

}  // namespace engine
