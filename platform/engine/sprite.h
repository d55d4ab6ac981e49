#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/texture_cache.h"

namespace engine {

// A picture placed at its centre (anchor 0.5, 0.5); its content size is the picture's size.
class Sprite : public Node {
 public:
  // Loads through the context's texture cache. A missing picture gives a placeholder-sized sprite.
  static std::unique_ptr<Sprite> create(const std::string& pictureName);
  static std::unique_ptr<Sprite> createWithTexture(const Texture* texture);

  // Swaps the picture; the content size follows the new picture.
  void setTexture(const Texture* texture);
  const Texture* texture() const { return texture_; }
  const std::string& pictureName() const;

  Size contentSize() const override;
  std::string kind() const override { return "sprite"; }
  std::string describe() const override { return pictureName(); }
  void drawContent(Canvas& canvas, float opacity) const override;

 private:
  const Texture* texture_ = nullptr;
};

}  // namespace engine
