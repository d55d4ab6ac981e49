/*
 * Adds the pause popup's nodes to the layer and later shrinks them instead of removing them.
 * build() overwrites the pointers, so shrink() and pulseHome() reach only the newest popup; shrink
 * the old one before building another.
 */
#include "kit/pause_popup.h"

#include "kit/design_sprite.h"
#include "kit/node_list.h"
#include "kit/press_pulse.h"

namespace kit {

void PausePopup::build(engine::Node& layer, const DesignSpace& space, const PausePopupZ& z,
                       Buttons buttons) {
  auto backdrop = engine::Sprite::create("Tra_Bg.png");
  backdrop->setScaleX(space.scaleX);
  backdrop->setScaleY(space.scaleY);
  // Centred on the window itself, not on a design point like the panel and title.
  backdrop->setPosition(space.windowCentre());
  backdrop_ = layer.addChild(std::move(backdrop), z.backdrop);
  panel_ = addDesignSprite(layer, space, "Pause_Panal.png", kDesignCentre, z.panel);
  title_ = addDesignSprite(layer, space, "Pause_Title.png", {512, 545}, z.title);

  auto menu = engine::Menu::create();
  // With the menu at the origin, item positions read as layer positions.
  menu->setPosition(0, 0);
  resumeItem_ = menu->addItem(
      makeDesignItem(space, "Pause_Resume.png", {512, 440}, std::move(buttons.resume)));
  restartItem_ = menu->addItem(
      makeDesignItem(space, "Pause_Restart.png", {512, 340}, std::move(buttons.restart)));
  homeItem_ =
      menu->addItem(makeDesignItem(space, "Pause_Home.png", {512, 240}, std::move(buttons.home)));
  menu_ = layer.addChild(std::move(menu), z.menu);
}

void PausePopup::shrink() {
  // The items are the menu's children and shrink with it.
  for (engine::Node* node : nodeList(menu_, backdrop_, title_, panel_)) {
    if (node) node->setScale(0);
  }
}

void PausePopup::pulseHome(float scale) {
  if (homeItem_) homeItem_->runAction(pressPulse(scale));
}

}  // namespace kit
