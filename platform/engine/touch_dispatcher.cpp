#include "platform/engine/touch_dispatcher.h"

#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_walk.h"

namespace engine {

namespace {

TouchSet single(const Touch& touch) {
  return TouchSet({touch});
}

}  // namespace

void TouchDispatcher::began(Scene* scene, const Touch& touch) {
  // A repeated began for a finger still down replaces it silently.
  if (auto old = tracked_.find(touch.id); old != tracked_.end()) {
    if (old->second.item) old->second.item->setSelected(false);
    tracked_.erase(old);
  }
  if (!scene) return;

  // One walk collects both, in draw order.
  std::vector<Menu*> menus;
  Owner owner;
  forEachInDrawOrder(*scene, [&menus, &owner](Node& node) {
    if (node.inputRole() == Node::InputRole::Menu) {
      menus.push_back(static_cast<Menu*>(&node));
    } else if (node.inputRole() == Node::InputRole::Layer) {
      auto* layer = static_cast<Layer*>(&node);
      if (layer->isTouchEnabled()) owner.layers.push_back(layer);
    }
  });
  for (auto it = menus.rbegin(); it != menus.rend(); ++it) {
    if (MenuItem* item = (*it)->itemAt(touch.glLocation)) {
      tracked_[touch.id] = Owner{*it, item, {}};
      item->setSelected(true);
      return;
    }
  }

  if (owner.layers.empty()) return;
  tracked_[touch.id] = owner;
  const TouchSet touches = single(touch);
  for (Layer* layer : owner.layers) layer->touchesBegan(touches);
}

void TouchDispatcher::moved(const Touch& touch) {
  auto found = tracked_.find(touch.id);
  if (found == tracked_.end()) return;
  const Owner owner = found->second;  // handlers may start or end other touches
  if (owner.item) {
    owner.item->setSelected(owner.menu->itemAt(touch.glLocation) == owner.item);
    return;
  }
  const TouchSet touches = single(touch);
  for (Layer* layer : owner.layers) layer->touchesMoved(touches);
}

void TouchDispatcher::finish(const Touch& touch, bool fireItem) {
  auto found = tracked_.find(touch.id);
  if (found == tracked_.end()) return;
  const Owner owner = found->second;
  tracked_.erase(found);
  if (owner.item) {
    owner.item->setSelected(false);
    if (fireItem && owner.menu->itemAt(touch.glLocation) == owner.item) owner.item->activate();
    return;
  }
  const TouchSet touches = single(touch);
  for (Layer* layer : owner.layers) layer->touchesEnded(touches);
}

void TouchDispatcher::ended(const Touch& touch) {
  finish(touch, true);
}

// Layers hear a cancelled touch as ended; a menu item lets go without firing.
void TouchDispatcher::cancelled(const Touch& touch) {
  finish(touch, false);
}

void TouchDispatcher::backKey(Scene* scene) {
  if (!scene) return;
  for (Layer* layer : collectInDrawOrder<Layer>(*scene, Node::InputRole::Layer)) {
    if (layer->isBackKeyEnabled()) layer->backKeyPressed();
  }
}

void TouchDispatcher::forgetAll() {
  for (auto& [id, owner] : tracked_) {
    if (owner.item) owner.item->setSelected(false);
  }
  tracked_.clear();
}

}  // namespace engine
