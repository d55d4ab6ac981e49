/*
 * Shows one texture through a raw pointer that the sprite never frees, so the texture must outlive
 * its use here. Name, size and drawing all read that pointer when asked.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/canvas.h"
#include "platform/engine/context.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::create(const std::string& pictureName) {
  return createWithTexture(context().textures().addImage(pictureName));
}

std::unique_ptr<Sprite> Sprite::createWithTexture(const Texture* texture) {
  auto sprite = std::make_unique<Sprite>();
  sprite->setTexture(texture);
  return sprite;
}

void Sprite::setTexture(const Texture* texture) {
  texture_ = texture;
}

const std::string& Sprite::pictureName() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return texture_ ? texture_->name : none;
}

Size Sprite::contentSize() const {
  return texture_ ? texture_->size : Node::contentSize();
}

void Sprite::drawContent(Canvas& canvas, float opacity) const {
  if (texture_) canvas.drawPicture(texture_->name, worldBoundingBox(), opacity);
}

}  // namespace engine
