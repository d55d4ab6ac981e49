/*
 * Creates sprites and menu buttons from design-space pictures, giving both the same per-axis scale
 * and converted position. They differ in ownership: a sprite is attached at once, a button is
 * handed to the caller.
 */
#include "kit/design_sprite.h"

namespace kit {

engine::Sprite* addDesignSprite(engine::Node& parent, const DesignSpace& space,
                                const std::string& picture, engine::Point design, int z) {
  auto sprite = engine::Sprite::create(picture);
  sprite->setScaleX(space.scaleX);
  sprite->setScaleY(space.scaleY);
  sprite->setPosition(space.at(design));
  return parent.addChild(std::move(sprite), z);
}

std::unique_ptr<engine::MenuItem> makeDesignItem(const DesignSpace& space,
                                                 const std::string& picture, engine::Point design,
                                                 engine::MenuCallback callback) {
  // The callback is moved into the item, which stays unattached until the caller, its owner, adds
  // it to a menu.
  auto item = engine::MenuItem::create(picture, picture, std::move(callback));
  item->setScaleX(space.scaleX);
  item->setScaleY(space.scaleY);
  item->setPosition(space.at(design));
  return item;
}

}  // namespace kit
