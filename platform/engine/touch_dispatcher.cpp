/*
 * Gives each finger a slot when its touch begins and routes its later phases by what that slot
 * holds: one menu item, or a list of layers. Phases for an id with no active slot are ignored.
 * Handlers may call back in here, so slots are marked before handlers run and are reached by index
 * around those calls.
 */
#include "platform/engine/touch_dispatcher.h"

#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_walk.h"

namespace engine {

std::size_t TouchDispatcher::findActive(int id) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].active && slots_[i].id == id) return i;
  }
  return kNone;
}

std::size_t TouchDispatcher::freeSlot() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // A handler may end its own touch, leaving the slot inactive while deliver() still loops over
    // its layers.
    if (!slots_[i].active && slots_[i].delivering == 0) return i;
  }
  slots_.emplace_back();
  return slots_.size() - 1;
}

template <class Phase>
void TouchDispatcher::deliver(std::size_t slot, const Touch& touch, Phase phase) {
  const TouchSet touches(touch);
  // By index: a handler may add slots, which moves them.
  ++slots_[slot].delivering;
  for (std::size_t i = 0; i < slots_[slot].layers.size(); ++i) {
    (slots_[slot].layers[i]->*phase)(touches);
  }
  --slots_[slot].delivering;
}

void TouchDispatcher::began(Scene* scene, const Touch& touch) {
  // A repeated began for a finger still down replaces it silently.
  if (const std::size_t old = findActive(touch.id); old != kNone) {
    if (slots_[old].item) slots_[old].item->setSelected(false);
    slots_[old].active = false;
  }
  if (!scene) return;

  // One walk collects both, in draw order.
  const std::size_t slot = freeSlot();
  // This reference into slots_ holds only while no slot is added; the walk below adds none.
  std::vector<Layer*>& layers = slots_[slot].layers;
  layers.clear();
  menus_.clear();
  forEachInDrawOrder(*scene, [this, &layers](Node& node) {
    if (node.inputRole() == Node::InputRole::Menu) {
      menus_.push_back(static_cast<Menu*>(&node));
    } else if (node.inputRole() == Node::InputRole::Layer) {
      auto* layer = static_cast<Layer*>(&node);
      if (layer->isTouchEnabled()) layers.push_back(layer);
    }
  });
  Slot& owner = slots_[slot];
  owner.id = touch.id;
  owner.menu = nullptr;
  owner.item = nullptr;
  // Reverse draw order, so the menu drawn last is asked first.
  for (auto it = menus_.rbegin(); it != menus_.rend(); ++it) {
    if (MenuItem* item = (*it)->itemAt(touch.glLocation)) {
      owner.menu = *it;
      owner.item = item;
      // The walk gathered layers before any item was known; the item now owns the touch alone.
      owner.layers.clear();
      owner.active = true;
      item->setSelected(true);
      return;
    }
  }

  if (owner.layers.empty()) return;
  // Set before delivery, so a handler that ends this touch at once finds its slot.
  owner.active = true;
  deliver(slot, touch, &Layer::touchesBegan);
}

void TouchDispatcher::moved(const Touch& touch) {
  const std::size_t slot = findActive(touch.id);
  if (slot == kNone) return;
  if (MenuItem* item = slots_[slot].item) {
    // Sliding off the item deselects it, and sliding back selects it again.
    item->setSelected(slots_[slot].menu->itemAt(touch.glLocation) == item);
    return;
  }
  deliver(slot, touch, &Layer::touchesMoved);
}

void TouchDispatcher::finish(const Touch& touch, bool fireItem) {
  const std::size_t slot = findActive(touch.id);
  if (slot == kNone) return;
  // Cleared before any handler runs, so a nested end for the same finger does nothing and cannot
  // fire the item twice.
  slots_[slot].active = false;
  if (MenuItem* item = slots_[slot].item) {
    item->setSelected(false);
    // Fires only if the finger lifts over the item it began on.
    if (fireItem && slots_[slot].menu->itemAt(touch.glLocation) == item) item->activate();
    return;
  }
  deliver(slot, touch, &Layer::touchesEnded);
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
  // The layers are collected before the first handler runs, so the list itself does not change
  // under the loop.
  for (Layer* layer : collectInDrawOrder<Layer>(*scene, Node::InputRole::Layer)) {
    if (layer->isBackKeyEnabled()) layer->backKeyPressed();
  }
}

void TouchDispatcher::forgetAll() {
  for (Slot& slot : slots_) {
    if (slot.active && slot.item) slot.item->setSelected(false);
    slot.active = false;
  }
}

}  // namespace engine
