/*
 * Builds the failure panel once, parked, and afterwards only moves or scales it, so showing it
 * creates no sprites. The family given at build time decides which button pointer gets set; the
 * later calls test the pointers instead of asking for the family again.
 */
#include "kit/wrong_panel.h"

#include "kit/design_sprite.h"
#include "kit/wrong_panel_layout.h"

namespace kit {

void WrongPanel::buildParked(engine::Node& layer, const DesignSpace& space, SceneFamily family,
                             engine::MenuCallback onButton) {
  auto addParked = [&](const char* picture) {
    return addDesignSprite(layer, space, picture, kParkPoint, kWrongPanelZ);
  };
  backdrop_ = addParked("Wrong_Bg.png");
  panel_ = addParked("Wrong_Panal.png");
  caption_ = addParked("Wrong_Type.png");
  if (family == SceneFamily::Verdict) {
    buttonSprite_ = addParked("Wrong_Button.png");
    return;
  }
  auto item = engine::MenuItem::create("Wrong_Button.png", "Wrong_Button.png", std::move(onButton));
  item->setScale(space.scaleX);
  auto menu = engine::Menu::create();
  menu->setPosition(space.at(kParkPoint));
  button_ = menu->addItem(std::move(item));
  // The menu carries the position and the item only the scale, which is why show() moves menu_ and
  // not button_.
  menu_ = layer.addChild(std::move(menu), kWrongMenuZ);
}

void WrongPanel::show(const DesignSpace& space) {
  for (engine::Sprite* picture : {backdrop_, panel_, caption_}) {
    if (picture) picture->setPosition(space.at(kWrongPanelShown));
  }
  // A build sets either menu_ or buttonSprite_, so just one of these two moves takes effect.
  if (menu_) menu_->setPosition(space.at(kWrongButtonShown));
  if (buttonSprite_) buttonSprite_->setPosition(space.at(kWrongButtonShown));
}

void WrongPanel::shrinkPictures() {
  for (engine::Sprite* picture : {backdrop_, panel_, caption_}) {
    if (picture) picture->setScale(0);
  }
}

void WrongPanel::shrink() {
  shrinkPictures();
  if (buttonSprite_) buttonSprite_->setScale(0);
}

}  // namespace kit
