#pragma once

#include "kit/design_space.h"
#include "kit/kit_config.h"
#include "platform/engine/menu.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace kit {

// The wrong panel: backdrop, panel and caption pictures and the retry button, built parked and
// shown over the scene when the player fails. In the searches the button is a menu item that calls
// back; the third scenes hit-test a plain sprite in their own touch handler.
class WrongPanel {
 public:
  // Built at the park point; `onButton` serves the searches' menu item only.
  void buildParked(engine::Node& layer, const DesignSpace& space, SceneFamily family,
                   engine::MenuCallback onButton);
  // Pictures to the centre, the button below them.
  void show(const DesignSpace& space);
  // The pictures go out of sight at scale 0; the button stays where it is.
  void shrinkPictures();
  // The pictures and the third scenes' button sprite go out of sight at scale 0.
  void shrink();

  // The third scenes' button sprite (null in the searches).
  const engine::Sprite* buttonSprite() const { return buttonSprite_; }
  // The searches' button and its menu (null in the third scenes).
  const engine::MenuItem* button() const { return button_; }
  const engine::Menu* menu() const { return menu_; }
  const engine::Sprite* backdrop() const { return backdrop_; }
  const engine::Sprite* panel() const { return panel_; }
  const engine::Sprite* caption() const { return caption_; }

 private:
  engine::Sprite* backdrop_ = nullptr;      // "Wrong_Bg.png"
  engine::Sprite* panel_ = nullptr;         // "Wrong_Panal.png"
  engine::Sprite* caption_ = nullptr;       // "Wrong_Type.png"
  engine::MenuItem* button_ = nullptr;      // "Wrong_Button.png", searches
  engine::Menu* menu_ = nullptr;            // searches
  engine::Sprite* buttonSprite_ = nullptr;  // "Wrong_Button.png", third scenes
};

}  // namespace kit
