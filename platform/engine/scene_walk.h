#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace engine {

// Visits a tree in draw order: children with z < 0, then the node, then the other children.
template <class Visit>
void forEachInDrawOrder(Node& node, Visit&& visit) {
  const auto& children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->zOrder() < 0; ++i)
    forEachInDrawOrder(*children[i], visit);
  visit(node);
  for (; i < children.size(); ++i) forEachInDrawOrder(*children[i], visit);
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
