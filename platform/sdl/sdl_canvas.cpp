#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/engine/label.h"

namespace engine::sdl {
namespace {

Uint8 toByte(float unit) {
  return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

// A cap on the rendered text size: a label scaled far beyond any window would otherwise ask for a
// texture larger than a renderer accepts.
constexpr int kLargestTextPixels = 1024;
// The particle dot's texture: wide enough to stay round when a dot is drawn large.
constexpr int kDotSide = 32;
constexpr int kArgbBytes = 4;

// Pixel size of the label's text as drawn: its font size times the scale the director applied.
int pixelSizeFor(const Label& label, float drawnHeight) {
  const float contentHeight = label.contentSize().height;
  const float scale = contentHeight > 0 ? std::fabs(drawnHeight) / contentHeight : 1.0f;
  return std::clamp(static_cast<int>(std::lround(label.fontSize() * scale)), 1, kLargestTextPixels);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, Lookups lookups, std::optional<Layers> layers)
    : renderer_(renderer),
      log_(lookups.log),
      pictures_(renderer, std::move(lookups.picture), lookups.log),
      texts_(renderer, std::move(lookups.font), lookups.log),
      layers_(layers.value_or(SDL_RenderTargetSupported(renderer) ? Layers::Blended
                                                                  : Layers::HardCut)) {
  if (layers_ == Layers::HardCut && log_)
    log_("the renderer has no render targets, so fades cut at their midpoint");
}

void SdlCanvas::clearToBlack() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::beginFrame(Size window) {
  frameSize_ = window;
  clearToBlack();
}

void SdlCanvas::copy(SDL_Texture* texture, const Rect& dest) {
  // The director's boxes are normalised (no negative sizes); only the y axis needs turning over.
  const SDL_FRect rect{dest.origin.x, frameSize_.height - (dest.origin.y + dest.size.height),
                       dest.size.width, dest.size.height};
  SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
}

void SdlCanvas::drawPicture(const std::string& pictureName, const Rect& dest, float opacity) {
  if (layer_.leftOut || opacity <= 0 || dest.size.width == 0 || dest.size.height == 0) return;
  const PictureCache::Picture* picture = pictures_.find(pictureName);
  SDL_Texture* texture = picture ? picture->texture : pictures_.placeholder();
  if (!texture) return;
  // Opaque pictures at full opacity skip blending: most of a frame is full-screen backgrounds.
  const bool blend = !picture || !picture->opaque || opacity < 1;
  settleLayerClear(!blend && dest.minX() <= 0 && dest.minY() <= 0 &&
                   dest.maxX() >= frameSize_.width && dest.maxY() >= frameSize_.height);
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, toByte(opacity));
  copy(texture, dest);
}

void SdlCanvas::drawText(const Label& label, const Rect& dest, float opacity) {
  if (layer_.leftOut || opacity <= 0 || dest.size.width == 0 || dest.size.height == 0) return;
  const TextCache::Text* text = texts_.render(label, pixelSizeFor(label, dest.size.height));
  if (!text) return;
  settleLayerClear(false);
  // The rendered text is placed so that the label's anchor point sits where the director put it;
  // its width follows any extra horizontal stretch of the label.
  const Size content = label.contentSize();
  const float stretch =
      (content.width > 0 && content.height > 0)
          ? (dest.size.width / content.width) / (dest.size.height / content.height)
          : 1.0f;
  const Size shown{text->width * std::fabs(stretch), static_cast<float>(text->height)};
  const Point anchor = label.anchorPoint();
  const Point pin{dest.origin.x + anchor.x * dest.size.width,
                  dest.origin.y + anchor.y * dest.size.height};
  const Rect placed{{pin.x - anchor.x * shown.width, pin.y - anchor.y * shown.height}, shown};
  const Color3 colour = label.color();
  SDL_SetTextureColorMod(text->texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(text->texture, toByte(opacity));
  copy(text->texture, placed);
}

void SdlCanvas::drawDot(Point centre, float diameter, Color4 colour) {
  if (layer_.leftOut || diameter <= 0 || colour.a <= 0) return;
  SDL_Texture* texture = dot();
  if (!texture) return;
  settleLayerClear(false);
  SDL_SetTextureColorMod(texture, toByte(colour.r), toByte(colour.g), toByte(colour.b));
  SDL_SetTextureAlphaMod(texture, toByte(colour.a));
  const float radius = diameter / 2;
  copy(texture, {{centre.x - radius, centre.y - radius}, {diameter, diameter}});
}

void SdlCanvas::beginLayer(float opacity) {
  layer_ = Layer{.open = true, .opacity = opacity, .below = SDL_GetRenderTarget(renderer_)};
  // A layer that would be mixed in at nothing is not drawn at all (a fade's first frame).
  if (toByte(opacity) == 0) {
    layer_.leftOut = true;
    return;
  }
  if (layers_ == Layers::Blended) {
    SDL_Texture* texture = layerTexture();
    if (texture && SDL_SetRenderTarget(renderer_, texture) == 0) {
      layer_.blended = true;
      layer_.clearPending = true;
      return;
    }
    cutFadesFromNowOn(texture ? "cannot draw into the fade's layer"
                              : "cannot make the fade's layer");
  }
  // A hard cut at the fade's midpoint: before it the layer is left out; from it the layer's
  // drawing covers the frame.
  layer_.leftOut = opacity < 0.5f;
  if (!layer_.leftOut) clearToBlack();
}

void SdlCanvas::endLayer() {
  if (!layer_.open) return;
  settleLayerClear(false);
  const Layer closed = layer_;
  layer_ = {};
  if (!closed.blended) return;
  SDL_SetRenderTarget(renderer_, closed.below);
  // At full share the layer is copied: the software renderer's blend of an opaque texture at
  // alpha 255 takes a slow path, many times the cost of the blend at any lower share.
  const Uint8 alpha = toByte(closed.opacity);
  SDL_SetTextureBlendMode(layerTexture_.get(),
                          alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(layerTexture_.get(), alpha);
  SDL_RenderCopy(renderer_, layerTexture_.get(), nullptr, nullptr);
}

void SdlCanvas::settleLayerClear(bool coveredWhole) {
  if (!layer_.clearPending) return;
  layer_.clearPending = false;
  if (!coveredWhole) clearToBlack();
}

void SdlCanvas::cutFadesFromNowOn(const char* why) {
  layers_ = Layers::HardCut;
  layerTexture_.reset();
  if (log_) log_(std::string(why) + ", so fades cut at their midpoint: " + SDL_GetError());
}

SDL_Texture* SdlCanvas::layerTexture() {
  // The window's own size: the renderer's output size would be the current target's.
  int windowW = 0, windowH = 0;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
    SDL_GetWindowSizeInPixels(window, &windowW, &windowH);
  const SDL_Point frame{static_cast<int>(std::lround(frameSize_.width)),
                        static_cast<int>(std::lround(frameSize_.height))};
  const SDL_Point window{windowW, windowH};
  const auto same = [](SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; };
  if (layerTexture_ && same(frame, layerFrame_) && same(window, layerWindow_))
    return layerTexture_.get();
  // No alpha channel: the layer is opaque (it starts black), and an opaque texture mixed at one
  // opacity takes the software renderer's fast blend.
  layerTexture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                        frame.x, frame.y));
  if (!layerTexture_) return nullptr;
  ++layerTexturesMade_;
  layerFrame_ = frame;
  layerWindow_ = window;
  return layerTexture_.get();
}

void SdlCanvas::endFrame() {
  endLayer();
  pictures_.endFrame();
  texts_.endFrame();
}

SDL_Texture* SdlCanvas::dot() {
  if (!dot_) {
    // A white disc whose alpha falls smoothly (smoothstep) from the centre to the rim: a soft spark
    // that the particle's colour tints.
    std::array<std::uint32_t, kDotSide * kDotSide> pixels{};
    for (int y = 0; y < kDotSide; ++y) {
      for (int x = 0; x < kDotSide; ++x) {
        const float dx = (x + 0.5f) / kDotSide * 2 - 1, dy = (y + 0.5f) / kDotSide * 2 - 1;
        const float fall = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        const auto alpha =
            static_cast<std::uint32_t>(std::lround(fall * fall * (3 - 2 * fall) * 255));
        pixels[y * kDotSide + x] = (alpha << 24) | 0x00FFFFFFu;
      }
    }
    dot_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 kDotSide, kDotSide));
    if (!dot_) return nullptr;
    SDL_UpdateTexture(dot_.get(), nullptr, pixels.data(), kDotSide * kArgbBytes);
    SDL_SetTextureBlendMode(dot_.get(), SDL_BLENDMODE_BLEND);
  }
  return dot_.get();
}

}  // namespace engine::sdl
