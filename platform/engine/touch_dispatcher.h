#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/touch.h"
#include "platform/geometry/geometry.h"

namespace engine {

class Layer;
class Menu;
class MenuItem;
class Scene;

// Routes touches and the Back key into the running scene. Menus are asked first, topmost first; a
// touch that begins on an item belongs to that menu and no layer sees it. Other touches go to the
// layers whose touch switch was on at began, for all their phases. The buffers a touch needs are
// kept from one touch to the next, so a touch allocates nothing once the first few have passed.
class TouchDispatcher {
 public:
  void began(Scene* scene, const Touch& touch);
  void moved(const Touch& touch);
  void ended(const Touch& touch);
  void cancelled(const Touch& touch);
  void backKey(Scene* scene);
  // A scene change: touches in progress get nothing more; a pressed item lets go.
  void forgetAll();

 private:
  // One finger's owner. A slot whose touch is over keeps its buffer for the next touch; a slot
  // whose layers are being told of a phase is not reused meanwhile, since the handlers may start
  // and end touches.
  struct Slot {
    int id = 0;
    bool active = false;
    int delivering = 0;
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
    std::vector<Layer*> layers;
  };
  static constexpr std::size_t kNone = ~std::size_t{0};

  std::size_t findActive(int id) const;
  std::size_t freeSlot();
  void finish(const Touch& touch, bool fireItem);
  // Tells the slot's layers of one phase, in draw order.
  template <class Phase>
  void deliver(std::size_t slot, const Touch& touch, Phase phase);

  std::vector<Slot> slots_;
  std::vector<Menu*> menus_;  // the began walk's menus, in draw order
};

}  // namespace engine
