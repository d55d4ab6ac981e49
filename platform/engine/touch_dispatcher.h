#pragma once

#include <map>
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
// layers whose touch switch was on at began, for all their phases.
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
  struct Owner {
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
    std::vector<Layer*> layers;
  };
  void finish(const Touch& touch, bool fireItem);

  std::map<int, Owner> tracked_;
};

}  // namespace engine
