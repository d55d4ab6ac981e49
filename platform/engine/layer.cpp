/*
 * Sets up a node anchored at its bottom left corner with the layer input role, and gives
 * subclasses handlers that do nothing until overridden.
 */
#include "platform/engine/layer.h"

namespace engine {

Layer::Layer() {
  setAnchorPoint({0, 0});
  setInputRole(InputRole::Layer);
}

bool Layer::init() {
  return true;
}

void Layer::touchesBegan(const TouchSet&) {}
void Layer::touchesMoved(const TouchSet&) {}
void Layer::touchesEnded(const TouchSet&) {}
void Layer::backKeyPressed() {}

}  // namespace engine
