#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/geometry/geometry.h"

namespace engine {

class AssetCatalog;

// A picture known to the engine: its name and its size in points. The pixels are the drawing
// backend's business; headless runs never decode them.
struct Texture {
  std::string name;
  Size size;
  bool placeholder = false;  // missing or broken file: drawn as a placeholder
};

// One Texture per picture name for the life of the engine context. A missing picture still yields a
// texture (placeholder size) so the game goes on.
class TextureCache {
 public:
  explicit TextureCache(AssetCatalog& assets);
  const Texture* addImage(const std::string& name);
  bool contains(const std::string& name) const;
  void clear();

 private:
  AssetCatalog& assets_;
  std::map<std::string, std::unique_ptr<Texture>> textures_;
};

}  // namespace engine
