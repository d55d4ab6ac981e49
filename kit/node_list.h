#pragma once

#include <array>
#include <concepts>
#include <type_traits>

#include "platform/engine/node.h"

namespace kit {

// Sprites, labels and menus of one group as plain nodes, so one loop can hide, park or shrink them
// all. Entries may be null (a part the scene never built); the loop skips them. A group with a
// read-only node in it comes out read-only (checks over a part's accessors).
template <std::derived_from<engine::Node>... Nodes>
auto nodeList(Nodes*... nodes) {
  using Entry =
      std::conditional_t<(std::is_const_v<Nodes> || ...), const engine::Node*, engine::Node*>;
  return std::array<Entry, sizeof...(Nodes)>{nodes...};
}

}  // namespace kit
