#pragma once

#include <array>
#include <concepts>

#include "platform/engine/node.h"

namespace kit {

// Sprites, labels and menus of one group as plain nodes, so one loop can hide, park or shrink them
// all. Entries may be null (a part the scene never built); the loop skips them.
template <std::derived_from<engine::Node>... Nodes>
std::array<engine::Node*, sizeof...(Nodes)> nodeList(Nodes*... nodes) {
  return {nodes...};
}

}  // namespace kit
