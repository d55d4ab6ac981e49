#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <array>
#include <cstdint>

#include "platform/assets/asset_catalog.h"

namespace engine::sdl {
namespace {

// For a surface in ARGB8888: alpha in the top byte of each four-byte pixel.
bool everyPixelOpaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < surface.w; ++x) {
      std::uint32_t pixel;
      SDL_memcpy(&pixel, row + x * sizeof pixel, sizeof pixel);  // rows need not be aligned
      if ((pixel >> 24) != 0xFF) return false;
    }
  }
  return true;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, FileLookup lookup, LogLine log)
    : renderer_(renderer), lookup_(std::move(lookup)), log_(std::move(log)) {}

const PictureCache::Picture* PictureCache::find(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) it = entries_.emplace(name, decode(name)).first;
  return it->second.texture ? &it->second.picture : nullptr;
}

PictureCache::Entry PictureCache::decode(const std::string& name) {
  Entry entry;
  const auto path = lookup_ ? lookup_(name) : std::nullopt;
  if (!path) return entry;  // the asset catalog has already reported the missing file
  // The decoder sizes its buffer from the header before it reads a pixel, so a header that claims
  // a huge picture is refused here, from its first bytes.
  if (const PictureHeader header = readPictureHeader(*path); !header.size) {
    if (log_) log_("picture " + name + " is not decoded: " + header.problem);
    return entry;
  }
  ++decodes_;
  SurfaceHandle loaded(IMG_Load(path->c_str()));
  if (!loaded) {
    if (log_) log_("picture " + name + " cannot be decoded: " + IMG_GetError());
    return entry;
  }
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    if (log_) log_("picture " + name + " cannot be converted: " + SDL_GetError());
    return entry;
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, argb.get()));
  if (!entry.texture) {
    if (log_) log_("picture " + name + " cannot be uploaded: " + SDL_GetError());
    return entry;
  }
  entry.picture.texture = entry.texture.get();
  entry.picture.opaque = everyPixelOpaque(*argb);
  SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
  return entry;
}

SDL_Texture* PictureCache::placeholder() {
  if (!placeholder_) {
    constexpr int kCells = 8;
    constexpr std::uint32_t kMagenta = 0xFFFF00FF, kGrey = 0xFF808080;
    std::array<std::uint32_t, kCells * kCells> pixels{};
    for (int y = 0; y < kCells; ++y)
      for (int x = 0; x < kCells; ++x)
        pixels[y * kCells + x] = ((x + y) % 2 == 0) ? kMagenta : kGrey;
    placeholder_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, kCells, kCells));
    if (!placeholder_) return nullptr;
    SDL_UpdateTexture(placeholder_.get(), nullptr, pixels.data(),
                      kCells * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(placeholder_.get(), SDL_BLENDMODE_BLEND);
  }
  return placeholder_.get();
}

}  // namespace engine::sdl
