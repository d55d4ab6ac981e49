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

}  // namespace kit
