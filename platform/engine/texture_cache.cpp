/*
 * Looks pictures up by name and fills in an entry from the asset catalog at the first request.
 */
#include "platform/engine/texture_cache.h"

#include "platform/assets/asset_catalog.h"

namespace engine {

TextureCache::TextureCache(AssetCatalog& assets) : assets_(assets) {}

const Texture* TextureCache::addImage(const std::string& name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second.get();
  const bool present = assets_.hasPicture(name);
  auto texture = std::make_unique<Texture>(Texture{name, assets_.pictureSize(name), !present});
  // Taken before the move; the Texture stays at this heap address until clear(), which ends every
  // pointer handed out.
  const Texture* raw = texture.get();
  textures_.emplace(name, std::move(texture));
  return raw;
}

bool TextureCache::contains(const std::string& name) const {
  return textures_.count(name) > 0;
}

void TextureCache::clear() {
  textures_.clear();
}

}  // namespace engine
