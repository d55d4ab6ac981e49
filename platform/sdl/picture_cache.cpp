#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <array>
#include <cstdint>

#include "platform/assets/asset_catalog.h"
#include "platform/files/whole_file.h"

namespace engine::sdl {
namespace {

constexpr std::size_t kArgbBytes = 4;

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

PictureCache::PictureCache(SDL_Renderer* renderer, FileLookup lookup, LogLine log,
                           std::size_t budgetBytes)
    : renderer_(renderer), lookup_(std::move(lookup)), log_(std::move(log)), budget_(budgetBytes) {}

const PictureCache::Picture* PictureCache::find(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) it = entries_.emplace(name, examine(name)).first;
  Entry& entry = it->second;
  if (entry.unusable) return nullptr;
  entry.lastDrawn = ++draws_;
  if (!entry.texture) {
    if (!makeRoom(entry.bytes)) {
      if (!entry.reportedOverBudget && log_) {
        log_("picture " + name + " is drawn as the placeholder: " + sizeText(entry.bytes) +
             " decoded do not fit in the budget of " + sizeText(budget_) + " for pictures");
      }
      entry.reportedOverBudget = true;
      return nullptr;
    }
    decode(name, entry);
    if (!entry.texture) return nullptr;
  }
  return &entry.picture;
}

void PictureCache::endFrame() {
  frameStart_ = draws_;
}

PictureCache::Entry PictureCache::examine(const std::string& name) {
  Entry entry;
  entry.unusable = true;
  const auto path = lookup_ ? lookup_(name) : std::nullopt;
  if (!path) return entry;  // the asset catalog has already reported the missing file
  // The decoder sizes its buffer from the header before it reads a pixel, so a header that claims
  // a huge picture is refused here, from its first bytes.
  const PictureHeader header = readPictureHeader(*path);
  if (!header.size) {
    if (log_) log_("picture " + name + " is not decoded: " + header.problem);
    return entry;
  }
  entry.unusable = false;
  entry.file = *path;
  entry.bytes = static_cast<std::size_t>(header.size->width) *
                static_cast<std::size_t>(header.size->height) * kArgbBytes;
  return entry;
}

bool PictureCache::makeRoom(std::size_t bytes) {
  if (bytes > budget_) return false;
  // What this frame drew is on screen now: only older pictures may go.
  std::size_t releasable = 0;
  for (const auto& [name, entry] : entries_) {
    if (entry.texture && entry.lastDrawn <= frameStart_) releasable += entry.bytes;
  }
  if (decodedBytes_ - releasable > budget_ - bytes) return false;
  while (decodedBytes_ > budget_ - bytes) {
    Entry* oldest = nullptr;
    for (auto& [name, entry] : entries_) {
      if (entry.texture && entry.lastDrawn <= frameStart_ &&
          (!oldest || entry.lastDrawn < oldest->lastDrawn))
        oldest = &entry;
    }
    release(*oldest);
  }
  return true;
}

void PictureCache::release(Entry& entry) {
  entry.texture.reset();
  entry.picture = {};
  decodedBytes_ -= entry.bytes;
}

void PictureCache::decode(const std::string& name, Entry& entry) {
  // A file that cannot be decoded now will not be later: it stays the placeholder.
  entry.unusable = true;
  ++decodes_;
  SurfaceHandle argb;
  {
    SurfaceHandle loaded(IMG_Load(entry.file.c_str()));
    if (!loaded) {
      if (log_) log_("picture " + name + " cannot be decoded: " + IMG_GetError());
      return;
    }
    argb.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }  // the decoded file goes before the texture is made: a large picture is held twice, not three
     // times
  if (!argb) {
    if (log_) log_("picture " + name + " cannot be converted: " + SDL_GetError());
    return;
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, argb.get()));
  if (!entry.texture) {
    if (log_) log_("picture " + name + " cannot be uploaded: " + SDL_GetError());
    return;
  }
  entry.unusable = false;
  entry.picture.texture = entry.texture.get();
  entry.picture.opaque = everyPixelOpaque(*argb);
  SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
  decodedBytes_ += entry.bytes;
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
