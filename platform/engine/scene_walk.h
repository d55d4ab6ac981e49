#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace engine {

// One node's place among its children: `child` for each child with z < 0, then `self`, then
// `child` for the others. Drawing and every tree walk share this one rule.
template <class Child, class Self>
void inDrawOrder(const Node& node, Child&& child, Self&& self) {
  const auto& children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->zOrder() < 0; ++i) child(*children[i]);
  self();
  for (; i < children.size(); ++i) child(*children[i]);
}

// Visits a whole tree in draw order.
template <class Visit>
void forEachInDrawOrder(Node& node, Visit&& visit) {
  inDrawOrder(
      node, [&visit](Node& child) { forEachInDrawOrder(child, visit); },
      [&visit, &node] { visit(node); });
}

// Every node of type T in the tree, in draw order.
template <class T>
std::vector<T*> collectInDrawOrder(Node& root) {
  std::vector<T*> found;
  forEachInDrawOrder(root, [&found](Node& node) {
    if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
  });
  return found;
}

// Every node of an input role in the tree, in draw order.
template <class T>
std::vector<T*> collectInDrawOrder(Node& root, Node::InputRole role) {
  std::vector<T*> found;
  forEachInDrawOrder(root, [&found, role](Node& node) {
    if (node.inputRole() == role) found.push_back(static_cast<T*>(&node));
  });
  return found;
}

}  // namespace engine
