#pragma once

#include "kit/design_space.h"
#include "platform/engine/menu.h"
#include "platform/engine/node.h"

namespace kit {

// A case scene's sound toggle: one button in its own menu at (45, 625), z 10. It shows `sound` and
// sets the effects volume only (the title's toggle sets the music's too).
class SoundToggle {
 public:
  // Builds the toggle, showing the setting at once; a tap calls `onTap`.
  void build(engine::Node& layer, const DesignSpace& space, bool visible,
             engine::MenuCallback onTap);
  // Flips `sound` and shows the new setting.
  void flip();
  void show();

  const engine::MenuItem* item() const { return item_; }
  const engine::Menu* menu() const { return menu_; }

 private:
  engine::MenuItem* item_ = nullptr;
  engine::Menu* menu_ = nullptr;
};

}  // namespace kit
