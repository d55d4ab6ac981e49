#pragma once

#include "kit/design_space.h"
#include "kit/kit_config.h"
#include "platform/engine/menu.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace kit {

// The pause popup: a see-through backdrop, the panel and title, and a menu of Resume, Restart and
// Home. Each pause builds a new one; the accessors give the newest.
class PausePopup {
 public:
  struct Buttons {
    engine::MenuCallback resume;
    engine::MenuCallback restart;
    engine::MenuCallback home;
  };

  void build(engine::Node& layer, const DesignSpace& space, const PausePopupZ& z, Buttons buttons);
  // The nodes stay in the layer; scale 0 takes them out of sight and out of play.
  void shrink();
  // The Home button's press pulse.
  void pulseHome(float scale);

  const engine::Sprite* backdrop() const { return backdrop_; }
  const engine::Sprite* panel() const { return panel_; }
  const engine::Sprite* title() const { return title_; }
  const engine::MenuItem* resumeItem() const { return resumeItem_; }
  const engine::MenuItem* restartItem() const { return restartItem_; }
  const engine::MenuItem* homeItem() const { return homeItem_; }
  const engine::Menu* menu() const { return menu_; }

 private:
  engine::Sprite* backdrop_ = nullptr;  // "Tra_Bg.png"
  engine::Sprite* panel_ = nullptr;     // "Pause_Panal.png"
  engine::Sprite* title_ = nullptr;     // "Pause_Title.png"
  engine::MenuItem* resumeItem_ = nullptr;
  engine::MenuItem* restartItem_ = nullptr;
  engine::MenuItem* homeItem_ = nullptr;
  engine::Menu* menu_ = nullptr;
};

}  // namespace kit
